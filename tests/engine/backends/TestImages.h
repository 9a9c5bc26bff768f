#pragma once

#include "base/Color.h"

#include <string>
#include <vector>

namespace test_images {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, ending in '/'.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Writes `pixels` (row by row from the top) as a PNG, creating missing folders; false on failure.
bool writePng(const std::string& path, int width, int height,
              const std::vector<engine::Color4B>& pixels);
// The same for a picture of one colour.
bool writePng(const std::string& path, int width, int height, engine::Color4B color);

} // namespace test_images
