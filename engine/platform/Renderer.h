#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"

#include <cstdint>

namespace engine::platform {

// 0 means "no texture".
using TextureId = std::uint32_t;

// Draws the frame. Coordinates reaching the renderer are frame pixels with the origin at the
// lower-left corner and y growing upwards; the renderer flips them for its device.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual TextureId createTexture(const Image& image) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    // Linear filtering for scaled or rotated sprites; off means nearest.
    virtual void setTextureSmooth(TextureId texture, bool smooth) = 0;

    // The size the scene is laid out in, told before each frame drawn. A renderer may draw the
    // frame at that size and stretch it to its output once, when that costs less than stretching
    // every picture; coordinates still reach it in output pixels.
    virtual void setDesignSize(const Size& design) { (void)design; }
    virtual void beginFrame(Color4B clear) = 0;
    // Stretches `source` (texture pixels, origin top-left) over the quad (0, 0)-(quad) mapped into
    // the frame by `toFrame`, upright: the source's top row lands on the quad's top edge
    // (y = quad.height). `tint` multiplies the colours; its alpha is the opacity.
    virtual void drawTexture(TextureId texture, const Rect& source, const Size& quad,
                             const AffineTransform& toFrame, Color4B tint) = 0;
    virtual void fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) = 0;
    virtual void endFrame() = 0;
};

} // namespace engine::platform
