#pragma once

#include "engine/platform/ImageDecoder.h"

#include <chrono>
#include <deque>
#include <future>
#include <optional>
#include <string>

namespace engine {

// Background loads decoded later on the calling thread, a slice at a time between frames, by
// another decoder. A page has one thread: decoded as they are asked for, the splash screen's
// pictures would all be there before its first frame, which would never be drawn. Decodes run in
// the order asked; one whose pixels are needed at once is decoded then (finishNow).
class PacedImageDecoder : public platform::ImageDecoder {
public:
    // `decoder` does the decoding and outlives this one.
    explicit PacedImageDecoder(platform::ImageDecoder& decoder);
    // Decodes still queued are answered with no image, so no future is left broken.
    ~PacedImageDecoder() override;
    PacedImageDecoder(const PacedImageDecoder&) = delete;
    PacedImageDecoder& operator=(const PacedImageDecoder&) = delete;

    std::optional<platform::Image> decode(const std::string& path) override;
    // Queued; its future is ready once a slice or finishNow has decoded it.
    std::future<std::optional<platform::Image>> decodeAsync(const std::string& path) override;
    void finishNow(const std::string& path) override;

    // Decodes queued files in order until `budget` has passed, at least one, so a picture that
    // alone takes longer than a slice still comes.
    void decodeFor(std::chrono::microseconds budget);
    std::size_t queuedCount() const { return queue_.size(); }

private:
    struct Job {
        std::string path;
        std::promise<std::optional<platform::Image>> result;
    };

    void run(Job& job);

    platform::ImageDecoder& decoder_;
    std::deque<Job> queue_;
};

} // namespace engine
