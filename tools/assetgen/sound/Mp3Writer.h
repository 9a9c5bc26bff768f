#pragma once

#include "tools/assetgen/sound/Synth.h"

#include <string>

// Encodes mono sound as an MPEG-1 layer III file with its LAME tag frame at the start, so that
// decoders trim the encoder's delay and padding and the sound starts on time. False (with the
// reason logged) on failure.
bool writeMp3(const Samples& sound, const std::string& path);
