#pragma once

#include "engine/platform/Image.h"

#include <SDL.h>

#include <optional>

namespace engine::backends {

// The surface's pixels as an RGBA image (bytes R, G, B, A); empty when SDL cannot convert them.
std::optional<platform::Image> imageFromSurface(SDL_Surface* surface);

} // namespace engine::backends
