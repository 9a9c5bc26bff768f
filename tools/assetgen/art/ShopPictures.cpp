#include "tools/assetgen/art/ShopPictures.h"

#include "tools/assetgen/art/ButtonFrame.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PanelPictures.h"

namespace {

// 420 × 340. The sale buttons (110 × 84) stand with their lower left corners at x = 28, 158 and
// 282, y = 30; the close button (40 × 40) at (360, 280), all in the panel's own units with y
// growing upwards.
constexpr int kPanelWidth = 420;
constexpr int kPanelHeight = 340;
constexpr float kSaleLeft[] = {28, 158, 282};

// A heap of dots in the first style's colors above each sale button: a bigger heap, a bigger
// pack.
void dotHeap(Canvas& c, Vec2 base, int rows) {
    int type = 0;
    for (int row = 0; row < rows; ++row) {
        const int count = rows - row;
        for (int i = 0; i < count; ++i) {
            const Vec2 at{base.x + (i - (count - 1) / 2.0f) * 22, base.y - row * 19.0f};
            c.fill(circle(at, 10), dotColor(0, type++ % 5));
            c.fill(outline(circle(at, 10), 1.5f), withAlpha(rgb(0, 0, 0), 0.3f));
        }
    }
}

} // namespace

Canvas shopPanel(Fonts& fonts) {
    Canvas panel(kPanelWidth, kPanelHeight);
    drawPanel(panel, {2, 2, kPanelWidth - 2.0f, kPanelHeight - 2.0f}, 26, rgb(30, 34, 70));
    shadowedText(fonts, panel, "Shop", {kPanelWidth / 2.0f, 40}, 36, Weight::Bold, ui::kWhite);
    shadowedText(fonts, panel, "Dot packs", {kPanelWidth / 2.0f, 82}, 22, Weight::Regular,
                 rgb(200, 208, 255));
    const float buttonTop = kPanelHeight - 30 - 84;
    for (int i = 0; i < 3; ++i) {
        dotHeap(panel, {kSaleLeft[i] + 55, buttonTop - 18}, i + 2);
    }
    return panel;
}

Canvas shopBuyButton(Fonts& fonts, bool pressed) {
    Canvas button(110, 84);
    drawButtonFrame(button, {0, 0, 110, 84}, ui::kAmber, pressed,
                    [&](Canvas& c, const Box& top, bool) {
                        shadowedText(fonts, c, "Buy", top.centre(), 30, Weight::Bold, ui::kWhite);
                    });
    return button;
}

Canvas shopCloseButton() {
    Canvas button(40, 40);
    const Vec2 c{20, 20};
    button.fill(circle(c + Vec2{0, 1.5f}, 18), withAlpha(rgb(0, 0, 0), 0.4f), 3);
    button.fill(circle(c, 18), ui::kOrange);
    button.fill(outline(circle(c, 17), 2), withAlpha(ui::kWhite, 0.7f));
    icons::cross(button, c, 20, ui::kWhite);
    return button;
}
