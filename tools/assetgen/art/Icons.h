#pragma once

#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/Fonts.h"

// Small pictograms drawn into a square of edge `size` centred on `centre`, in one ink color
// unless they show dots (which carry their own colors).
namespace icons {

void clock(Canvas& canvas, Vec2 centre, float size, Color ink);
// Two arrows chasing each other round a circle: the board reshuffled.
void reshuffle(Canvas& canvas, Vec2 centre, float size, Color ink);
// One dot with four arrows pointing at it: the one dot that shrinks away.
void oneDot(Canvas& canvas, Vec2 centre, float size, Color ink, Color dot);
// Four dots of one color: every dot of that color goes.
void oneColor(Canvas& canvas, Vec2 centre, float size, Color ink, Color dot);
// The reshuffle arrows round a dot of each of two colors.
void twoColors(Canvas& canvas, Vec2 centre, float size, Color ink, Color first, Color second);
// "+5" in bold figures.
void plusFive(Canvas& canvas, Fonts& fonts, Vec2 centre, float size, Color ink);
// A gold dot with a plus: more dots.
void buyDots(Canvas& canvas, Vec2 centre, float size, Color ink);
// Two dots joined by a segment: one move.
void chain(Canvas& canvas, Vec2 centre, float size, Color ink);
void star(Canvas& canvas, Vec2 centre, float size, Color ink);
void play(Canvas& canvas, Vec2 centre, float size, Color ink);
void restart(Canvas& canvas, Vec2 centre, float size, Color ink);
void home(Canvas& canvas, Vec2 centre, float size, Color ink);
void backArrow(Canvas& canvas, Vec2 centre, float size, Color ink);
void check(Canvas& canvas, Vec2 centre, float size, Color ink);
void cross(Canvas& canvas, Vec2 centre, float size, Color ink);
void trophy(Canvas& canvas, Vec2 centre, float size, Color ink);
void gear(Canvas& canvas, Vec2 centre, float size, Color ink);
void globe(Canvas& canvas, Vec2 centre, float size, Color ink);
void pencil(Canvas& canvas, Vec2 centre, float size, Color ink);

} // namespace icons
