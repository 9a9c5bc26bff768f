#pragma once

#include "engine/platform/Image.h"

#include <SDL.h>

#include <optional>

namespace engine::backends {

// The surface's pixels as an image: in `opaqueFormat` when every pixel is fully opaque (marked
// opaque), RGBA otherwise; empty when SDL cannot convert them.
std::optional<platform::Image> imageFromSurface(SDL_Surface* surface,
                                                platform::PixelFormat opaqueFormat);

} // namespace engine::backends
