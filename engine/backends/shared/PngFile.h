#pragma once

#include <SDL.h>

#include <string>

namespace engine::backends {

// Writes the surface to `path` as a PNG; false, with SDL's reason, unless every byte reached
// the file (a full disk is caught when the file is closed, not only while it is written).
bool writePng(SDL_Surface* surface, const std::string& path);

} // namespace engine::backends
