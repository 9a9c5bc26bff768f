#pragma once

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/RecordingAudioDevice.h"
#include "engine/backends/headless/RecordingRenderer.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Node.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class Scene;
namespace backends {
class OffscreenRenderer;
class SdlImageDecoder;
class TtfFontRasterizer;
} // namespace backends
} // namespace engine

namespace testing_support {

// Boots a fresh engine runtime headless in a fresh temporary writable directory with the build's
// resources, and drives it as a player would: touches in design units, keys, typed text, time in
// frames. The runtime ends with it, so each test starts on a fresh engine.
class Harness {
public:
    struct Options {
        // The frame in pixels; 0 × 0 is the design size itself.
        int frameWidth = 0;
        int frameHeight = 0;
        // Draw into an offscreen software renderer (for PNGs and pixels) instead of recording.
        bool offscreen = false;
        // The design space the scenes are laid out in: the engine tests' own portrait space,
        // which the game's harness replaces by the game's.
        int designWidth = 640;
        int designHeight = 960;
    };

    Harness() : Harness(Options{}) {}
    explicit Harness(const Options& options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The temporary folder of this run, and the writable directory inside it (ends with '/').
    const std::string& rootDir() const { return root_; }
    std::string writableDir() const;

    // Makes `scene` the running scene and draws one frame.
    void run(engine::Scene* scene);
    engine::Scene* runningScene() const;

    // One frame of 1/60 s; `advance` runs as many frames as fit in `seconds` (rounded up).
    void frame();
    void advance(float seconds);

    // Touches by id, in design units.
    void touchDown(int id, const engine::Point& p);
    void touchMove(int id, const engine::Point& p);
    void touchUp(int id, const engine::Point& p);
    void touchCancel(int id, const engine::Point& p);
    // Down and up at one point, a frame in between.
    void tap(const engine::Point& p, int id = 0);
    // Down at the first point, a move to each next point, up at the last; a frame after each.
    void drag(const std::vector<engine::Point>& points, int id = 0);

    void pressBack();
    void type(const std::string& text);
    void deleteBackward();
    void showKeyboard(const engine::Rect& designRect);
    void hideKeyboard();

    // Nodes of the running scene, depth first in drawing order.
    engine::Node* findByTag(int tag, engine::Node* root = nullptr) const;
    template <class T> std::vector<T*> findAll(engine::Node* root = nullptr) const {
        std::vector<T*> found;
        collect(root ? root : rootNode(), [&found](engine::Node* n) {
            if (auto* t = dynamic_cast<T*>(n))
                found.push_back(t);
        });
        return found;
    }
    template <class T> T* find(engine::Node* root = nullptr) const {
        std::vector<T*> all = findAll<T>(root);
        return all.empty() ? nullptr : all.front();
    }
    // The texts every visible label shows on screen (a text field's placeholder while empty).
    std::vector<std::string> visibleLabelTexts() const;

    engine::backends::HeadlessHost& host() { return host_; }
    engine::backends::RecordingAudioDevice& audio() { return audio_; }
    std::vector<std::string> playedEffects() const { return audio_.playedEffects(); }
    // The draw calls of the last frame (recording mode only).
    const std::vector<engine::backends::DrawCall>& drawList() const;
    // Draws the running scene and writes it as a PNG (offscreen mode only).
    bool capturePng(const std::string& path);
    // Where a test keeps a picture for people to look at: the build tree's screenshots/ folder.
    static std::string screenshotPath(const std::string& fileName);
    engine::backends::OffscreenRenderer* offscreen() { return offscreen_.get(); }

protected:
    // Ends the engine now: the running scene leaves the stage and every service goes.
    void endEngine() { runtime_.reset(); }

private:
    template <class F> static void collect(engine::Node* node, const F& visit) {
        if (!node)
            return;
        visit(node);
        for (engine::Node* child : node->getChildren())
            collect(child, visit);
    }
    engine::Node* rootNode() const;

    TempDir temp_;
    // The folder without its trailing '/'.
    std::string root_;
    engine::backends::HeadlessHost host_;
    engine::backends::RecordingAudioDevice audio_;
    engine::backends::RecordingRenderer recorder_;
    std::unique_ptr<engine::backends::OffscreenRenderer> offscreen_;
    std::unique_ptr<engine::backends::SdlImageDecoder> images_;
    std::unique_ptr<engine::backends::TtfFontRasterizer> fonts_;
    // Last, so the engine ends before the backends it borrows.
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace testing_support
