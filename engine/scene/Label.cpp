/*
 * Shows text as a texture made only when needed. Each change of text or font goes through refresh,
 * which measures the new size at once and drops the texture; the next draw rasterises it again.
 * The label holds its own reference to that texture between frames.
 */
#include "engine/scene/Label.h"

#include "engine/base/Autoreleased.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() {
    if (texture_)
        texture_->release();
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto* label = autoreleased(new Label());
    label->initWithString(text, fontName, fontSize);
    return label;
}

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize) {
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    refresh();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    refresh();
}

void Label::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    refresh();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    refresh();
}

void Label::refresh() {
    // Without a rasteriser the previous content size stays.
    if (platform::FontRasterizer* fonts = platform::current().fonts)
        setContentSize(fonts->measure(displayedText(), fontName_, fontSize_));
    if (texture_) {
        texture_->release();
        texture_ = nullptr;
    }
}

void Label::draw(const RenderContext& context, const AffineTransform& nodeToWorld) {
    platform::FontRasterizer* fonts = platform::current().fonts;
    if (!context.renderer || !fonts || displayedText().empty())
        return;
    const AffineTransform toFrame = context.designToFrame.after(nodeToWorld);
    // Rasterised at the window's resolution, so text stays sharp on a large window.
    const AffineTransform& stretch = context.designToFrame;
    // The lengths of the two transformed axes give the stretch whatever the rotation; the larger
    // wins, and never below 1. Stretches of 2 and 1.5 give 2; 0.5 and 0.5 give 1.
    const float scale = std::max(
        1.0f, std::max(std::hypot(stretch.a, stretch.b), std::hypot(stretch.c, stretch.d)));
    // Small changes of scale keep the texture: from 2 to 2.005 it is reused, from 2 to 2.05 it is
    // made again.
    if (!texture_ || std::fabs(scale - textureScale_) > 0.01f) {
        if (texture_)
            texture_->release();
        texture_ = Texture::create(fonts->render(displayedText(), fontName_, fontSize_, scale));
        // The created texture is autoreleased, so without this retain texture_ would dangle in a
        // later frame.
        texture_->retain();
        texture_->setAntiAliasTexParameters();
        textureScale_ = scale;
    }
    const Color3B& c = getColor();
    // The source is in texture pixels but the target is the unscaled content size, so a higher
    // raster scale adds detail without enlarging the label.
    const Rect source(0, 0, float(texture_->getPixelsWide()), float(texture_->getPixelsHigh()));
    context.renderer->drawTexture(texture_->getId(), source, getContentSize(), toFrame,
                                  {c.r, c.g, c.b, getOpacity()});
}

} // namespace engine
