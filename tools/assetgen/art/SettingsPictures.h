#pragma once

#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/Fonts.h"

// The sound and vibration switch: two frames stacked, on above off.
Canvas toggleButton(Fonts& fonts);
// The button of a color style (0 to 3): that style's five dots in a row.
Canvas colorModeButton(int style);
// The tick beside the chosen color style.
Canvas selectedMark();
// The frame round the nickname field.
Canvas nicknameFrame();
