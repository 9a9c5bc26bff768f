/*
 * Draws pictograms onto a canvas the caller owns, keeping nothing between calls. Apart from
 * plusFive, which is lettering, an icon builds a Grid from its centre and size, states its points
 * and lengths in grid units, and fills the resulting shapes. The helpers above the icons supply
 * arrowheads, curved arrows and shaded dots. Later fills cover earlier ones, so their order
 * matters wherever colors differ.
 */
#include "tools/assetgen/art/Icons.h"

#include "tools/assetgen/art/Palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Icons are designed on a 100 × 100 grid; Grid maps its points into the target square.
struct Grid {
    Vec2 centre;
    // Canvas units per grid unit: a size of 84 gives 0.84, so a length of 50 becomes 42.
    float k;

    Grid(Vec2 c, float size) : centre(c), k(size / 100) {}
    // Grid point (50, 50) lands on the centre, with v growing downwards. Nothing is clamped, so a
    // point outside 0 to 100 falls outside the square.
    Vec2 operator()(float u, float v) const {
        return {centre.x + (u - 50) * k, centre.y + (v - 50) * k};
    }
    // One argument means a length, which is scaled but not shifted; two mean a point.
    float operator()(float length) const { return length * k; }
};

// A triangular head whose tip lies `length` ahead of `at` along direction `d` (unit vector).
Shape arrowHead(Vec2 at, Vec2 d, float length, float halfWidth) {
    // A quarter turn of d. It has length 1 only if d has, and halfWidth relies on that.
    const Vec2 n{-d.y, d.x};
    // The base lies 0.2 of the length behind `at`, so the head overlaps the stroke it ends and
    // leaves no gap.
    return polygon({at + d * length, at + n * halfWidth - d * (length * 0.2f),
                    at - n * halfWidth - d * (length * 0.2f)});
}

// An arc with an arrowhead at its `to` end, travelling clockwise on screen.
Shape arcArrow(const Grid& g, float radius, float from, float to, float width) {
    const Vec2 c = g(50, 50);
    const Shape band = arc(c, g(radius), from, to, g(width));
    const Vec2 end{c.x + g(radius) * std::cos(to), c.y + g(radius) * std::sin(to)};
    // The direction of growing angle, already a unit vector as arrowHead needs. At angle 0, the
    // rightmost point, it is (0, 1), which is down the screen and so clockwise.
    const Vec2 tangent{-std::sin(to), std::cos(to)};
    // The tip runs past `to` by 1.6 widths, so callers must leave a gap in the circle for it.
    return unite(band, arrowHead(end, tangent, g(width * 1.6f), g(width * 1.25f)));
}

void litDot(Canvas& canvas, Vec2 c, float r, Color color, Color rim) {
    canvas.fill(circle(c, r + std::max(1.5f, r * 0.16f)), rim);
    canvas.fill(circle(c, r), radialGradient(c - Vec2{r * 0.35f, r * 0.4f}, r * 1.6f,
                                             lighter(color, 0.25f), darker(color, 0.1f)));
}

} // namespace

