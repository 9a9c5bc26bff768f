/*
 * Copies colours into a 32-bit SDL surface and saves that as a PNG; the one-colour form builds a
 * full pixel list and calls the other.
 */
#include "tests/support/TestImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

bool writePng(const std::string& path, int width, int height,
              const std::vector<engine::Color4B>& pixels) {
    // The loops below read width × height entries, so any other count is refused.
    if (pixels.size() != std::size_t(width) * std::size_t(height))
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than width × 4.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            const Uint32 value = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
            std::memcpy(row + x * 4, &value, sizeof value);
        }
    }
    SDL_UnlockSurface(surface);
    std::error_code error;
    // The error is not checked: a folder that is still missing makes the save below fail.
    fs::create_directories(fs::path(path).parent_path(), error);
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

bool writePng(const std::string& path, int width, int height, engine::Color4B color) {
    return writePng(path, width, height,
                    std::vector<engine::Color4B>(std::size_t(width) * std::size_t(height), color));
}

} // namespace testing_support
