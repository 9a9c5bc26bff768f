/*
 * Collects draw calls in currentFrame_ from beginFrame on, and endFrame moves them to lastFrame_,
 * where they stay until the next endFrame. Of a texture only its size and smoothing flag are kept,
 * not its pixels. Draws are recorded without looking up their texture id.
 */
#include "engine/backends/headless/RecordingRenderer.h"

#include <utility>

namespace engine::backends {

platform::TextureId RecordingRenderer::createTexture(const platform::Image& image) {
    // Four bytes are needed per pixel, so a 2 x 3 image with fewer than 24 is refused and uses up
    // no id. Extra bytes are accepted.
    if (image.empty() || image.pixels.size() < std::size_t(image.width) * image.height * 4)
        return 0;
    const platform::TextureId id = nextId_++;
    textures_[id] = {{float(image.width), float(image.height)}, false};
    return id;
}

void RecordingRenderer::destroyTexture(platform::TextureId texture) {
    textures_.erase(texture);
}

void RecordingRenderer::setTextureSmooth(platform::TextureId texture, bool smooth) {
    // Looked up with find, since operator[] would add an entry for an unknown id and raise
    // liveTextureCount.
    if (auto found = textures_.find(texture); found != textures_.end())
        found->second.smooth = smooth;
}

void RecordingRenderer::beginFrame(Color4B clear) {
    clear_ = clear;
    currentFrame_.clear();
}

void RecordingRenderer::drawTexture(platform::TextureId texture, const Rect& source,
                                    const Size& quad, const AffineTransform& toFrame,
                                    Color4B tint) {
    currentFrame_.push_back({DrawCall::Kind::Texture, texture, source, quad, toFrame, tint});
}

void RecordingRenderer::fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) {
    currentFrame_.push_back({DrawCall::Kind::Fill, 0, {}, quad, toFrame, color});
}

void RecordingRenderer::endFrame() {
    lastFrame_ = std::move(currentFrame_);
    // A moved-from vector has unspecified contents; clearing makes it surely empty.
    currentFrame_.clear();
    ++frameCount_;
}

Size RecordingRenderer::textureSize(platform::TextureId texture) const {
    auto found = textures_.find(texture);
    return found == textures_.end() ? Size{} : found->second.size;
}

bool RecordingRenderer::isTextureSmooth(platform::TextureId texture) const {
    auto found = textures_.find(texture);
    return found != textures_.end() && found->second.smooth;
}

} // namespace engine::backends
