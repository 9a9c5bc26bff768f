#pragma once

#include "tests/game/board/BoardFixture.h"

namespace board_testing {

// The board most tests play on (top row first). Rows 0 and 1 start with a 2 × 4 block of colour
// 0; rows 2 and 3 start with a square of colour 2; the two bottom dots of column 5 are colour 3.
inline const ColorMap kPlayground = {
    "343434", //
    "434343", //
    "221343", //
    "221434", //
    "000043", //
    "000013", //
};

// Column 0 is one colour from bottom to top; no other two neighbours share a colour.
inline const ColorMap kOneColumn = {
    "123412", //
    "134123", //
    "141234", //
    "132341", //
    "123412", //
    "134123", //
};

} // namespace board_testing
