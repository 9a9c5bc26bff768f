#pragma once

#include <functional>

// The source of the colours of new dots: the C library's generator (lrand48), which the game
// never seeds, so that each run of the app starts from the library's default state. A test may put
// a script of its own in its place to build boards of known colours.
namespace DotRandom {

// The next non-negative value of the current source.
long next();
// Replaces the source; an empty one restores lrand48.
void setSource(std::function<long()> source);

} // namespace DotRandom
