#pragma once

#include "tools/assetgen/art/ButtonFrame.h"
#include "tools/assetgen/draw/Fonts.h"

#include <string>

// A two-frame button with its word in bold white, and an icon before the word when given.
Canvas wordButton(Fonts& fonts, int width, int frameHeight, Color face, const std::string& word,
                  const IconPainter& icon = {});

// The back button: an arrow, no word.
Canvas backButton();

// A top-bar button (time, moves or score): an icon at its left end and, right of it, a clear
// field for the number the round writes over it.
Canvas hudButton(const IconPainter& icon);

// The purchase panel's buy button: a clear field for the offer text written over it.
Canvas offerButton();
