#pragma once

#include "tools/assetgen/draw/Color.h"

// The dot color of a color style (0 to 3) and color type (0 to 4); other values give style 0
// or type 0, as the board does.
Color dotColor(int style, int type);

// The light rim of the selected-state ring of a color type, shared by every style.
Color ringColor(int type);

// The colors of the screens around the board.
namespace ui {
inline constexpr Color kWhite = rgb(255, 255, 255);
inline constexpr Color kShadow = rgb(8, 10, 24, 0.45f);
inline constexpr Color kNightTop = rgb(44, 50, 92);
inline constexpr Color kNightBottom = rgb(16, 18, 38);
inline constexpr Color kPanel = rgb(20, 24, 52, 0.82f);
inline constexpr Color kPanelRim = rgb(170, 185, 255, 0.45f);
inline constexpr Color kField = rgb(6, 8, 24, 0.55f);
inline constexpr Color kHud = rgb(54, 66, 128);
inline constexpr Color kSlate = rgb(70, 80, 128);
inline constexpr Color kBlue = rgb(44, 118, 222);
inline constexpr Color kGreen = rgb(30, 156, 98);
inline constexpr Color kOrange = rgb(232, 102, 52);
inline constexpr Color kPurple = rgb(128, 78, 178);
inline constexpr Color kAmber = rgb(236, 164, 32);
inline constexpr Color kGrey = rgb(104, 110, 138);
inline constexpr Color kInkDark = rgb(26, 24, 50);
} // namespace ui
