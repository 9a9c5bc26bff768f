#pragma once

#include "tools/assetgen/draw/Colour.h"

// The dot colour of a colour style (0 to 3) and colour type (0 to 4); other values give style 0
// or type 0, as the board does.
Colour dotColour(int style, int type);

// The light rim of the selected-state ring of a colour type, shared by every style.
Colour ringColour(int type);

// The colours of the screens around the board.
namespace ui {
inline constexpr Colour white = rgb(255, 255, 255);
inline constexpr Colour shadow = rgb(8, 10, 24, 0.45f);
inline constexpr Colour nightTop = rgb(44, 50, 92);
inline constexpr Colour nightBottom = rgb(16, 18, 38);
inline constexpr Colour panel = rgb(20, 24, 52, 0.82f);
inline constexpr Colour panelRim = rgb(170, 185, 255, 0.45f);
inline constexpr Colour field = rgb(6, 8, 24, 0.55f);
inline constexpr Colour hud = rgb(54, 66, 128);
inline constexpr Colour slate = rgb(70, 80, 128);
inline constexpr Colour blue = rgb(44, 118, 222);
inline constexpr Colour green = rgb(30, 156, 98);
inline constexpr Colour orange = rgb(232, 102, 52);
inline constexpr Colour purple = rgb(128, 78, 178);
inline constexpr Colour amber = rgb(236, 164, 32);
inline constexpr Colour grey = rgb(104, 110, 138);
inline constexpr Colour inkDark = rgb(26, 24, 50);
} // namespace ui
