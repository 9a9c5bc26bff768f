#pragma once

#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/Fonts.h"

#include <string>

// White (or tinted) lettering with a soft shadow below it, as every word on the buttons and
// headings is written.
void shadowedText(Fonts& fonts, Canvas& canvas, const std::string& text, Vec2 anchor, int size,
                  Weight weight, Color color, Align align = Align::Centre);

// A heading alone on a transparent picture of the given size, its size shrunk to fit.
Canvas headingPicture(Fonts& fonts, const std::string& text, int width, int height, int size,
                      Color color);

// A screen title over a row of five dots in the first style's colors.
Canvas titlePicture(Fonts& fonts, const std::string& text);
