#pragma once

// The first frame at which the play screen stands ready for touches, once the first scene has
// loaded everything and handed over. The replays of a round count their frames from here.
inline constexpr int kRoundOpensAtFrame = 40;