namespace icons {

void clock(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    canvas.fill(outline(circle(g(50, 55), g(33)), g(10)), ink);
    // Grid yields points while a box takes four edges, so the two corners are mapped and split
    // into x and y.
    canvas.fill(roundedBox({g(41, 6).x, g(41, 6).y, g(59, 15).x, g(59, 15).y}, g(3)), ink);
    canvas.fill(capsule(g(50, 15), g(50, 22), g(7)), ink);
    canvas.fill(capsule(g(50, 55), g(50, 35), g(8)), ink);
    canvas.fill(capsule(g(50, 55), g(64, 63), g(8)), ink);
}

void reshuffle(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    // Two arcs of 0.7 pi, half a turn apart, leave gaps of 54 degrees; a head takes up about 25 of
    // them.
    canvas.fill(arcArrow(g, 34, kPi * 1.08f, kPi * 1.78f, 10), ink);
    canvas.fill(arcArrow(g, 34, kPi * 0.08f, kPi * 0.78f, 10), ink);
}

void oneDot(Canvas& canvas, Vec2 centre, float size, Color ink, Color dot) {
    const Grid g(centre, size);
    litDot(canvas, g(50, 50), g(17), dot, ink);
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 4 + i * kPi / 2;
        const Vec2 d{std::cos(a), std::sin(a)};
        // The arrows lie on the diagonals and point inwards. A tip reaches 33 - 9 = 24 units from
        // the centre, clear of the dot, whose radius with its rim is about 20.
        const Vec2 tail = g(50, 50) + d * g(46);
        const Vec2 head = g(50, 50) + d * g(33);
        canvas.fill(capsule(tail, head, g(7)), ink);
        canvas.fill(arrowHead(head, d * -1, g(9), g(8)), ink);
    }
}

void oneColor(Canvas& canvas, Vec2 centre, float size, Color ink, Color dot) {
    const Grid g(centre, size);
    for (const Vec2 at : {g(29, 29), g(71, 29), g(29, 71), g(71, 71)}) {
        litDot(canvas, at, g(16), dot, ink);
    }
}

void twoColors(Canvas& canvas, Vec2 centre, float size, Color ink, Color first, Color second) {
    const Grid g(centre, size);
    // Shorter arcs on a wider circle than in reshuffle, to make room for the two dots inside.
    canvas.fill(arcArrow(g, 41, kPi * 1.12f, kPi * 1.72f, 8), ink);
    canvas.fill(arcArrow(g, 41, kPi * 0.12f, kPi * 0.72f, 8), ink);
    litDot(canvas, g(34, 50), g(13), first, ink);
    litDot(canvas, g(66, 50), g(13), second, ink);
}

void plusFive(Canvas& canvas, Fonts& fonts, Vec2 centre, float size, Color ink) {
    // Starts at 78% of the square's edge and shrinks if the text would be wider than 95% of it.
    // The casts round down: a size of 84 asks for 65 within 79.
    const int px = fonts.fittingSize("+5", static_cast<int>(size * 0.78f),
                                     static_cast<int>(size * 0.95f), Weight::Bold);
    fonts.draw(canvas, "+5", centre, px, Weight::Bold, ink);
}

void buyDots(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    // The dot is amber whatever the ink, which colors the rim and the plus.
    litDot(canvas, g(50, 50), g(36), ui::kAmber, ink);
    canvas.fill(capsule(g(35, 50), g(65, 50), g(11)), ink);
    canvas.fill(capsule(g(50, 35), g(50, 65), g(11)), ink);
}

void chain(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    canvas.fill(capsule(g(24, 62), g(76, 38), g(12)), ink);
    canvas.fill(circle(g(24, 62), g(19)), ink);
    canvas.fill(circle(g(76, 38), g(19)), ink);
}

void star(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and turns 36 degrees a step, even corners on the outer radius and odd
        // ones on the inner. The centre is at 53 because a five-pointed star reaches 47 units up
        // but only about 38 down.
        const float a = -kPi / 2 + i * kPi / 5;
        const float r = i % 2 == 0 ? g(47) : g(20);
        corners.push_back(g(50, 53) + Vec2{std::cos(a), std::sin(a)} * r);
    }
    canvas.fill(inflated(polygon(corners), g(2)), ink);
}

void play(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    // The triangle spans 30 to 80, right of the middle, because its weight lies towards its left
    // edge.
    canvas.fill(inflated(polygon({g(30, 18), g(80, 50), g(30, 82)}), g(4)), ink);
}

void restart(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    // Sweeps 306 degrees clockwise from upper right to upper left, leaving the gap at the top for
    // the head.
    canvas.fill(arcArrow(g, 32, kPi * -0.35f, kPi * 1.35f, 11), ink);
}

