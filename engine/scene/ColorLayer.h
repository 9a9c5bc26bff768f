#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one RGBA colour: dims what lies under a dialog.
class ColorLayer : public Layer {
public:
    // Full screen by default.
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);

    void draw(const RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    ColorLayer() = default;
};

} // namespace engine
