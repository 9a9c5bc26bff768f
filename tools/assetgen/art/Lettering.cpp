/*
 * Writes words with a shadow, either onto a caller's canvas or as new pictures returned by value.
 * The two picture functions first ask Fonts for a size that fits, then leave the drawing to
 * shadowedText.
 */
#include "tools/assetgen/art/Lettering.h"

#include "tools/assetgen/art/Palette.h"

#include <algorithm>

void shadowedText(Fonts& fonts, Canvas& canvas, const std::string& text, Vec2 anchor, int size,
                  Weight weight, Color color, Align align) {
    // The shadow falls further under larger letters, but by at least 1: size 36 drops it by 2. It
    // must be drawn first to lie beneath.
    const float drop = std::max(1.0f, size / 18.0f);
    fonts.draw(canvas, text, anchor + Vec2{0, drop}, size, weight, ui::kShadow, align);
    fonts.draw(canvas, text, anchor, size, weight, color, align);
}

Canvas headingPicture(Fonts& fonts, const std::string& text, int width, int height, int size,
                      Color color) {
    Canvas picture(width, height);
    // Keeps 4 units free at either side.
    const int fitted = fonts.fittingSize(text, size, width - 8, Weight::Bold);
    shadowedText(fonts, picture, text, {width / 2.0f, height / 2.0f}, fitted, Weight::Bold, color);
    return picture;
}

Canvas titlePicture(Fonts& fonts, const std::string& text) {
    // 360 × 72: the title hangs from y = 920 between the back button (x 30 to 118) and its
    // mirror image on the right.
    Canvas title(360, 72);
    const int size = fonts.fittingSize(text, 46, 352, Weight::Bold);
    shadowedText(fonts, title, text, {180, 28}, size, Weight::Bold, ui::kWhite);
    for (int i = 0; i < 5; ++i) {
        // Dot 2 sits on the middle line, so the centres run from 144 to 216.
        title.fill(circle({180.0f + (i - 2) * 18.0f, 63}, 4.5f), dotColor(0, i));
    }
    return title;
}
