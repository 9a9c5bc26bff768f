#pragma once

#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/Fonts.h"

// The 640 × 960 backdrop of every screen.
Canvas gameBackground();
// The 640 × 960 picture shown while the game loads (written as a JPEG).
Canvas splashPicture(Fonts& fonts);
// The home menu's title, hanging from y = 840 above the classic button.
Canvas titleLogo(Fonts& fonts);
// The desktop program's window icon.
Canvas windowIcon();
