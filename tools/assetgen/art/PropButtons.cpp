/*
 * Builds button pictures holding two frames, released above pressed. Both public functions choose
 * a badge color, position and radius and hand them to propPicture, which has drawPropFrame paint
 * the same layout twice.
 */
#include "tools/assetgen/art/PropButtons.h"

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"

namespace {

// 120 × 72 frames. The buttons stand 124 units apart along y = 45; each count label is placed
// 22 to 37 units right of its button's centre (x 82 to 97 of the frame), on the field.
constexpr int kWidth = 120;
constexpr int kFrameHeight = 72;

// Paints from back to front: field, badge, icon. A pressed frame sits 3 lower with darker colors,
// so its middle is at 72 + 36 + 3 = 111.
void drawPropFrame(Canvas& c, float y0, bool pressed, Color badge, float badgeX, float radius,
                   const IconPainter& icon) {
    const float sink = pressed ? 3 : 0;
    const float cy = y0 + kFrameHeight / 2.0f + sink;
    // The field starts at the badge's centre, so the badge hides its left end. The radius of 21 is
    // half its height, which rounds the right end fully.
    const Shape field = roundedBox({badgeX, cy - 21, kWidth - 3.0f, cy + 21}, 21);
    c.fill(moved(field, {0, 2}), withAlpha(rgb(0, 0, 0), 0.3f), 4);
    c.fill(field, pressed ? darker(ui::kPanel, 0.3f) : ui::kPanel);
    c.fill(outline(field, 1.5f), ui::kPanelRim);

    const Color tone = pressed ? pressedFace(badge) : badge;
    const Vec2 centre{badgeX, cy};
    c.fill(circle(centre + Vec2{0, 2}, radius), withAlpha(rgb(0, 0, 0), 0.35f), 4);
    c.fill(circle(centre, radius),
           radialGradient(centre - Vec2{radius * 0.4f, radius * 0.5f}, radius * 1.7f,
                          lighter(tone, 0.25f), darker(tone, 0.12f)));
    c.fill(outline(circle(centre, radius - 1), 2), withAlpha(ui::kWhite, pressed ? 0.35f : 0.6f));
    // The icon's square, 1.25 radii wide, fits inside the badge even at its corners.
    icon(c, centre, radius * 1.25f, ui::kWhite);
}

Canvas propPicture(Color badge, float badgeX, float radius, const IconPainter& icon) {
    Canvas picture(kWidth, 2 * kFrameHeight);
    drawPropFrame(picture, 0, false, badge, badgeX, radius, icon);
    drawPropFrame(picture, kFrameHeight, true, badge, badgeX, radius, icon);
    return picture;
}

} // namespace

Canvas propButton(Color badge, const IconPainter& icon) {
    // The badge covers x 4 to 58, leaving the field clear from there to 117.
    return propPicture(badge, 31, 27, icon);
}

Canvas buyDotsButton() {
    // This badge ends at x = 50, which gives the label 8 more units.
    return propPicture(ui::kGreen, 27, 23, [](Canvas& c, Vec2 at, float size, Color ink) {
        icons::buyDots(c, at, size, ink);
    });
}
