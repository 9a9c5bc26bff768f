#pragma once

#include "tools/assetgen/draw/Color.h"
#include "tools/assetgen/draw/Geometry.h"
#include "tools/assetgen/draw/Shape.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The color of a fill at each point: a plain color or a gradient.
using Paint = std::function<Color(Vec2)>;

Paint solid(Color c);
// From c0 at row y0 to c1 at row y1, constant beyond them.
Paint verticalGradient(float y0, Color c0, float y1, Color c1);
// From c0 at the centre to c1 at the given radius and beyond.
Paint radialGradient(Vec2 centre, float radius, Color c0, Color c1);

// A picture being drawn: premultiplied floating-point RGBA, transparent when made. Every fill
// composites "over" what is already there, so pictures are drawn back to front.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Covers the shape with the paint; the edge fades over `softness` pixels, one for a crisp
    // anti-aliased edge, more for shadows and glows.
    void fill(const Shape& shape, const Paint& paint, float softness = 1);
    void fill(const Shape& shape, Color color, float softness = 1);
    // Paints a coverage mask (row-major, 0 to 1) whose top-left corner lands at (x, y).
    void fillMask(const std::vector<float>& mask, int maskWidth, int maskHeight, int x, int y,
                  Color color);
    // Composites a picture with its top-left corner at (x, y), shrunk or kept by scale <= 1
    // (each target pixel averages the source area it covers).
    void draw(const Canvas& picture, float x, float y, float scale = 1);
    // The picture as a new canvas of the given size, every pixel averaging its source area.
    Canvas resized(int width, int height) const;

    // The straight color of one pixel.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);

    // Writes an 8-bit RGBA PNG; false (with SDL's message logged) on failure.
    bool savePng(const std::string& path) const;
    // Writes an opaque JPEG of the picture over black.
    bool saveJpeg(const std::string& path, int quality) const;
    // Reads any picture SDL2_image can decode; empty when it cannot.
    static std::optional<Canvas> load(const std::string& path);

private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };

    void blend(int x, int y, Premultiplied src);

    int width_;
    int height_;
    std::vector<Premultiplied> pixels_;
};
