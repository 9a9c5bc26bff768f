#pragma once

#include "tools/assetgen/draw/Geometry.h"

#include <functional>
#include <vector>

// A region given by its signed distance: negative inside, positive outside, in pixels. The
// bounds hold every point closer than one pixel, so a fill only visits pixels it can touch.
struct Shape {
    std::function<float(Vec2)> distance;
    Box bounds;
};

Shape circle(Vec2 centre, float radius);
// A box with corners rounded by radius (clamped to half the shorter side).
Shape roundedBox(const Box& box, float radius);
// A stroke of the given width from a to b with round ends.
Shape capsule(Vec2 a, Vec2 b, float width);
// A closed polygon, corners in either winding order.
Shape polygon(std::vector<Vec2> corners);
// A band of the given width along the circle of radius about centre, from angle `from` to `to`
// (radians, clockwise on screen since y grows downwards), with round ends.
Shape arc(Vec2 centre, float radius, float from, float to, float width);

// The band of the given width centred on the shape's edge.
Shape outline(const Shape& shape, float width);
// The shape grown outwards by d pixels (rounding its corners), or shrunk when d is negative.
Shape inflated(const Shape& shape, float d);
Shape moved(const Shape& shape, Vec2 offset);
Shape unite(const Shape& a, const Shape& b);
Shape subtract(const Shape& from, const Shape& cut);
Shape intersect(const Shape& a, const Shape& b);
