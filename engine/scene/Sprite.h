#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture;

// A picture: a rectangle of a texture, drawn over the content size, tinted by colour and opacity.
// The default anchor is the centre.
class Sprite : public Node {
public:
    // Each returns null when the picture cannot be had.
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Out of line, so that subclasses need not see the whole texture type.
    ~Sprite() override;

    bool init() override;
    // Each initialiser fails (false) without a texture.
    virtual bool initWithFile(const std::string& fileName);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // The part of the texture on show; the content size follows it.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // A new frame of what is on show now.
    SpriteFrame* displayFrame() const;

    void draw(const RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();

private:
    RefPtr<Texture> texture_;
    Rect rect_;
};

} // namespace engine
