#include "engine/backends/shared/SurfaceImage.h"

#include "engine/backends/shared/SdlPixelFormat.h"

#include <cstdint>

namespace engine::backends {

namespace {

// True when every pixel of an RGBA32 surface (locked) has an alpha of 255.
bool isEveryPixelOpaque(const SDL_Surface* rgba) {
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const std::uint8_t* row = rows + std::size_t(rgba->pitch) * std::size_t(y);
        for (int x = 0; x < rgba->w; ++x)
            if (row[std::size_t(x) * 4 + 3] != 255)
                return false;
    }
    return true;
}

} // namespace

std::optional<platform::Image> imageFromSurface(SDL_Surface* surface,
                                                platform::PixelFormat opaqueFormat) {
    if (!surface)
        return std::nullopt;
    // PNGs with an alpha channel decode as RGBA already; other layouts (palettes, colour keys,
    // RGB) are brought to it first, so transparency is judged the same way for all.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return std::nullopt;
    platform::Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    SDL_LockSurface(rgba);
    image.opaque = isEveryPixelOpaque(rgba);
    image.format = image.opaque ? opaqueFormat : platform::PixelFormat::Rgba32;
    const int rowBytes = rgba->w * 4;
    // The one copy on the way to a texture, into bytes not filled before: straight into the
    // texture's own layout, rows unpadded.
    image.pixels.resize(std::size_t(rowBytes) * std::size_t(rgba->h));
    const bool converted =
        SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                          sdlPixelFormat(image.format), image.pixels.data(), rowBytes) == 0;
    SDL_UnlockSurface(rgba);
    if (rgba != surface)
        SDL_FreeSurface(rgba);
    if (!converted)
        return std::nullopt;
    return image;
}

} // namespace engine::backends
