#pragma once

#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/Fonts.h"

// Small pictograms drawn into a square of edge `size` centred on `centre`, in one ink colour
// unless they show dots (which carry their own colours).
namespace icons {

void clock(Canvas& canvas, Vec2 centre, float size, Colour ink);
// Two arrows chasing each other round a circle: the board reshuffled.
void reshuffle(Canvas& canvas, Vec2 centre, float size, Colour ink);
// One dot with four arrows pointing at it: the one dot that shrinks away.
void oneDot(Canvas& canvas, Vec2 centre, float size, Colour ink, Colour dot);
// Four dots of one colour: every dot of that colour goes.
void oneColour(Canvas& canvas, Vec2 centre, float size, Colour ink, Colour dot);
// The reshuffle arrows round a dot of each of two colours.
void twoColours(Canvas& canvas, Vec2 centre, float size, Colour ink, Colour first, Colour second);
// "+5" in bold figures.
void plusFive(Canvas& canvas, Fonts& fonts, Vec2 centre, float size, Colour ink);
// A gold dot with a plus: more dots.
void buyDots(Canvas& canvas, Vec2 centre, float size, Colour ink);
// Two dots joined by a segment: one move.
void chain(Canvas& canvas, Vec2 centre, float size, Colour ink);
void star(Canvas& canvas, Vec2 centre, float size, Colour ink);
void play(Canvas& canvas, Vec2 centre, float size, Colour ink);
void restart(Canvas& canvas, Vec2 centre, float size, Colour ink);
void home(Canvas& canvas, Vec2 centre, float size, Colour ink);
void backArrow(Canvas& canvas, Vec2 centre, float size, Colour ink);
void check(Canvas& canvas, Vec2 centre, float size, Colour ink);
void cross(Canvas& canvas, Vec2 centre, float size, Colour ink);
void trophy(Canvas& canvas, Vec2 centre, float size, Colour ink);
void gear(Canvas& canvas, Vec2 centre, float size, Colour ink);
void globe(Canvas& canvas, Vec2 centre, float size, Colour ink);
void pencil(Canvas& canvas, Vec2 centre, float size, Colour ink);

} // namespace icons
