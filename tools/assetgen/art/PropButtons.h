#pragma once

#include "tools/assetgen/art/ButtonFrame.h"

// A prop button: a round colored badge with the prop's icon at the left, and on its right a
// clear field where the round writes the count.
Canvas propButton(Color badge, const IconPainter& icon);

// The buy-dots button: the same with a smaller badge, as its label "buy" is wider than a count.
Canvas buyDotsButton();
