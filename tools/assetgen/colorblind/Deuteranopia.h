#pragma once

#include "tools/assetgen/draw/Canvas.h"

// The picture as a viewer without working green-sensitive cones sees it (full deuteranopia),
// using the simulation matrix of Machado, Oliveira and Fernandes (2009) in linear RGB.
Canvas simulateDeuteranopia(const Canvas& picture);
