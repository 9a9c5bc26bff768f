#include "tools/assetgen/art/Buttons.h"

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/Palette.h"

Canvas wordButton(Fonts& fonts, int width, int frameHeight, Color face, const std::string& word,
                  const IconPainter& icon) {
    return stackedButton(width, frameHeight, face, [&](Canvas& c, const Box& top, bool) {
        const float iconSize = icon ? top.height() * 0.5f : 0;
        const float iconRoom = icon ? iconSize + top.height() * 0.3f : 0;
        const int maxWidth = static_cast<int>(top.width() - 2 * iconRoom - 16);
        const int size =
            fonts.fittingSize(word, static_cast<int>(top.height() * 0.46f), maxWidth, Weight::Bold);
        shadowedText(fonts, c, word, top.centre(), size, Weight::Bold, ui::kWhite);
        if (icon) {
            const Vec2 at{top.x0 + top.height() * 0.22f + iconSize / 2, top.centre().y};
            icon(c, at + Vec2{0, 1.5f}, iconSize, ui::kShadow);
            icon(c, at, iconSize, ui::kWhite);
        }
    });
}

Canvas backButton() {
    // 88 × 68 frames: anchored at its left middle at x = 30 (35 on the settings screen), it
    // ends at x = 118 (123), clear of the 360-unit title centred on the screen.
    return stackedButton(88, 68, ui::kSlate, [](Canvas& c, const Box& top, bool) {
        icons::backArrow(c, top.centre() + Vec2{0, 1.5f}, 34, ui::kShadow);
        icons::backArrow(c, top.centre(), 34, ui::kWhite);
    });
}

Canvas hudButton(const IconPainter& icon) {
    // 312 × 80 frames. The time button ends at x = 320 and the score button starts there, both
    // from y = 860 up to 940; the time label (x 217) and the score label (x 525) both fall on
    // the middle of the field, about 205 units from each button's left end.
    return stackedButton(312, 80, ui::kHud, [&](Canvas& c, const Box& top, bool) {
        const Box well{top.x0 + 100, top.y0 + 8, top.x1 - 6, top.y1 - 8};
        c.fill(roundedBox(well, 14), ui::kField);
        c.fill(outline(roundedBox(well, 14), 1.2f), withAlpha(ui::kWhite, 0.12f));
        const Vec2 at{top.x0 + 50, top.centre().y};
        icon(c, at + Vec2{0, 1.5f}, 46, ui::kShadow);
        icon(c, at, 46, ui::kWhite);
    });
}

Canvas offerButton() {
    // 340 × 80 frames at (320, 240), above the done button at (320, 160); the offer text
    // ("5 for 5,000 dots", Arial 28, about 220 units wide) is written over the middle.
    return stackedButton(340, 80, ui::kAmber, [](Canvas& c, const Box& top, bool) {
        const Box well{top.x0 + 14, top.y0 + 10, top.x1 - 14, top.y1 - 10};
        c.fill(roundedBox(well, 16), withAlpha(darker(ui::kAmber, 0.55f), 0.75f));
        c.fill(outline(roundedBox(well, 16), 1.2f), withAlpha(ui::kWhite, 0.18f));
    });
}
