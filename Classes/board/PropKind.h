#pragma once

// The six props, by the int that the board reports a spent prop with, the purchase panel is
// opened for and reports a purchase by, and that picks the prop's count in the database.
namespace PropKind {

inline constexpr int kEliminateOneColor = 0;
inline constexpr int kEliminateOneDot = 1;
inline constexpr int kStopTime = 2;
inline constexpr int kRefresh = 3;
inline constexpr int kRefreshToTwoColors = 4;
inline constexpr int kMoveAdd = 5;

} // namespace PropKind
