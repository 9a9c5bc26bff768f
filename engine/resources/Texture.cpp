/*
 * Ties one renderer texture id to a ref-counted object: upload sets the size and id, reload swaps
 * the id in place, and the destructor gives it back. Id 0 means there is no renderer texture to
 * act on.
 */
#include "engine/resources/Texture.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
platform::Renderer* renderer() {
    return platform::current().renderer;
}
} // namespace

Texture* Texture::create(const platform::Image& image, const std::string& key) {
    auto* texture = autoreleased(new Texture());
    texture->key_ = key;
    texture->upload(image);
    return texture;
}

Texture::~Texture() {
    if (id_ != 0 && renderer())
        renderer()->destroyTexture(id_);
}

void Texture::upload(const platform::Image& image) {
    width_ = image.width;
    height_ = image.height;
    id_ = renderer() ? renderer()->createTexture(image) : 0;
    // Only true is passed on, which relies on new textures starting unsmoothed; after a reload
    // this restores the earlier choice.
    if (id_ != 0 && smooth_)
        renderer()->setTextureSmooth(id_, true);
}

void Texture::reload(const platform::Image& image) {
    if (id_ != 0 && renderer())
        renderer()->destroyTexture(id_);
    upload(image);
}

void Texture::setAntiAliasTexParameters() {
    setSmooth(true);
}

void Texture::setAliasTexParameters() {
    setSmooth(false);
}

void Texture::setSmooth(bool smooth) {
    if (smooth == smooth_)
        return;
    // Stored before the id check, so a choice made without a renderer texture is applied by the
    // next upload.
    smooth_ = smooth;
    if (id_ == 0 || !renderer())
        return;
    renderer()->setTextureSmooth(id_, smooth);
    // The same draws now show other pixels.
    Director::instance().setNeedsRedraw();
}

} // namespace engine
