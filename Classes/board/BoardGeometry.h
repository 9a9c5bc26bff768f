#pragma once

#include "Classes/app/DesignSize.h"

// The board's grid in design units of the 640 × 960 screen. Row 0 is the bottom row, column 0 the
// left column; slot i of the first board is row i / 6, column i mod 6.
namespace BoardGeometry {

inline constexpr int kRows = 6;
inline constexpr int kColumns = 6;
inline constexpr int kDotCount = kRows * kColumns;

// The touch area; its edges are inside it. It reaches 22 units beyond the first row and column of
// cell centres and 38 beyond the last ones.
inline constexpr float kLeftX = 57;
inline constexpr float kRightX = 597;
inline constexpr float kBottomY = 230;
inline constexpr float kTopY = 770;

// The cell spacing is made of a dot (44) and the gap after it (52).
inline constexpr float kDotSize = 44;
inline constexpr float kGap = 52;
inline constexpr float kSpacing = kDotSize + kGap;

constexpr float cellX(int column) {
    return kLeftX + kSpacing * float(column) + kDotSize / 2;
}
constexpr float cellY(int row) {
    return kBottomY + kSpacing * float(row) + kDotSize / 2;
}

// Reshuffled dots drop in from one screen height above their cells.
inline constexpr float kScreenHeight = float(kDesignSize.height);

// Children of the board: segments under the dots, reward labels above everything.
inline constexpr int kSegmentZOrder = 1;
inline constexpr int kDotZOrder = 2;
inline constexpr int kLabelZOrder = 4;
// A segment carries the tag of the dot where it starts plus this, so it never meets a dot's tag.
inline constexpr int kSegmentTagOffset = kDotCount;

} // namespace BoardGeometry
