/*
 * Loads an image file into tightly packed four-byte pixels and answers questions about its
 * colours. load fills the buffer and at reads a pixel from it. around and likeness both go through
 * at, so for them too a place outside the picture is black.
 */
#include "tests/host/desktop/smoke/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

std::optional<Picture> Picture::load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return std::nullopt;
    // On a little-endian machine this format lies in memory as R, G, B, A, the order in which at
    // and likeness index the bytes.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return std::nullopt;
    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(std::size_t(rgba->w) * rgba->h * 4);
    // SDL may pad its rows, so pitch can exceed w * 4; copying row by row drops the padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.rgba.data() + std::size_t(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return picture;
}

Picture::Rgb Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    const std::uint8_t* p = rgba.data() + (std::size_t(y) * width + x) * 4;
    return {p[0], p[1], p[2]};
}

// Places past the edge add black and still count, which darkens a mean near the border. r must not
// be negative, or count stays 0.
Picture::Rgb Picture::around(int x, int y, int r) const {
    Rgb sum;
    int count = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const Rgb p = at(x + dx, y + dy);
            sum.r += p.r;
            sum.g += p.g;
            sum.b += p.b;
            ++count;
        }
    return {sum.r / count, sum.g / count, sum.b / count};
}

int Picture::distance(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

double Picture::likeness(const Picture& part, int left, int top, int rows, int tolerance) const {
    constexpr int kStep = 4;
    constexpr std::uint8_t kOpaque = 255;
    int opaque = 0;
    int alike = 0;
    for (int y = 0; y < rows && y < part.height; y += kStep)
        for (int x = 0; x < part.width; x += kStep) {
            if (part.rgba[(std::size_t(y) * part.width + x) * 4 + 3] != kOpaque)
                continue;
            ++opaque;
            alike += distance(at(left + x, top + y), part.at(x, y)) <= tolerance;
        }
    return opaque ? double(alike) / opaque : 0;
}
