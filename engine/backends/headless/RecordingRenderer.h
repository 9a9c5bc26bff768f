#pragma once

#include "engine/platform/Renderer.h"

#include <unordered_map>
#include <vector>

namespace engine::backends {

// One drawing request as the engine made it.
struct DrawCall {
    enum class Kind { Texture, Fill };

    Kind kind = Kind::Fill;
    platform::TextureId texture = 0; // 0 for fills
    Rect source;                     // texture pixels, origin top-left; empty for fills
    Size quad;
    AffineTransform toFrame;
    Color4B color; // the tint of a texture, the colour of a fill

    // The axis-aligned box the quad covers in the frame (pixels, origin bottom-left).
    Rect frameBounds() const { return toFrame.applyToRect({0, 0, quad.width, quad.height}); }
    // The quad's centre in the frame.
    Point center() const { return toFrame.apply({quad.width / 2, quad.height / 2}); }
};

// Draws nothing and remembers every request, so tests can read what a frame would show.
class RecordingRenderer : public platform::Renderer {
public:
    // Ids count up from 1 and are never reused; 0 for an empty or malformed image.
    platform::TextureId createTexture(const platform::Image& image) override;
    void destroyTexture(platform::TextureId texture) override;
    void setTextureSmooth(platform::TextureId texture, bool smooth) override;

    // Starts collecting a new frame's calls.
    void beginFrame(Color4B clear) override;
    void drawTexture(platform::TextureId texture, const Rect& source, const Size& quad,
                     const AffineTransform& toFrame, Color4B tint) override;
    void fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) override;
    // The frame's calls become lastFrame().
    void endFrame() override;

    // The calls of the last completed frame.
    const std::vector<DrawCall>& lastFrame() const { return lastFrame_; }
    // The calls made since the current frame began.
    const std::vector<DrawCall>& currentFrame() const { return currentFrame_; }
    // The clear colour of the last frame begun.
    Color4B clearColor() const { return clear_; }
    std::size_t frameCount() const { return frameCount_; }

    // The pixel size of a live texture; zero for an unknown id.
    Size textureSize(platform::TextureId texture) const;
    bool isTextureSmooth(platform::TextureId texture) const;
    std::size_t liveTextureCount() const { return textures_.size(); }

private:
    struct Entry {
        Size size;
        bool smooth = false;
    };

    platform::TextureId nextId_ = 1;
    std::unordered_map<platform::TextureId, Entry> textures_;
    std::vector<DrawCall> currentFrame_;
    std::vector<DrawCall> lastFrame_;
    Color4B clear_;
    std::size_t frameCount_ = 0;
};

} // namespace engine::backends