void home(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    canvas.fill(inflated(polygon({g(50, 12), g(90, 48), g(10, 48)}), g(3)), ink);
    // The walls begin at 44, above the roof's lower edge at 48, so the two join without a seam.
    const Shape walls = roundedBox({g(22, 44).x, g(22, 44).y, g(78, 88).x, g(78, 88).y}, g(4));
    // The door runs past the foot of the walls, 92 against 88, so its rounded lower corners are
    // lost and the opening reaches the ground. Being subtracted, it shows whatever lies beneath
    // the icon.
    const Shape door = roundedBox({g(42, 60).x, g(42, 60).y, g(58, 92).x, g(58, 92).y}, g(3));
    canvas.fill(subtract(walls, door), ink);
}

void backArrow(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    // The shaft starts at 40, inside the head, whose base is at 46.
    canvas.fill(capsule(g(40, 50), g(82, 50), g(14)), ink);
    canvas.fill(inflated(polygon({g(14, 50), g(46, 22), g(46, 78)}), g(3)), ink);
}

void check(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    canvas.fill(capsule(g(20, 52), g(42, 74), g(14)), ink);
    canvas.fill(capsule(g(42, 74), g(82, 30), g(14)), ink);
}

void cross(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    canvas.fill(capsule(g(24, 24), g(76, 76), g(14)), ink);
    canvas.fill(capsule(g(76, 24), g(24, 76), g(14)), ink);
}

void trophy(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    // The box cuts the circle flat at 12 to make the brim; the bowl's lowest point is 22 + 36 =
    // 58, so the stem starting at 56 overlaps it.
    const Shape cup =
        intersect(circle(g(50, 22), g(36)),
                  roundedBox({g(14, 12).x, g(14, 12).y, g(86, 60).x, g(86, 60).y}, 0));
    canvas.fill(cup, ink);
    canvas.fill(outline(circle(g(20, 32), g(11)), g(6)), ink);
    canvas.fill(outline(circle(g(80, 32), g(11)), g(6)), ink);
    canvas.fill(capsule(g(50, 56), g(50, 74), g(10)), ink);
    canvas.fill(roundedBox({g(30, 74).x, g(30, 74).y, g(70, 88).x, g(70, 88).y}, g(3)), ink);
}

void gear(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    Shape wheel = circle(g(50, 50), g(30));
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        const Vec2 d{std::cos(a), std::sin(a)};
        // Teeth start at 28, inside the wheel's radius of 30, so they fuse with it.
        wheel = unite(wheel, capsule(g(50, 50) + d * g(28), g(50, 50) + d * g(40), g(16)));
    }
    canvas.fill(subtract(wheel, circle(g(50, 50), g(13))), ink);
}

void globe(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    const Shape ball = circle(g(50, 50), g(40));
    canvas.fill(outline(ball, g(8)), ink);
    // Trimming to the ball keeps the line ends from sticking out beyond the rim.
    canvas.fill(intersect(capsule(g(12, 50), g(88, 50), g(7)), ball), ink);
    canvas.fill(intersect(capsule(g(50, 10), g(50, 90), g(7)), ball), ink);
    // The corner radius is half the box's width, so top and bottom become half circles that pass
    // for curved meridians.
    const Shape meridians =
        outline(roundedBox({g(30, 10).x, g(30, 10).y, g(70, 90).x, g(70, 90).y}, g(20)), g(6));
    canvas.fill(intersect(meridians, ball), ink);
}

void pencil(Canvas& canvas, Vec2 centre, float size, Color ink) {
    const Grid g(centre, size);
    canvas.fill(capsule(g(30, 70), g(74, 26), g(18)), ink);
    // The tip's base is centred at (28, 72), on the shaft's diagonal and just under its lower end.
    canvas.fill(inflated(polygon({g(14, 86), g(20, 64), g(36, 80)}), g(2)), ink);
}

} // namespace icons
