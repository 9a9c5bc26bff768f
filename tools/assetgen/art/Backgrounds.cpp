/*
 * Paints the screen-sized pictures, the title and the window icon by filling shapes on a Canvas in
 * order, back to front. The splash picture starts from the finished game backdrop and adds emblem
 * and text, while the logo puts the same emblem on a smaller canvas of its own. All dot colors
 * here are those of style 0.
 */
#include "tools/assetgen/art/Backgrounds.h"

#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/Palette.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 960;

// Five linked dots of the first style, the game's emblem, centred on `centre`.
void emblemChain(Canvas& c, Vec2 centre, float spacing, float radius) {
    // Two spacings left of the centre, so the third dot sits on it: centre 320 and spacing 92 give
    // x = 136, 228, 320, 412 and 504.
    const float left = centre.x - 2 * spacing;
    // Links go down before the dots, which then cover their ends; each takes the even mix of its
    // two neighbours' colors.
    for (int i = 0; i < 4; ++i) {
        const Vec2 a{left + i * spacing, centre.y};
        c.fill(capsule(a, a + Vec2{spacing, 0}, radius * 0.45f),
               mix(dotColor(0, i), dotColor(0, i + 1), 0.5f));
    }
    for (int i = 0; i < 5; ++i) {
        const Vec2 at{left + i * spacing, centre.y};
        const Color base = dotColor(0, i);
        c.fill(circle(at + Vec2{0, radius * 0.12f}, radius), withAlpha(rgb(0, 0, 0), 0.35f),
               radius * 0.3f);
        c.fill(circle(at, radius),
               radialGradient(at - Vec2{radius * 0.3f, radius * 0.36f}, radius * 1.55f,
                              lighter(base, 0.22f), darker(base, 0.14f)));
    }
}

} // namespace

Canvas gameBackground() {
    Canvas bg(kScreenWidth, kScreenHeight);
    const Box screen{0, 0, kScreenWidth, kScreenHeight};
    // Grown by 2 so that the box's smoothed edge falls outside the canvas and leaves the border
    // pixels fully covered.
    bg.fill(roundedBox(screen.grown(2), 0),
            verticalGradient(0, ui::kNightTop, kScreenHeight, ui::kNightBottom));
    // A few large, faint glows in the dot colors, kept to the edges so the board stays calm.
    const struct {
        Vec2 centre;
        float radius;
        int type;
    } glows[] = {{{40, 120}, 170, 0},
                 {{620, 330}, 150, 3},
                 {{20, 720}, 140, 2},
                 {{600, 900}, 180, 1},
                 {{330, 990}, 160, 4}};
    for (const auto& g : glows) {
        bg.fill(circle(g.centre, g.radius * 0.4f), withAlpha(dotColor(0, g.type), 0.10f),
                g.radius * 1.2f);
    }
    // A fine grid of faint points gives the backdrop some grain.
    for (int y = 16; y < kScreenHeight; y += 32) {
        for (int x = 16; x < kScreenWidth; x += 32) {
            bg.fill(circle({static_cast<float>(x), static_cast<float>(y)}, 1.3f),
                    withAlpha(ui::kWhite, 0.045f));
        }
    }
    return bg;
}

Canvas splashPicture(Fonts& fonts) {
    Canvas splash = gameBackground();
    emblemChain(splash, {320, 380}, 92, 30);
    shadowedText(fonts, splash, "Hue Chain", {320, 500}, 96, Weight::Bold, ui::kWhite);
    shadowedText(fonts, splash, "Link the dots", {320, 575}, 32, Weight::Regular,
                 rgb(200, 208, 255));
    shadowedText(fonts, splash, "Loading...", {320, 860}, 26, Weight::Regular, rgb(160, 168, 210));
    return splash;
}

Canvas titleLogo(Fonts& fonts) {
    // 520 × 250: from y = 840 down to 590, above the classic button's top at about 531.
    Canvas logo(520, 250);
    emblemChain(logo, {260, 52}, 84, 26);
    // Fitted to a width of 500, which leaves 10 units on either side of the 520-wide canvas.
    const int size = fonts.fittingSize("Hue Chain", 100, 500, Weight::Bold);
    shadowedText(fonts, logo, "Hue Chain", {260, 156}, size, Weight::Bold, ui::kWhite);
    shadowedText(fonts, logo, "Link the dots", {260, 226}, 30, Weight::Regular, rgb(200, 208, 255));
    return logo;
}

Canvas windowIcon() {
    Canvas icon(256, 256);
    const Shape tile = roundedBox({8, 8, 248, 248}, 52);
    icon.fill(tile, verticalGradient(8, ui::kNightTop, 248, ui::kNightBottom));
    icon.fill(outline(inflated(tile, -2), 3), withAlpha(ui::kWhite, 0.18f));
    // Four dots closed into a loop: the game's bonus move.
    const Vec2 corners[] = {{80, 80}, {176, 80}, {176, 176}, {80, 176}};
    const int types[] = {0, 1, 4, 2};
    for (int i = 0; i < 4; ++i) {
        // The remainder leads the last corner back to the first (3 to 0), closing the loop; the
        // dots are drawn afterwards, over the joints.
        icon.fill(capsule(corners[i], corners[(i + 1) % 4], 16), withAlpha(ui::kWhite, 0.85f));
    }
    for (int i = 0; i < 4; ++i) {
        const Color base = dotColor(0, types[i]);
        icon.fill(circle(corners[i], 38),
                  radialGradient(corners[i] - Vec2{12, 14}, 60, lighter(base, 0.22f),
                                 darker(base, 0.14f)));
    }
    return icon;
}
