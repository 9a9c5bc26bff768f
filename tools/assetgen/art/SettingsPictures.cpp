/*
 * Draws the controls of the settings screen, each returned as a new canvas. The switch stacks its
 * two states itself, while the color style button leaves its frames to stackedButton and supplies
 * just the dots on them.
 */
#include "tools/assetgen/art/SettingsPictures.h"

#include "tools/assetgen/art/ButtonFrame.h"
#include "tools/assetgen/art/Dots.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/Palette.h"

#include <vector>

namespace {

void drawToggle(Fonts& fonts, Canvas& c, float y0, bool on) {
    // 120 × 56 frames centred at y = 150, below the 36-unit labels centred at y = 217.
    const Box track{6, y0 + 8, 114, y0 + 48};
    // A radius of half the track's height gives fully rounded ends.
    const Shape shape = roundedBox(track, 20);
    const Color tone = on ? ui::kGreen : ui::kGrey;
    c.fill(moved(shape, {0, 2}), withAlpha(rgb(0, 0, 0), 0.35f), 4);
    // Darker at the top and lighter below, the reverse of a raised face, so the track looks
    // hollow.
    c.fill(shape, verticalGradient(track.y0, darker(tone, 0.15f), track.y1, lighter(tone, 0.1f)));
    c.fill(outline(shape, 1.5f), withAlpha(ui::kWhite, 0.25f));
    // The two knob positions mirror each other about x = 60, with 5 units between knob and track
    // end: 92 + 17 = 109 against 114. The word goes in the half the knob leaves free, at 44 or 76.
    const Vec2 knob{on ? 92.0f : 28.0f, track.centre().y};
    c.fill(circle(knob + Vec2{0, 2}, 17), withAlpha(rgb(0, 0, 0), 0.35f), 3);
    c.fill(circle(knob, 17), radialGradient(knob - Vec2{6, 7}, 26, ui::kWhite, rgb(214, 218, 232)));
    shadowedText(fonts, c, on ? "ON" : "OFF", {on ? 44.0f : 76.0f, track.centre().y}, 19,
                 Weight::Bold, ui::kWhite);
}

} // namespace

Canvas toggleButton(Fonts& fonts) {
    Canvas picture(120, 112);
    drawToggle(fonts, picture, 0, true);
    drawToggle(fonts, picture, 56, false);
    return picture;
}

Canvas colorModeButton(int style) {
    // 460 × 72 frames hanging from y = 612, 512, 412 and 312: they end at x = 550, left of the
    // chosen-style tick at x = 590, whose heights (580, 477, 374, 271) fall on their middles.
    std::vector<Canvas> dots;
    // The dots are made once, ahead of the frames. The callback below holds them by reference, so
    // it may run only while this function does.
    for (int type = 0; type < 5; ++type) {
        dots.push_back(drawDot(style, type));
    }
    return stackedButton(460, 72, ui::kSlate, [&](Canvas& c, const Box& top, bool) {
        for (int i = 0; i < 5; ++i) {
            // Measured from the face's own centre, so the row follows the face wherever
            // stackedButton puts it; offsets run from -140 to 140.
            const Vec2 at = top.centre() + Vec2{(i - 2) * 70.0f, 0};
            // A picture is placed by its upper left corner, hence the half dot taken off.
            c.draw(dots[i], at.x - kDotSize / 2.0f, at.y - kDotSize / 2.0f);
        }
    });
}

Canvas selectedMark() {
    Canvas mark(44, 44);
    const Vec2 c{22, 22};
    // The shadow goes down first, slightly lower, so that it shows under the disc.
    mark.fill(circle(c + Vec2{0, 1.5f}, 19), withAlpha(rgb(0, 0, 0), 0.4f), 3);
    mark.fill(circle(c, 19), radialGradient(c - Vec2{6, 7}, 28, lighter(ui::kGreen, 0.25f),
                                            darker(ui::kGreen, 0.1f)));
    mark.fill(outline(circle(c, 18), 2), withAlpha(ui::kWhite, 0.7f));
    icons::check(mark, c, 26, ui::kWhite);
    return mark;
}

Canvas nicknameFrame() {
    // 360 × 64 hanging from y = 749: the nickname (Arial 40) is centred on it at y = 717.
    Canvas frame(360, 64);
    const Shape box = roundedBox({3, 3, 357, 61}, 18);
    frame.fill(box, ui::kField);
    frame.fill(outline(box, 2), ui::kPanelRim);
    // Fainter than the lettering and near the right end, covering about x 317 to 343, away from
    // the centred name.
    icons::pencil(frame, {330, 32}, 26, withAlpha(ui::kWhite, 0.55f));
    return frame;
}
