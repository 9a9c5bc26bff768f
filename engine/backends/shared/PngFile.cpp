#include "engine/backends/shared/PngFile.h"

#include <SDL_image.h>

namespace engine::backends {

bool writePng(SDL_Surface* surface, const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = IMG_SavePNG_RW(surface, file, 0) == 0;
    // Closed here rather than by the encoder, which does not say whether the close failed.
    const bool closed = SDL_RWclose(file) == 0;
    return written && closed;
}

} // namespace engine::backends
