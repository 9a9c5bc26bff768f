/*
 * Looks up picture names by style and colour type. The two arguments are treated differently: an
 * unknown style falls back to the first row, while an unknown colour gives null, which callers
 * must be ready for.
 */
#include "Classes/board/DotImages.h"

namespace {

constexpr int kStyles = 4;
constexpr int kColors = 5;

// Rows are styles and columns are colours, both from 0 while the file names count from 1: style 2
// with colour 4 is "ic_dot3_5.png". These names also stand in GameResources::preloadTextures, and
// one missing there is not loaded ahead.
constexpr const char* kDots[kStyles][kColors] = {
    {"ic_dot_1.png", "ic_dot_2.png", "ic_dot_3.png", "ic_dot_4.png", "ic_dot_5.png"},
    {"ic_dot2_1.png", "ic_dot2_2.png", "ic_dot2_3.png", "ic_dot2_4.png", "ic_dot2_5.png"},
    {"ic_dot3_1.png", "ic_dot3_2.png", "ic_dot3_3.png", "ic_dot3_4.png", "ic_dot3_5.png"},
    {"ic_dot4_1.png", "ic_dot4_2.png", "ic_dot4_3.png", "ic_dot4_4.png", "ic_dot4_5.png"},
};

constexpr const char* kConnections[kStyles][kColors] = {
    {"ic_dot_1_connection.png", "ic_dot_2_connection.png", "ic_dot_3_connection.png",
     "ic_dot_4_connection.png", "ic_dot_5_connection.png"},
    {"ic_dot2_1_connection.png", "ic_dot2_2_connection.png", "ic_dot2_3_connection.png",
     "ic_dot2_4_connection.png", "ic_dot2_5_connection.png"},
    {"ic_dot3_1_connection.png", "ic_dot3_2_connection.png", "ic_dot3_3_connection.png",
     "ic_dot3_4_connection.png", "ic_dot3_5_connection.png"},
    {"ic_dot4_1_connection.png", "ic_dot4_2_connection.png", "ic_dot4_3_connection.png",
     "ic_dot4_4_connection.png", "ic_dot4_5_connection.png"},
};

constexpr const char* kSelected[kColors] = {"ic_dot_1_selected.png", "ic_dot_2_selected.png",
                                            "ic_dot_3_selected.png", "ic_dot_4_selected.png",
                                            "ic_dot_5_selected.png"};

int drawnStyle(int style) {
    // Style 7, for example, becomes 0, so the result is a valid row index.
    return style >= 0 && style < kStyles ? style : 0;
}

bool isColor(int colorType) {
    return colorType >= 0 && colorType < kColors;
}

} // namespace

namespace DotImages {

const char* dotImage(int style, int colorType) {
    // The colour is checked before the table is indexed, since the column has no fallback.
    return isColor(colorType) ? kDots[drawnStyle(style)][colorType] : nullptr;
}

const char* connectionImage(int style, int colorType) {
    return isColor(colorType) ? kConnections[drawnStyle(style)][colorType] : nullptr;
}

const char* selectedImage(int colorType) {
    return isColor(colorType) ? kSelected[colorType] : nullptr;
}

} // namespace DotImages
