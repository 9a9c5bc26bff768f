/*
 * Builds shapes as a distance function paired with a bounding box, and combines them by wrapping
 * the functions of existing shapes. The lambdas capture copies, so a result stays valid after its
 * inputs are gone. Basic shapes add the edge margin to their box, and the combining functions
 * derive theirs from it. Distances are negative inside, which lets union, intersection and
 * subtraction be a plain minimum or maximum.
 */
#include "tools/assetgen/draw/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// One pixel of margin around every shape, for the anti-aliased edge.
constexpr float kEdge = 1.5f;

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = dot(ba, ba);
    // t is where the nearest point lies along the segment, held to its ends. A segment of zero
    // length counts as the point a.
    const float t = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * t).length();
}

// Needs at least one point; polygon deals with an empty list before calling this.
Box pointsBounds(const std::vector<Vec2>& points) {
    Box b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Vec2& p : points) {
        b = unite(b, Box{p.x, p.y, p.x, p.y});
    }
    return b;
}

float wrapAngle(float a) {
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    a = std::fmod(a, kTau);
    if (a > std::numbers::pi_v<float>) {
        a -= kTau;
    }
    if (a < -std::numbers::pi_v<float>) {
        a += kTau;
    }
    return a;
}

} // namespace

Shape circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return (p - centre).length() - radius; },
            boxAround(centre, radius, radius).grown(kEdge)};
}

Shape roundedBox(const Box& box, float radius) {
    const Vec2 c = box.centre();
    const float hw = box.width() / 2;
    const float hh = box.height() / 2;
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    return {[=](Vec2 p) {
                // qx and qy are measured from the inner box left after taking r off each side. In
                // a 100 by 40 box with radius 10, a point 45 right of and 15 below the centre has
                // both at 5, so the distance is 7.07 - 10 = -2.93.
                const float qx = std::abs(p.x - c.x) - (hw - r);
                const float qy = std::abs(p.y - c.y) - (hh - r);
                const float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.length();
                return outside + std::min(std::max(qx, qy), 0.0f) - r;
            },
            box.grown(kEdge)};
}

Shape capsule(Vec2 a, Vec2 b, float width) {
    const float r = width / 2;
    return {[=](Vec2 p) { return segmentDistance(p, a, b) - r; },
            unite(boxAround(a, r, r), boxAround(b, r, r)).grown(kEdge)};
}

Shape polygon(std::vector<Vec2> corners) {
    if (corners.empty()) {
        return {[](Vec2) { return 1e9f; }, Box{}};
    }
    // Must come before the lambda, which moves corners away.
    const Box bounds = pointsBounds(corners).grown(kEdge);
    return {[points = std::move(corners)](Vec2 p) {
                // Distance to the nearest edge, negative when an odd number of edges cross the
                // horizontal ray from p.
                float nearest = segmentDistance(p, points.back(), points.front());
                bool inside = false;
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Vec2 a = points[i];
                    const Vec2 b = points[j];
                    nearest = std::min(nearest, segmentDistance(p, a, b));
                    // A corner level with p counts as above it, so a crossing there is not counted
                    // twice. Horizontal edges are skipped, which avoids a division by 0.
                    if ((a.y > p.y) != (b.y > p.y) &&
                        p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
                return inside ? -nearest : nearest;
            },
            bounds};
}

Shape arc(Vec2 centre, float radius, float from, float to, float width) {
    const float middle = (from + to) / 2;
    const float half = std::abs(to - from) / 2;
    const Vec2 endA{centre.x + radius * std::cos(from), centre.y + radius * std::sin(from)};
    const Vec2 endB{centre.x + radius * std::cos(to), centre.y + radius * std::sin(to)};
    const float r = width / 2;
    return {[=](Vec2 p) {
                const Vec2 d = p - centre;
                // Within half the sweep of the middle angle the band is part of a ring; beyond
                // that, the nearer round end gives the distance. The difference must be wrapped: a
                // middle of 3 and a point at -3 are about 0.283 apart, not 6.
                if (std::abs(wrapAngle(std::atan2(d.y, d.x) - middle)) <= half) {
                    return std::abs(d.length() - radius) - r;
                }
                return std::min((p - endA).length(), (p - endB).length()) - r;
            },
            boxAround(centre, radius + r, radius + r).grown(kEdge)};
}

Shape outline(const Shape& shape, float width) {
    return {[d = shape.distance, half = width / 2](Vec2 p) { return std::abs(d(p)) - half; },
            shape.bounds.grown(width / 2)};
}

// Shrinking keeps the old bounds, which are larger than needed but still hold the shape.
Shape inflated(const Shape& shape, float d) {
    return {[f = shape.distance, d](Vec2 p) { return f(p) - d; },
            shape.bounds.grown(std::max(d, 0.0f))};
}

Shape moved(const Shape& shape, Vec2 offset) {
    return {[f = shape.distance, offset](Vec2 p) { return f(p - offset); },
            shape.bounds.moved(offset)};
}

Shape unite(const Shape& a, const Shape& b) {
    return {[fa = a.distance, fb = b.distance](Vec2 p) { return std::min(fa(p), fb(p)); },
            unite(a.bounds, b.bounds)};
}

Shape subtract(const Shape& from, const Shape& cut) {
    return {[fa = from.distance, fb = cut.distance](Vec2 p) { return std::max(fa(p), -fb(p)); },
            from.bounds};
}

Shape intersect(const Shape& a, const Shape& b) {
    return {[fa = a.distance, fb = b.distance](Vec2 p) { return std::max(fa(p), fb(p)); },
            intersect(a.bounds, b.bounds)};
}
