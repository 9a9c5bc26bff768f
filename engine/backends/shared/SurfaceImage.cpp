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

// True when the surface's own format leaves no room for a pixel to be less than opaque: no
// alpha channel, no palette (whose colours may carry alpha) and no colour key. A JPEG and an RGB
// PNG decode so.
bool isOpaqueByFormat(SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    return !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) &&
           !SDL_HasColorKey(surface);
}

// The surface's pixels in `format`, rows unpadded: the one copy on the way to a texture, into
// bytes not filled before.
std::optional<platform::Image> converted(SDL_Surface* surface, bool opaque,
                                         platform::PixelFormat format) {
    platform::Image image;
    image.width = surface->w;
    image.height = surface->h;
    image.opaque = opaque;
    image.format = format;
    const int rowBytes = surface->w * 4;
    image.pixels.resize(std::size_t(rowBytes) * std::size_t(surface->h));
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, sdlPixelFormat(format), image.pixels.data(),
                          rowBytes) != 0)
        return std::nullopt;
    return image;
}

} // namespace

std::optional<platform::Image> imageFromSurface(SDL_Surface* surface,
                                                platform::PixelFormat opaqueFormat) {
    if (!surface)
        return std::nullopt;
    if (isOpaqueByFormat(surface)) {
        // Straight to the frame's format in one conversion; there is no pixel to judge.
        SDL_LockSurface(surface);
        std::optional<platform::Image> image = converted(surface, true, opaqueFormat);
        SDL_UnlockSurface(surface);
        return image;
    }
    // PNGs with an alpha channel decode as RGBA already; palettes and colour keys are brought to
    // it first, so transparency is judged the same way for all.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return std::nullopt;
    SDL_LockSurface(rgba);
    const bool opaque = isEveryPixelOpaque(rgba);
    std::optional<platform::Image> image =
        converted(rgba, opaque, opaque ? opaqueFormat : platform::PixelFormat::Rgba32);
    SDL_UnlockSurface(rgba);
    if (rgba != surface)
        SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine::backends
