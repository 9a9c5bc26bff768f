/*
 * Renders text with SDL_ttf and paints it into a canvas. Each size and weight is opened once and
 * kept in a map until the object is destroyed; measuring and drawing share those handles. A draw
 * takes just the alpha of the rendered text as a coverage mask, which Canvas::fillMask tints. The
 * object must be destroyed before TTF_Quit, because its destructor closes the fonts.
 */
#include "tools/assetgen/draw/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

Fonts::Fonts(std::string directory) : directory_(std::move(directory)) {}

Fonts::~Fonts() {
    for (auto& [key, f] : open_) {
        if (f) {
            TTF_CloseFont(f);
        }
    }
}

TTF_Font* Fonts::font(int size, Weight weight) {
    const auto key = std::make_pair(size, weight);
    if (auto found = open_.find(key); found != open_.end()) {
        return found->second;
    }
    const std::string path = directory_ + (weight == Weight::Bold ? "/LiberationSans-Bold.ttf"
                                                                  : "/LiberationSans-Regular.ttf");
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot open %s: %s\n", path.c_str(), TTF_GetError());
        healthy_ = false;
    } else {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so it is not tried or logged again for that size and
    // weight, and the destructor has to skip it.
    open_[key] = f;
    return f;
}

int Fonts::width(const std::string& text, int size, Weight weight) {
    TTF_Font* f = font(size, weight);
    int w = 0;
    int h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

int Fonts::fittingSize(const std::string& text, int size, int maxWidth, Weight weight) {
    // A missing font measures 0, so the size comes back unchanged, as does a starting size of 8 or
    // less.
    while (size > 8 && width(text, size, weight) > maxWidth) {
        --size;
    }
    return size;
}

void Fonts::draw(Canvas& canvas, const std::string& text, Vec2 anchor, int size, Weight weight,
                 Color color, Align align) {
    TTF_Font* f = font(size, weight);
    if (!f || text.empty()) {
        return;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        std::fprintf(stderr, "assetgen: cannot render \"%s\": %s\n", text.c_str(), TTF_GetError());
        return;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        return;
    }
    std::vector<float> mask(static_cast<std::size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            mask[static_cast<std::size_t>(y) * rgba->w + x] =
                static_cast<float>(row[4 * x + 3]) / 255;
        }
    }
    // The surface's top is the font's ascent above the baseline; capitals reach capHeight.
    int minx = 0, maxx = 0, miny = 0, capHeight = 0, advance = 0;
    TTF_GlyphMetrics(f, 'H', &minx, &maxx, &miny, &capHeight, &advance);
    // With anchor.y 50 and capitals 20 high, the baseline is at 60; an ascent of 27 then puts the
    // top of the mask at 33.
    const float baseline = anchor.y + capHeight / 2.0f;
    const float left = align == Align::Left     ? anchor.x
                       : align == Align::Centre ? anchor.x - rgba->w / 2.0f
                                                : anchor.x - rgba->w;
    canvas.fillMask(mask, rgba->w, rgba->h, static_cast<int>(std::lround(left)),
                    static_cast<int>(std::lround(baseline - TTF_FontAscent(f))), color);
    SDL_FreeSurface(rgba);
}
