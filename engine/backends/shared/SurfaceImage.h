#pragma once

#include "engine/platform/Image.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace engine::backends {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

// The surface's pixels as an image: in `opaqueFormat` when every pixel is fully opaque (marked
// opaque), RGBA otherwise; empty when SDL cannot convert them. An RGBA surface that is not opaque
// becomes the image's bytes as it is; any other is converted once and freed.
std::optional<platform::Image> imageFromSurface(OwnedSurface surface,
                                                platform::PixelFormat opaqueFormat);

} // namespace engine::backends
