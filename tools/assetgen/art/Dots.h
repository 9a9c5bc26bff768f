#pragma once

#include "tools/assetgen/draw/Canvas.h"

// Dots are 44 units across: the board's spacing of 96 is a 44-unit dot and a 52-unit gap, and
// its touch area reaches 22 units (half a dot) past each side.
inline constexpr int kDotSize = 44;

// The dot of a color style and color type (style 3 with its color-blind mark).
Canvas drawDot(int style, int type);
// The chain segment of a dot color: a bar across the whole width, stretched by the board.
Canvas drawConnection(int style, int type);
// The ring shown over a selected dot of any style (at 0.75 while a tool is armed).
Canvas drawSelectedRing(int type);
