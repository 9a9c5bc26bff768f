/*
 * Holds a picture in memory, draws into it and moves it to and from image files through
 * SDL2_image. Pixels are stored row by row as premultiplied floats; fill, fillMask and draw all
 * end in blend, which composites over what is there, while setPixel replaces it. Straight colors
 * are multiplied by alpha on the way in and divided by it again in pixel. Loading and saving go
 * through temporary SDL surfaces, and failures show in the return value, with a message on stderr.
 */
#include "tools/assetgen/draw/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Clamping comes first, since a value outside 0 to 1 would not fit in eight bits. Rounds to the
// nearest step: 0.5 gives 127.5, stored as 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The weight of source cells [first, first + n) that the span [from, to) overlaps.
void spanWeights(float from, float to, int limit, int& first, std::vector<float>& weights) {
    // With from 2.5, to 5 and a limit of 5 or more, first is 2 and the weights are 0.5, 1 and 1.
    // The limits keep rounding errors in the caller's span from reaching cells outside the source.
    first = std::max(0, static_cast<int>(std::floor(from)));
    const int last = std::min(limit, static_cast<int>(std::ceil(to)));
    weights.clear();
    for (int i = first; i < last; ++i) {
        weights.push_back(std::min(to, static_cast<float>(i + 1)) -
                          std::max(from, static_cast<float>(i)));
    }
}

} // namespace

Paint solid(Color c) {
    return [c](Vec2) { return c; };
}

// y0 and y1 must differ, as their difference is the divisor. From 10 to 30, a point at y 15 lies a
// quarter of the way to c1.
Paint verticalGradient(float y0, Color c0, float y1, Color c1) {
    return [=](Vec2 p) { return mix(c0, c1, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Paint radialGradient(Vec2 centre, float radius, Color c0, Color c1) {
    return
        [=](Vec2 p) { return mix(c0, c1, std::clamp((p - centre).length() / radius, 0.0f, 1.0f)); };
}

// Sizes below 1 are raised to 1, so a new canvas has at least one pixel. The buffer is sized from
// the members, which are initialised first because the class declares them first.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

// Source and target are both premultiplied, so one formula serves color and alpha. Half-opaque
// white, 0.5 in all four channels, over opaque black gives 0.5 grey with alpha 1. The caller must
// keep x and y inside the canvas.
void Canvas::blend(int x, int y, Premultiplied src) {
    Premultiplied& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
    const float keep = 1 - src.a;
    d.r = src.r + d.r * keep;
    d.g = src.g + d.g * keep;
    d.b = src.b + d.b * keep;
    d.a = src.a + d.a * keep;
}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
    // Limits the work to the canvas, which also keeps blend in range. A shape wholly outside
    // yields an empty or inverted box, and the loops then do nothing.
    const Box area = intersect(shape.bounds.grown(softness),
                               Box{0, 0, static_cast<float>(width_), static_cast<float>(height_)});
    const int x0 = static_cast<int>(std::floor(area.x0));
    const int y0 = static_cast<int>(std::floor(area.y0));
    const int x1 = static_cast<int>(std::ceil(area.x1));
    const int y1 = static_cast<int>(std::ceil(area.y1));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Coverage from the distance at the pixel centre: a linear ramp across the edge.
            const Vec2 p{x + 0.5f, y + 0.5f};
            // The ramp is centred on the edge and softness pixels wide. With softness 4, a
            // distance of -2 gives full coverage, 0 gives a half, 1 gives a quarter and 2 gives
            // none. Softness must be above 0.
            const float coverage = std::clamp(0.5f - shape.distance(p) / softness, 0.0f, 1.0f);
            if (coverage <= 0) {
                continue;
            }
            const Color c = paint(p);
            const float a = c.a * coverage;
            blend(x, y, {c.r * a, c.g * a, c.b * a, a});
        }
    }
}

void Canvas::fill(const Shape& shape, Color color, float softness) {
    fill(shape, solid(color), softness);
}

void Canvas::fillMask(const std::vector<float>& mask, int maskWidth, int maskHeight, int x, int y,
                      Color color) {
    for (int my = 0; my < maskHeight; ++my) {
        const int ty = y + my;
        if (ty < 0 || ty >= height_) {
            continue;
        }
        for (int mx = 0; mx < maskWidth; ++mx) {
            const int tx = x + mx;
            const float coverage = mask[static_cast<std::size_t>(my) * maskWidth + mx];
            if (tx < 0 || tx >= width_ || coverage <= 0) {
                continue;
            }
            const float a = color.a * coverage;
            blend(tx, ty, {color.r * a, color.g * a, color.b * a, a});
        }
    }
}

