/*
 * Ties a rectangle to a texture that may be null, holding a reference from constructor to
 * destructor so the texture stays alive while the frame does.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Autoreleased.h"
#include "engine/resources/Texture.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect) : texture_(texture), rect_(rect) {
    if (texture_)
        texture_->retain();
}

SpriteFrame::~SpriteFrame() {
    if (texture_)
        texture_->release();
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return autoreleased(new SpriteFrame(texture, rect));
}

} // namespace engine
