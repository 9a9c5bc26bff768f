#pragma once

#include "engine/backends/shared/SdlRenderer.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::backends {

// Draws frames with SDL's software renderer into a surface of its own, for screenshots and pixel
// checks without a window. Needs no video subsystem.
class OffscreenRenderer : public platform::Renderer {
public:
    // A frame of width x height pixels (at least 1 x 1).
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // The frame's own layout, in which opaque pictures are copied onto it unconverted.
    static constexpr platform::PixelFormat kOpaquePixelFormat = platform::PixelFormat::Xrgb8888;

    platform::TextureId createTexture(const platform::Image& image) override;
    void destroyTexture(platform::TextureId texture) override;
    void setTextureSmooth(platform::TextureId texture, bool smooth) override;
    void setDesignSize(const Size& design) override;
    void beginFrame(Color4B clear) override;
    void drawTexture(platform::TextureId texture, const Rect& source, const Size& quad,
                     const AffineTransform& toFrame, Color4B tint) override;
    void fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) override;
    // Finishes every queued draw into the surface.
    void endFrame() override;

    // Writes the frame drawn so far as a PNG; false (logged) when the file cannot be written.
    bool savePng(const std::string& path);
    // The pixel at (x, y) counted from the top-left, opaque; transparent black when outside.
    Color4B pixelAt(int x, int y);
    // Every pixel of the frame, rows from the top, in the frame's own layout.
    std::vector<std::uint8_t> framePixels();
    // How many draws of the last frame came from the composed pixels of unchanged draws.
    std::size_t drawsFromBackdrop() const { return renderer_->drawsFromBackdrop(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* software_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

} // namespace engine::backends