// Each target pixel maps back to a rectangle of the source, whose cells are averaged by overlap
// area, the product of a column and a row weight. Averaging premultiplied values weights each
// color by its alpha, so transparent pixels do not tint the result.
Canvas Canvas::resized(int width, int height) const {
    Canvas out(width, height);
    // Uses the size of out, not the arguments, since the constructor may have raised them to 1.
    const float sx = static_cast<float>(width_) / out.width_;
    const float sy = static_cast<float>(height_) / out.height_;
    std::vector<float> wx;
    std::vector<float> wy;
    for (int y = 0; y < out.height_; ++y) {
        int fy = 0;
        spanWeights(y * sy, (y + 1) * sy, height_, fy, wy);
        for (int x = 0; x < out.width_; ++x) {
            int fx = 0;
            spanWeights(x * sx, (x + 1) * sx, width_, fx, wx);
            Premultiplied sum;
            float total = 0;
            for (std::size_t j = 0; j < wy.size(); ++j) {
                for (std::size_t i = 0; i < wx.size(); ++i) {
                    const float w = wx[i] * wy[j];
                    const Premultiplied& s =
                        pixels_[static_cast<std::size_t>(fy + j) * width_ + fx + i];
                    sum.r += s.r * w;
                    sum.g += s.g * w;
                    sum.b += s.b * w;
                    sum.a += s.a * w;
                    total += w;
                }
            }
            // Dividing by the summed weight keeps this an average when enlarging too, where the
            // weights add up to less than 1.
            if (total > 0) {
                out.pixels_[static_cast<std::size_t>(y) * out.width_ + x] = {
                    sum.r / total, sum.g / total, sum.b / total, sum.a / total};
            }
        }
    }
    return out;
}

void Canvas::draw(const Canvas& picture, float x, float y, float scale) {
    const Canvas* source = &picture;
    Canvas shrunk(1, 1);
    // Scales of 1 and above draw the picture at its own size. Below 1, each side is rounded and
    // kept at 1 pixel or more: 101 by 50 at 0.5 becomes 51 by 25.
    if (scale < 1) {
        shrunk =
            picture.resized(std::max(1, static_cast<int>(std::lround(picture.width_ * scale))),
                            std::max(1, static_cast<int>(std::lround(picture.height_ * scale))));
        source = &shrunk;
    }
    const int ox = static_cast<int>(std::lround(x));
    const int oy = static_cast<int>(std::lround(y));
    for (int sy = 0; sy < source->height_; ++sy) {
        for (int sx = 0; sx < source->width_; ++sx) {
            const int tx = ox + sx;
            const int ty = oy + sy;
            if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) {
                blend(tx, ty, source->pixels_[static_cast<std::size_t>(sy) * source->width_ + sx]);
            }
        }
    }
}

Color Canvas::pixel(int x, int y) const {
    const Premultiplied& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // Without alpha there is no color to recover, and the division below would be by 0.
    if (p.a <= 0) {
        return {0, 0, 0, 0};
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::setPixel(int x, int y, Color c) {
    pixels_[static_cast<std::size_t>(y) * width_ + x] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

bool Canvas::savePng(const std::string& path) const {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        std::fprintf(stderr, "assetgen: no surface for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    for (int y = 0; y < height_; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width_; ++x) {
            const Color c = pixel(x, y);
            const std::uint8_t alpha = toByte(c.a);
            // Fully transparent pixels are stored as transparent black, so that equal
            // pictures give equal files.
            row[4 * x + 0] = alpha ? toByte(c.r) : 0;
            row[4 * x + 1] = alpha ? toByte(c.g) : 0;
            row[4 * x + 2] = alpha ? toByte(c.b) : 0;
            row[4 * x + 3] = alpha;
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

bool Canvas::saveJpeg(const std::string& path, int quality) const {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        std::fprintf(stderr, "assetgen: no surface for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    for (int y = 0; y < height_; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width_; ++x) {
            const Premultiplied& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
            // Premultiplied values are already the picture over black: color times alpha, plus
            // nothing from the background.
            row[3 * x + 0] = toByte(p.r);
            row[3 * x + 1] = toByte(p.g);
            row[3 * x + 2] = toByte(p.b);
        }
    }
    if (IMG_SaveJPG(surface.get(), path.c_str(), quality) != 0) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Canvas> Canvas::load(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        std::fprintf(stderr, "assetgen: cannot read %s: %s\n", path.c_str(), IMG_GetError());
        return std::nullopt;
    }
    // The decoded file may have a palette or another channel order; converting gives the four
    // bytes per pixel, in the order r, g, b, a, that the loop reads.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        std::fprintf(stderr, "assetgen: cannot convert %s: %s\n", path.c_str(), SDL_GetError());
        return std::nullopt;
    }
    Canvas canvas(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            canvas.setPixel(x, y,
                            rgb(row[4 * x], row[4 * x + 1], row[4 * x + 2],
                                static_cast<float>(row[4 * x + 3]) / 255));
        }
    }
    return canvas;
}
