#pragma once

#include "engine/platform/Image.h"

#include <future>
#include <optional>
#include <string>

namespace engine::platform {

// Turns image files into pixels. Whether decodeAsync uses a worker thread is the backend's
// business: a single-threaded build may decode at once and hand back a ready future.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // Empty when the file is missing or cannot be decoded.
    virtual std::optional<Image> decode(const std::string& path) = 0;
    virtual std::future<std::optional<Image>> decodeAsync(const std::string& path) = 0;
};

} // namespace engine::platform
