#pragma once

#include "engine/platform/Renderer.h"

#include <vector>

namespace engine {

// The draws of one frame, kept to be compared with the last frame's and drawn only when they
// differ. Texture calls go straight to the renderer behind it. Texture ids are never reused for
// other pixels, so two equal lists show the same picture.
class FrameDrawList : public platform::Renderer {
public:
    explicit FrameDrawList(platform::Renderer& target) : target_(&target) {}

    platform::TextureId createTexture(const platform::Image& image) override {
        return target_->createTexture(image);
    }
    void destroyTexture(platform::TextureId texture) override { target_->destroyTexture(texture); }
    void setTextureSmooth(platform::TextureId texture, bool smooth) override {
        target_->setTextureSmooth(texture, smooth);
    }

    void beginFrame(Color4B clear) override;
    void drawTexture(platform::TextureId texture, const Rect& source, const Size& quad,
                     const AffineTransform& toFrame, Color4B tint) override;
    void fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) override;
    void endFrame() override {}

    // Draws the recorded frame on the renderer behind the list.
    void replay() const;
    bool operator==(const FrameDrawList& other) const;

private:
    struct Draw {
        platform::TextureId texture = 0; // 0 for a fill
        Rect source;
        Size quad;
        AffineTransform toFrame;
        Color4B color;

        bool operator==(const Draw& other) const;
    };

    platform::Renderer* target_;
    Color4B clear_;
    std::vector<Draw> draws_;
};

} // namespace engine
