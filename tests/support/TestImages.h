#pragma once

#include "engine/base/Color.h"

#include <string>
#include <vector>

namespace testing_support {

// Writes `pixels` (row by row from the top) as a PNG, creating missing folders; false on failure.
bool writePng(const std::string& path, int width, int height,
              const std::vector<engine::Color4B>& pixels);
// The same for a picture of one colour.
bool writePng(const std::string& path, int width, int height, engine::Color4B color);

} // namespace testing_support
