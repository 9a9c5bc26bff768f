#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"

#include <string>

namespace engine::platform {

// Measures and draws one line of UTF-8 text. One font unit is one design unit; a font name the
// backend does not know is served by its default face.
class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;

    virtual Size measure(const std::string& text, const std::string& fontName, float fontSize) = 0;
    // White text on transparent pixels, `scale` times the measured size (for sharp text on a
    // frame larger than the design). Empty for empty text.
    virtual Image render(const std::string& text, const std::string& fontName, float fontSize,
                         float scale) = 0;
};

} // namespace engine::platform
