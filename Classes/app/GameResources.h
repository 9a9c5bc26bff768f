#pragma once

#include <array>
#include <string>
#include <vector>

// Every resource file the game loads by name. The pictures are found through the search path
// "images"; the sounds are named as the sound service plays them, with their "audio/" folder.
namespace GameResources {

// The textures the splash screen requests in the background, in the order it requests them.
extern const std::array<const char*, 77> preloadTextures;

// The pictures loaded by name when their screen is built, outside the splash screen's list.
extern const std::array<const char*, 22> otherPictures;

// Every picture: the preload list, then the others.
std::vector<std::string> allPictures();

// The pictures drawn up to the home menu's first frame, each once: the splash screen's own, the
// ones it waits for and the home menu's.
std::vector<std::string> picturesBeforeHomeMenu();

// The sound effects, in the order the splash screen preloads them.
extern const std::array<const char*, 12> soundEffects;

} // namespace GameResources
