/*
 * Sets up the engine for a test and feeds it input and time by hand. The constructor points the
 * file service at the resources and the temporary folder, installs the backends and then sizes the
 * Director. Touches, keys and text go straight to the dispatchers, while time moves through frame
 * and the methods built on it: run, advance, tap and drag. Drawing goes to the recorder or to the
 * offscreen renderer, chosen once in the constructor.
 */
#include "tests/support/Harness.h"

#include "engine/backends/headless/OffscreenRenderer.h"
#include "engine/backends/shared/SdlImageDecoder.h"
#include "engine/backends/shared/TtfFontRasterizer.h"
#include "engine/director/Director.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <filesystem>

namespace testing_support {

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60;

// A node's own flag is not enough: one hidden ancestor hides everything below it, so the walk goes
// up to the root.
bool shownOnScreen(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}
} // namespace

Harness::Harness(const Options& options)
    : root_(temp_.path().substr(0, temp_.path().size() - 1)),
      runtime_(std::make_unique<Runtime>()) {
    FileUtils& files = FileUtils::instance();
    files.setResourceRoot(HUE_RESOURCES_DIR);
    files.setSearchPaths({"images"});
    files.setWritablePath(root_ + "/files");

    // The decoder has to produce the pixel format that suits the renderer chosen below.
    images_ = std::make_unique<backends::SdlImageDecoder>(
        options.offscreen ? backends::OffscreenRenderer::kOpaquePixelFormat
                          : platform::PixelFormat::Rgba32);
    fonts_ =
        std::make_unique<backends::TtfFontRasterizer>(std::string(HUE_RESOURCES_DIR) + "/fonts");
    // Both sides must be given: 800 × 0 falls back to the design size.
    const bool framed = options.frameWidth > 0 && options.frameHeight > 0;
    const int frameWidth = framed ? options.frameWidth : options.designWidth;
    const int frameHeight = framed ? options.frameHeight : options.designHeight;
    if (options.offscreen)
        offscreen_ = std::make_unique<backends::OffscreenRenderer>(frameWidth, frameHeight);
    platform::Renderer* renderer = offscreen_ ? static_cast<platform::Renderer*>(offscreen_.get())
                                              : static_cast<platform::Renderer*>(&recorder_);
    // These are plain pointers to members of this harness, so the members must outlive the runtime
    // that uses them.
    platform::install({renderer, images_.get(), fonts_.get(), &audio_, &host_});

    Director& director = Director::instance();
    director.setFrameSize(float(frameWidth), float(frameHeight));
    director.setDesignResolutionSize(float(options.designWidth), float(options.designHeight));
}

// Defined here because the header only forward-declares the backends, and unique_ptr needs their
// full types to delete them.
Harness::~Harness() = default;

std::string Harness::writableDir() const {
    return FileUtils::instance().getWritablePath();
}

void Harness::run(Scene* scene) {
    Director& director = Director::instance();
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    frame();
}

Scene* Harness::runningScene() const {
    return Director::instance().getRunningScene();
}

Node* Harness::rootNode() const {
    return runningScene();
}

void Harness::frame() {
    Director::instance().mainLoop(kFrame);
}

void Harness::advance(float seconds) {
    // The small subtraction absorbs float error: 0.1f is slightly over 0.1 and gives 6.00000009
    // frames, which would round up to 7 instead of 6. A true fraction still rounds up: 0.11 s is
    // 6.6 frames and runs 7.
    const long frames = std::lround(std::ceil(double(seconds) / kFrame - 1e-6));
    for (long i = 0; i < frames; ++i)
        frame();
}

// The touch methods deliver at once and run no frame; a test that needs the game to react over
// time calls frame itself.
void Harness::touchDown(int id, const Point& p) {
    Director::instance().getTouchDispatcher().touchBegan(id, p);
}

void Harness::touchMove(int id, const Point& p) {
    Director::instance().getTouchDispatcher().touchMoved(id, p);
}

void Harness::touchUp(int id, const Point& p) {
    Director::instance().getTouchDispatcher().touchEnded(id, p);
}

void Harness::touchCancel(int id, const Point& p) {
    Director::instance().getTouchDispatcher().touchCancelled(id, p);
}

void Harness::tap(const Point& p, int id) {
    touchDown(id, p);
    frame();
    touchUp(id, p);
    frame();
}

// Three points take four frames: one after the down, one after each of two moves, one after the
// up. The up repeats the last point, and a single point acts as a tap.
void Harness::drag(const std::vector<Point>& points, int id) {
    if (points.empty())
        return;
    touchDown(id, points.front());
    frame();
    for (std::size_t i = 1; i < points.size(); ++i) {
        touchMove(id, points[i]);
        frame();
    }
    touchUp(id, points.back());
    frame();
}

void Harness::pressBack() {
    Director::instance().getKeypadDispatcher().dispatchBackClicked();
}

// The text arrives as one insertion, and its length is in bytes, not characters.
void Harness::type(const std::string& text) {
    IMEDispatcher::instance().dispatchInsertText(text.c_str(), text.size());
}

void Harness::deleteBackward() {
    IMEDispatcher::instance().dispatchDeleteBackward();
}

// Both notices go out back to back, with no frame between them for an animation to run.
void Harness::showKeyboard(const Rect& designRect) {
    KeyboardNotificationInfo info;
    info.end = designRect;
    IMEDispatcher::instance().dispatchKeyboardWillShow(info);
    IMEDispatcher::instance().dispatchKeyboardDidShow(info);
}

void Harness::hideKeyboard() {
    KeyboardNotificationInfo info;
    IMEDispatcher::instance().dispatchKeyboardWillHide(info);
    IMEDispatcher::instance().dispatchKeyboardDidHide(info);
}

Node* Harness::findByTag(int tag, Node* root) const {
    Node* found = nullptr;
    // collect cannot stop early, so the check on found keeps the first match while the rest of the
    // tree is still visited. Without a running scene the result is null.
    collect(root ? root : rootNode(), [&found, tag](Node* n) {
        if (!found && n->getTag() == tag)
            found = n;
    });
    return found;
}

std::vector<std::string> Harness::visibleLabelTexts() const {
    std::vector<std::string> texts;
    for (Label* label : findAll<Label>())
        if (shownOnScreen(label))
            texts.push_back(label->displayedText());
    return texts;
}

const std::vector<backends::DrawCall>& Harness::drawList() const {
    return recorder_.lastFrame();
}

bool Harness::capturePng(const std::string& path) {
    if (!offscreen_)
        return false;
    // Draws directly instead of calling frame, so no 1/60 s step is passed to the Director for the
    // picture.
    Director::instance().drawScene();
    return offscreen_->savePng(path);
}

std::string Harness::screenshotPath(const std::string& fileName) {
    // A failure to create the folder is not reported here; it shows when the picture is written.
    std::error_code ignored;
    std::filesystem::create_directories(HUE_SCREENSHOTS_DIR, ignored);
    return std::string(HUE_SCREENSHOTS_DIR) + "/" + fileName;
}

} // namespace testing_support
