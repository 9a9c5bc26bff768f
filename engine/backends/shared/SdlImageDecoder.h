#pragma once

#include "engine/backends/shared/DecodeWorkerCount.h"
#include "engine/backends/shared/DecodeWorkers.h"
#include "engine/platform/ImageDecoder.h"

namespace engine::backends {

// Decodes image files with SDL2_image. Background decodes run on a small pool of worker threads
// owned by this object; nothing else in the engine sees a thread.
class SdlImageDecoder : public platform::ImageDecoder {
public:
    // Runs background decodes on `workers` threads, started with the first of them, so that a
    // process that never asks for one stays single-threaded (and may fork safely); with none
    // (the browser), or when none can start, decodeAsync decodes at once.
    // Fully opaque pictures come out in `opaqueFormat`, the others in RGBA.
    explicit SdlImageDecoder(platform::PixelFormat opaqueFormat = platform::PixelFormat::Rgba32,
                             unsigned workers = decodeWorkerCount());
    // Decodes still queued are answered with no image, so no future is left broken.
    ~SdlImageDecoder() override = default;
    SdlImageDecoder(const SdlImageDecoder&) = delete;
    SdlImageDecoder& operator=(const SdlImageDecoder&) = delete;

    // The file's pixels; empty when it is missing, not an image, or more than 8192 pixels
    // on a side (logged).
    std::optional<platform::Image> decode(const std::string& path) override;
    // The same, on a worker thread; the future is ready once the decode has finished.
    std::future<std::optional<platform::Image>> decodeAsync(const std::string& path) override;

private:
    platform::PixelFormat opaqueFormat_;
    // Last, so that its threads have stopped before anything they decode with goes.
    DecodeWorkers<std::optional<platform::Image>> workers_;
};

} // namespace engine::backends
