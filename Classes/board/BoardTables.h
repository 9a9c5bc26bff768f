#pragma once

#include "engine/base/Color.h"

#include <optional>

// What a removal is worth, how its reward label is coloured, and which note each chain length
// plays.
namespace BoardTables {

// Earned on top when a chain has as many segments as dots (it closed one loop).
inline constexpr int kLoopBonus = 10;

// The base points of removing `count` dots: 0, 1, 2, 3, 6, 9, 13, 15, 17, then 19 for nine or more.
int pointsForDots(int count);

// The reward label's colour for the board's style and the colour type of the dot it stands on;
// nothing for a style outside 0 to 3 (the label keeps its own colour).
std::optional<engine::Color3B> rewardLabelColor(int style, int colorType);

// The note of a chain of `count` dots: "audio/ic_dot_1.mp3" up to "audio/ic_dot_9.mp3" for nine
// or more (and any other count).
const char* chainSound(int count);

} // namespace BoardTables
