#pragma once

#include "tests/host/desktop/smoke/BoardModel.h"
#include "tests/host/desktop/smoke/Picture.h"

#include <array>
#include <string>
#include <vector>

constexpr int kFrameHeight = 960;
// Sum of the three channels' differences; dots are far apart, renderers a few steps.
constexpr int kSameColor = 60;

// A cell's centre in design units.
float centreX(int column);
float centreY(int row);

// What each colour looks like in one style: the middle of its dot picture, named `family` plus
// the colour's number ("ic_dot_" for the first style, "ic_dot4_" for the fourth).
std::array<Picture::Rgb, kColors> dotColors(const std::string& family = "ic_dot_");

// The colour of the dot at the cell's centre in a 640 × 960 frame, or -1 when no dot colour is
// near.
int dotAt(const Picture& frame, const std::array<Picture::Rgb, kColors>& colors, Cell cell);

// The board a 640 × 960 frame shows, -1 where no dot colour is near.
Board boardIn(const Picture& frame, const std::array<Picture::Rgb, kColors>& colors);

// The replay lines of a chain whose finger goes down at `frame`, one step every four frames.
std::string chainLines(const std::vector<Cell>& chain, int frame);
