#pragma once

#include <optional>
#include <string>

namespace engine::backends {

// The pixel size a picture file states about itself before its pixels.
struct DeclaredImageSize {
    long width = 0;
    long height = 0;
};

// The size in the header of a PNG (its IHDR chunk) or a JPEG (its first start-of-frame
// segment), read without decoding anything; nothing for other formats and broken headers.
std::optional<DeclaredImageSize> declaredImageSize(const std::string& path);

} // namespace engine::backends
