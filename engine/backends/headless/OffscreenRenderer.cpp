/*
 * Passes drawing calls to an SdlRenderer, which draws through SDL's software renderer into
 * surface_, and reads finished pixels back from that surface. SDL may queue draws, so endFrame and
 * the methods that read the surface flush software_ first; otherwise the pixels could lag behind
 * the calls made. The three resources form a chain, renderer_ on software_ on surface_, built in
 * that order and released in reverse.
 */
#include "engine/backends/headless/OffscreenRenderer.h"

#include "engine/backends/shared/PngFile.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>

namespace engine::backends {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    // An opaque target: with an alpha channel the software renderer leaves frame pixels
    // slightly see-through where blended quads land.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_RGB888);
    if (surface_)
        software_ = SDL_CreateSoftwareRenderer(surface_);
    // A failed start is logged and the object still gets built. Without a surface, savePng returns
    // false, framePixels is empty and pixelAt gives transparent black.
    if (!surface_ || !software_)
        log("offscreen renderer: cannot start (%s)", SDL_GetError());
    renderer_ = std::make_unique<SdlRenderer>(software_, true);
}

OffscreenRenderer::~OffscreenRenderer() {
    // Each layer goes before the one it uses: renderer_ holds software_, and software_ draws into
    // surface_.
    renderer_.reset();
    if (software_)
        SDL_DestroyRenderer(software_);
    SDL_FreeSurface(surface_);
}

platform::TextureId OffscreenRenderer::createTexture(const platform::Image& image) {
    return renderer_->createTexture(image);
}

void OffscreenRenderer::destroyTexture(platform::TextureId texture) {
    renderer_->destroyTexture(texture);
}

void OffscreenRenderer::setTextureSmooth(platform::TextureId texture, bool smooth) {
    renderer_->setTextureSmooth(texture, smooth);
}

void OffscreenRenderer::setDesignSize(const Size& design) {
    renderer_->setDesignSize(design);
}

void OffscreenRenderer::beginFrame(Color4B clear) {
    renderer_->beginFrame(clear);
}

void OffscreenRenderer::drawTexture(platform::TextureId texture, const Rect& source,
                                    const Size& quad, const AffineTransform& toFrame,
                                    Color4B tint) {
    renderer_->drawTexture(texture, source, quad, toFrame, tint);
}

void OffscreenRenderer::fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) {
    renderer_->fillRect(quad, toFrame, color);
}

void OffscreenRenderer::endFrame() {
    renderer_->endFrame();
    SDL_RenderFlush(software_);
}

bool OffscreenRenderer::savePng(const std::string& path) {
    SDL_RenderFlush(software_);
    if (!surface_ || !writePng(surface_, path)) {
        log("offscreen renderer: cannot write %s (%s)", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

std::vector<std::uint8_t> OffscreenRenderer::framePixels() {
    std::vector<std::uint8_t> pixels;
    if (!surface_)
        return pixels;
    SDL_RenderFlush(software_);
    SDL_LockSurface(surface_);
    const auto* rows = static_cast<const std::uint8_t*>(surface_->pixels);
    const std::size_t rowBytes = std::size_t(surface_->w) * 4;
    // Rows are copied one by one because pitch, the distance between row starts, may exceed the
    // width times 4 bytes. The result has no padding: a 3 x 2 frame gives 24 bytes whatever the
    // pitch.
    for (int y = 0; y < surface_->h; ++y)
        pixels.insert(pixels.end(), rows + std::size_t(y) * std::size_t(surface_->pitch),
                      rows + std::size_t(y) * std::size_t(surface_->pitch) + rowBytes);
    SDL_UnlockSurface(surface_);
    return pixels;
}

Color4B OffscreenRenderer::pixelAt(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return {0, 0, 0, 0};
    SDL_RenderFlush(software_);
    SDL_LockSurface(surface_);
    Uint32 pixel = 0;
    // A pixel starts y rows of pitch bytes down and 4 bytes per column across: with a pitch of 40,
    // (2, 1) is at byte 48. Copying the bytes avoids reading them through a pointer of another
    // type.
    std::memcpy(&pixel,
                static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4,
                sizeof pixel);
    SDL_UnlockSurface(surface_);
    Color4B color;
    // The surface format has no alpha, so only the three colours are filled in and color keeps the
    // alpha it was constructed with.
    SDL_GetRGB(pixel, surface_->format, &color.r, &color.g, &color.b);
    return color;
}

} // namespace engine::backends
