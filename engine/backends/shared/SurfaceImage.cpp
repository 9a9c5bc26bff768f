#include "engine/backends/shared/SurfaceImage.h"

#include <cstring>

namespace engine::backends {

std::optional<platform::Image> imageFromSurface(SDL_Surface* surface) {
    if (!surface)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return std::nullopt;
    platform::Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t rowBytes = std::size_t(rgba->w) * 4;
    image.rgba.resize(rowBytes * std::size_t(rgba->h));
    SDL_LockSurface(rgba);
    // Rows of an SDL surface may be padded: copy them one by one.
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(image.rgba.data() + rowBytes * std::size_t(row),
                    source + std::size_t(rgba->pitch) * std::size_t(row), rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine::backends
