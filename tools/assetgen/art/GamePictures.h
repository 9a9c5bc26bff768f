#pragma once

#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/Fonts.h"

#include <functional>
#include <map>
#include <string>

// Draws the picture of one file name.
using PicturePainter = std::function<Canvas(Fonts&)>;

// Every picture the game loads, by its file name: the names are those the screens use, so
// the generator can check them against the game's resource list.
std::map<std::string, PicturePainter> gamePictures();
