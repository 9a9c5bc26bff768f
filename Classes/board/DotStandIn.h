#pragma once

#include "engine/platform/Image.h"

// The picture drawn for a dot whose own picture cannot be loaded: a plain disc in the colour the
// dot's reward label has, the size of a dot picture, so that the board stays whole and playable.
namespace DotStandIn {

engine::platform::Image picture(int style, int colorType);

} // namespace DotStandIn
