#pragma once

// What the board does with a touch: draw chains, or wait for the tap of an armed tool. These are
// the ints of GameAreaLayer::getStatus and setStatus.
namespace BoardStatus {

inline constexpr int kNormalPlay = 0;
inline constexpr int kSingleDotToolArmed = 1;
inline constexpr int kColorToolArmed = 2;

} // namespace BoardStatus
