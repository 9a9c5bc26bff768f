#pragma once

#include "tools/assetgen/art/ButtonFrame.h"
#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/Fonts.h"

#include <string>

// The rounded, dark, rimmed box every panel of the game is drawn as.
void drawPanel(Canvas& canvas, const Box& box, float radius, Color fill);

// A caption box of the end panel ("This round", "Best"): the word at the top and a clear field
// below it for the number the panel writes there.
Canvas captionBox(Fonts& fonts, const std::string& word);

// The list panel behind the top scores, stretched by 1.25 on the end panel and by 1.5 on the
// high-score screen.
Canvas scoreListPanel();

// A purchase panel picture: the prop's badge and name, and what it does in two short lines.
Canvas propDescription(Fonts& fonts, const std::string& name, const std::string& line1,
                       const std::string& line2, Color badge, const IconPainter& icon);

// The not-enough-dots message: a dialog box whose lower part holds its two buttons.
Canvas notEnoughDots(Fonts& fonts);
