#pragma once

#include <SDL.h>

#include <optional>

namespace engine::backends {

// The pixel size a picture file states about itself before its pixels.
struct DeclaredImageSize {
    long width = 0;
    long height = 0;
};

// The size in the header of a PNG (its IHDR chunk) or a JPEG (its first start-of-frame
// segment), read from the file's current place without decoding anything, which leaves the file
// somewhere past it; nothing for other formats, broken headers and no file.
std::optional<DeclaredImageSize> declaredImageSize(SDL_RWops* file);

} // namespace engine::backends
