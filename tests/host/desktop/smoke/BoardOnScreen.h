#pragma once

#include "tests/host/desktop/smoke/BoardModel.h"
#include "tests/host/desktop/smoke/Picture.h"

#include <array>
#include <string>
#include <vector>

constexpr int kFrameHeight = 960;
constexpr double kFramesPerSecond = 60;
// A round's dots have fallen into place this many frames after it came on the stage (with
// --mode, the first frame), so its first chain goes down then.
constexpr int kRoundOpensAtFrame = 40;
// A chain's drag takes a few frames; the next one starts once its dots have landed.
constexpr int kFramesPerChain = 60;
// Sum of the three channels' differences; dots are far apart, renderers a few steps.
constexpr int kSameColor = 60;

// A cell's centre in design units.
float centreX(int column);
float centreY(int row);

// How the dots of one colour style look: the pictures' names, `family` plus the colour's number
// ("ic_dot_" for the first style, "ic_dot4_" for the fourth), and how far above a dot's middle
// its colour is read (the fourth style marks the middle with a symbol, some of them alike).
struct DotStyle {
    std::string family = "ic_dot_";
    int rise = 0;
};
constexpr int kFourthStyleRise = 12;

// What each colour looks like in a style: its dot picture at the place its colour is read.
struct DotColors {
    std::array<Picture::Rgb, kColors> colors{};
    int rise = 0;
};
DotColors dotColors(const DotStyle& style = {});

// The colour of the dot at the cell in a 640 × 960 frame, or -1 when no dot colour is near.
int dotAt(const Picture& frame, const DotColors& colors, Cell cell);

// The board a 640 × 960 frame shows, -1 where no dot colour is near.
Board boardIn(const Picture& frame, const DotColors& colors);

// The replay lines of a chain whose finger goes down at `frame`, one step every four frames.
std::string chainLines(const std::vector<Cell>& chain, int frame);
