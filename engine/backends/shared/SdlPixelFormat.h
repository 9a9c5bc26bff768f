#pragma once

#include "engine/platform/Image.h"

#include <SDL.h>

namespace engine::backends {

// SDL's name for the layout of an image's pixels.
inline Uint32 sdlPixelFormat(platform::PixelFormat format) {
    return format == platform::PixelFormat::Xrgb8888 ? SDL_PIXELFORMAT_RGB888
                                                     : SDL_PIXELFORMAT_RGBA32;
}

// The layout opaque pictures are best kept in for frames of SDL format `frameFormat`: the frame's
// own where it is one an image can have, so drawing them needs no conversion.
inline platform::PixelFormat opaquePixelFormatFor(Uint32 frameFormat) {
    return frameFormat == SDL_PIXELFORMAT_RGB888 ? platform::PixelFormat::Xrgb8888
                                                 : platform::PixelFormat::Rgba32;
}

} // namespace engine::backends
