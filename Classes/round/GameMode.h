#pragma once

// The two kinds of round, by the int the play screen is created with and the score table is
// picked by, and what each round starts with.
namespace GameMode {

inline constexpr int kClassic = 0;
inline constexpr int kArcade = 1;

// A classic round runs against a clock of this many seconds, an arcade round for this many moves.
inline constexpr int kClassicSeconds = 60;
inline constexpr int kArcadeMoves = 30;

} // namespace GameMode
