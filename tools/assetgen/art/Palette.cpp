#include "tools/assetgen/art/Palette.h"

#include <array>

namespace {

// Each style follows the colors of its floating reward labels, so the points match the chain.
// Style 1 keeps its blue, red and yellow; its two greens (types 2 and 3) are pulled apart into a
// lime and a sea green. Style 3 is the color-blind style: its five dots climb in even steps of
// lightness, also as a deuteranope sees them (purple darkest, then red, green, orange, and the
// pale lavender lightest). Its purple and red, alike in lightness as labels, are darkened apart,
// and its green is turned towards sea green so that it stays apart from the red when red and
// green look alike; each of its dots also carries a mark.
constexpr std::array<std::array<Color, 5>, 4> kPalettes{{
    {rgb(110, 190, 255), rgb(255, 93, 67), rgb(41, 234, 140), rgb(170, 92, 185), rgb(235, 220, 0)},
    {rgb(1, 97, 177), rgb(255, 18, 0), rgb(126, 196, 0), rgb(0, 160, 112), rgb(240, 193, 1)},
    {rgb(254, 210, 36), rgb(14, 195, 0), rgb(255, 21, 255), rgb(255, 0, 0), rgb(255, 131, 0)},
    {rgb(242, 152, 40), rgb(80, 40, 145), rgb(190, 35, 50), rgb(40, 172, 130), rgb(212, 220, 255)},
}};

int clampIndex(int value, int count) {
    return value >= 0 && value < count ? value : 0;
}

} // namespace

Color dotColor(int style, int type) {
    return kPalettes[clampIndex(style, 4)][clampIndex(type, 5)];
}

Color ringColor(int type) {
    return lighter(dotColor(0, type), 0.6f);
}
