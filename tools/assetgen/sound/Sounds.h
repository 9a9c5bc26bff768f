#pragma once

#include "tools/assetgen/sound/Synth.h"

#include <functional>
#include <map>
#include <string>

// Synthesises one sound effect.
using SoundMaker = std::function<Samples()>;

// Every sound effect the game plays, by its resource name ("audio/ic_button.mp3" and so on).
std::map<std::string, SoundMaker> gameSounds();
