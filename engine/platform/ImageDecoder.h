#pragma once

#include "engine/platform/Image.h"

#include <future>
#include <optional>
#include <string>

namespace engine::platform {

// Turns image files into pixels. Whether decodeAsync uses a worker thread is the backend's
// business: a single-threaded build may decode at once and hand back a ready future, or later on
// its one thread.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // Empty when the file is missing or cannot be decoded.
    virtual std::optional<Image> decode(const std::string& path) = 0;
    virtual std::future<std::optional<Image>> decodeAsync(const std::string& path) = 0;
    // The background decode of `path`, when it has not finished, is wanted at once. A decoder
    // that decodes later on the calling thread (a page's only one) decodes it here, so that
    // waiting for its future never waits for ever; one with worker threads need do nothing.
    virtual void finishNow(const std::string& path) { (void)path; }
};

} // namespace engine::platform
