#include "tools/assetgen/art/Dots.h"

#include "tools/assetgen/art/Palette.h"

namespace {

constexpr Vec2 kMiddle{kDotSize / 2.0f, kDotSize / 2.0f};
// One pixel of the 44 stays clear all round for the anti-aliased edge.
constexpr float kRadius = kDotSize / 2.0f - 1;

// The color-blind style's marks, one shape per color type, about 15 pixels across.
Shape dotMark(int type) {
    const float c = kMiddle.x;
    switch (type) {
    case 0:
        return polygon({{c, c - 8}, {c + 8, c + 6}, {c - 8, c + 6}});
    case 1:
        return unite(capsule({c - 7, c}, {c + 7, c}, 4), capsule({c, c - 7}, {c, c + 7}, 4));
    case 2:
        return outline(circle(kMiddle, 5.5f), 3.2f);
    case 3:
        return roundedBox(boxAround(kMiddle, 6, 6), 1.5f);
    default:
        return polygon({{c, c - 8.5f}, {c + 8.5f, c}, {c, c + 8.5f}, {c - 8.5f, c}});
    }
}

} // namespace

Canvas drawDot(int style, int type) {
    Canvas dot(kDotSize, kDotSize);
    const Color base = dotColor(style, type);
    const Shape body = circle(kMiddle, kRadius);
    // Lit from the upper left, a little darker towards the lower right edge.
    dot.fill(body,
             radialGradient(kMiddle - Vec2{7, 8}, 34, lighter(base, 0.22f), darker(base, 0.14f)));
    dot.fill(outline(circle(kMiddle, kRadius - 0.75f), 1.5f),
             withAlpha(darker(base, 0.35f), 0.55f));
    dot.fill(circle(kMiddle - Vec2{7, 8}, 5), withAlpha(ui::kWhite, 0.28f), 7);
    if (style == 3) {
        const Color ink =
            brightness(base) > 0.6f ? withAlpha(ui::kInkDark, 0.85f) : withAlpha(ui::kWhite, 0.95f);
        dot.fill(dotMark(type), ink);
    }
    return dot;
}

Canvas drawConnection(int style, int type) {
    // 32 wide and 14 high: a 10-unit bar between two transparent rows above and below, so that
    // the board's linear filtering smooths the long edges. The bar runs past both ends, so the
    // whole content width is the bar's length.
    Canvas bar(32, 14);
    const Color base = dotColor(style, type);
    bar.fill(roundedBox({-4, 2, 36, 12}, 0),
             verticalGradient(2, lighter(base, 0.12f), 12, darker(base, 0.1f)));
    return bar;
}

Canvas drawSelectedRing(int type) {
    // 64 across: at 0.75 the light band lies on the dot's own rim and just beyond it; at the
    // full 1.4 of style 0's pulse it stands well clear of the dot.
    Canvas ring(64, 64);
    const Vec2 c{32, 32};
    ring.fill(outline(circle(c, 28.3f), 7.5f), withAlpha(ui::kInkDark, 0.45f));
    ring.fill(outline(circle(c, 28.3f), 4.6f), ringColor(type));
    ring.fill(outline(circle(c, 29.2f), 1.2f), withAlpha(ui::kWhite, 0.7f));
    return ring;
}
