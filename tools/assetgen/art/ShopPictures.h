#pragma once

#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/Fonts.h"

// The shop panel, its three sale buttons standing on its lower edge and its close button in
// the upper right corner.
Canvas shopPanel(Fonts& fonts);
// A sale button, one single frame: normal or pressed.
Canvas shopBuyButton(Fonts& fonts, bool pressed);
Canvas shopCloseButton();
