/*
 * Draws one filled rectangle of the layer's size, splitting the colour at creation into RGB and
 * opacity and joining them again at each draw, so later changes to either show.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/platform/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4B& color) {
    // Read once, at creation: draw uses the stored content size, not the window's current one.
    const Size win = Director::instance().getWinSize();
    return create(color, win.width, win.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    auto* layer = autoreleased(new ColorLayer(), &ColorLayer::init);
    layer->setContentSize({width, height});
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

void ColorLayer::draw(const RenderContext& context, const AffineTransform& nodeToWorld) {
    if (!context.renderer)
        return;
    const Color3B& c = getColor();
    context.renderer->fillRect(getContentSize(), context.designToFrame.after(nodeToWorld),
                               {c.r, c.g, c.b, getOpacity()});
}

} // namespace engine
