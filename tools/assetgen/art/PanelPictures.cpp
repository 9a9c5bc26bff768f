#include "tools/assetgen/art/PanelPictures.h"

#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/Palette.h"

#include <algorithm>

void drawPanel(Canvas& canvas, const Box& box, float radius, Color fill) {
    const Shape shape = roundedBox(box, radius);
    canvas.fill(shape, verticalGradient(box.y0, lighter(fill, 0.06f), box.y1, darker(fill, 0.1f)));
    canvas.fill(outline(inflated(shape, -1), 2), ui::kPanelRim);
}

Canvas captionBox(Fonts& fonts, const std::string& word) {
    // 168 × 84, left end at x = 123 ("This round") or 352 ("Best"), middle at y = 700: the
    // number the panel writes at (208, 685) or (435, 685) falls on the middle of the field.
    Canvas box(168, 84);
    drawPanel(box, {2, 2, 166, 82}, 16, ui::kPanel);
    const int size = fonts.fittingSize(word, 20, 150, Weight::Bold);
    shadowedText(fonts, box, word, {84, 20}, size, Weight::Bold, rgb(200, 208, 255));
    const Shape well = roundedBox({12, 34, 156, 74}, 12);
    box.fill(well, ui::kField);
    return box;
}

Canvas scoreListPanel() {
    // 440 × 312. Stretched by 1.25 (end panel, top at y = 579) it reaches y = 189, leaving as
    // much room below the seventh row (y 225) as above the first (543); by 1.5 (high scores,
    // top at 709) it reaches 241, below the eighth row at 281. Names start at x = 142 and scores
    // end at 490 or 499, inside its 100 to 540. Only a small corner radius, so that the corners
    // still look round when stretched.
    Canvas panel(440, 312);
    drawPanel(panel, {2, 2, 438, 310}, 14, ui::kPanel);
    return panel;
}

Canvas propDescription(Fonts& fonts, const std::string& name, const std::string& line1,
                       const std::string& line2, Color badge, const IconPainter& icon) {
    // 480 × 360 centred at (320, 540): between the balance line at y = 810 and the buy button,
    // whose top is at about 280.
    Canvas picture(480, 360);
    drawPanel(picture, {2, 2, 478, 358}, 26, ui::kPanel);
    const int nameSize = fonts.fittingSize(name, 38, 440, Weight::Bold);
    shadowedText(fonts, picture, name, {240, 48}, nameSize, Weight::Bold, ui::kWhite);

    const Vec2 centre{240, 160};
    picture.fill(circle(centre + Vec2{0, 4}, 66), withAlpha(rgb(0, 0, 0), 0.4f), 8);
    picture.fill(circle(centre, 66), radialGradient(centre - Vec2{26, 32}, 110,
                                                    lighter(badge, 0.25f), darker(badge, 0.12f)));
    picture.fill(outline(circle(centre, 65), 3), withAlpha(ui::kWhite, 0.6f));
    icon(picture, centre, 84, ui::kWhite);

    const int textSize = std::min(fonts.fittingSize(line1, 27, 440, Weight::Regular),
                                  fonts.fittingSize(line2, 27, 440, Weight::Regular));
    shadowedText(fonts, picture, line1, {240, 274}, textSize, Weight::Regular, rgb(220, 226, 255));
    shadowedText(fonts, picture, line2, {240, 312}, textSize, Weight::Regular, rgb(220, 226, 255));
    return picture;
}

Canvas notEnoughDots(Fonts& fonts) {
    // 440 × 300 centred at (320, 490): from y = 640 down to 340. Its two buttons (centred at
    // y = 395, 64 high) sit on its lower part, from 213 to 277 in the picture, left empty.
    Canvas dialog(440, 300);
    drawPanel(dialog, {2, 2, 438, 298}, 26, rgb(30, 34, 70));
    shadowedText(fonts, dialog, "Not enough dots!", {220, 42}, 36, Weight::Bold, ui::kWhite);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{220.0f + (i - 1) * 40.0f, 92};
        dialog.fill(outline(circle(at, 12), 3), withAlpha(ui::kWhite, 0.45f));
    }
    const char* lines[] = {"Play more rounds to earn dots,", "or get more right now."};
    for (int i = 0; i < 2; ++i) {
        shadowedText(fonts, dialog, lines[i], {220, 134.0f + 32 * i}, 25, Weight::Regular,
                     rgb(220, 226, 255));
    }
    return dialog;
}
