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
    if (SDL_LockSurface(surface) != 0)
        return std::nullopt;
    platform::Image image;
    image.width = surface->w;
    image.height = surface->h;
    image.opaque = opaque;
    image.format = format;
    const int rowBytes = surface->w * 4;
    image.pixels = platform::PixelBytes::unfilled(std::size_t(rowBytes) * std::size_t(surface->h));
    const bool done = SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                        surface->pixels, surface->pitch, sdlPixelFormat(format),
                                        image.pixels.data(), rowBytes) == 0;
    SDL_UnlockSurface(surface);
    return done ? std::optional<platform::Image>(std::move(image)) : std::nullopt;
}

// An RGBA surface's own pixels as the image's bytes, the surface kept until the image lets them
// go; a surface whose rows are padded, or which must be locked to be read, is copied instead.
std::optional<platform::Image> heldAsRgba(OwnedSurface rgba) {
    if (SDL_MUSTLOCK(rgba.get()) || rgba->pitch != rgba->w * 4)
        return converted(rgba.get(), false, platform::PixelFormat::Rgba32);
    platform::Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.format = platform::PixelFormat::Rgba32;
    auto* bytes = static_cast<std::uint8_t*>(rgba->pixels);
    const std::size_t size = std::size_t(rgba->pitch) * std::size_t(rgba->h);
    image.pixels = platform::PixelBytes::handedOver(bytes, size, rgba.release(), [](void* owner) {
        SDL_FreeSurface(static_cast<SDL_Surface*>(owner));
    });
    return image;
}

} // namespace

std::optional<platform::Image> imageFromSurface(OwnedSurface surface,
                                                platform::PixelFormat opaqueFormat) {
    if (!surface)
        return std::nullopt;
    // Straight to the frame's format in one conversion; there is no pixel to judge.
    if (isOpaqueByFormat(surface.get()))
        return converted(surface.get(), true, opaqueFormat);
    // PNGs with an alpha channel decode as RGBA already; palettes and colour keys are brought to
    // it first, so transparency is judged the same way for all.
    OwnedSurface rgba =
        surface->format->format == SDL_PIXELFORMAT_RGBA32
            ? std::move(surface)
            : OwnedSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return std::nullopt;
    SDL_LockSurface(rgba.get());
    const bool opaque = isEveryPixelOpaque(rgba.get());
    SDL_UnlockSurface(rgba.get());
    return opaque ? converted(rgba.get(), true, opaqueFormat) : heldAsRgba(std::move(rgba));
}

} // namespace engine::backends
