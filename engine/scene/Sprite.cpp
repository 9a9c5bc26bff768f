/*
 * Shows a rectangle of a retained texture and hands it to the renderer with the node's matrix and
 * tint. Files, whole textures and frames all funnel into the initialiser that takes a texture and
 * a rectangle. That one sets both, and the rectangle in turn sets the content size.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Autoreleased.h"
#include "engine/platform/Renderer.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Sprite::Sprite() {
    // Called from a constructor, this runs Node's version even if a subclass overrides it.
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() = default;

Sprite* Sprite::create(const std::string& fileName) {
    return autoreleased(new Sprite(), [&](Sprite& s) { return s.initWithFile(fileName); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return autoreleased(new Sprite(), [&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return autoreleased(new Sprite(), [&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return autoreleased(new Sprite(), [&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

bool Sprite::init() {
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    // A null from the cache is turned into false by the next initialiser.
    return initWithTexture(TextureCache::instance().addImage(fileName));
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture)
        return false;
    const Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture)
        return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    return frame && initWithTexture(frame->getTexture(), frame->getRect());
}

// The rectangle is left alone, so a texture with a different layout needs setTextureRect as well.
void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    // Overwrites a content size set earlier, so a custom size must be set after the rectangle.
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares texture and rectangle, not the frame object, so a different frame with the same two
    // counts as displayed.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

SpriteFrame* Sprite::displayFrame() const {
    return SpriteFrame::create(texture_.get(), rect_);
}

void Sprite::draw(const RenderContext& context, const AffineTransform& nodeToWorld) {
    if (!texture_ || !context.renderer || texture_->getId() == 0)
        return;
    const Color3B& c = getColor();
    // The rectangle is stretched to the content size, which may have been changed since. The
    // matrix takes node to world first, then design space to the frame.
    context.renderer->drawTexture(texture_->getId(), rect_, getContentSize(),
                                  context.designToFrame.after(nodeToWorld),
                                  {c.r, c.g, c.b, getOpacity()});
}

} // namespace engine
