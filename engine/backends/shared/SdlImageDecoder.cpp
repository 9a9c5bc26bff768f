#include "engine/backends/shared/SdlImageDecoder.h"

#include "engine/backends/shared/DeclaredImageSize.h"
#include "engine/backends/shared/SurfaceImage.h"
#include "engine/base/Log.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <system_error>

namespace engine::backends {

namespace {
// A picture larger than this on a side is refused: a hostile header must not make the game
// allocate gigabytes. The game's own largest picture is 640 x 960.
constexpr long kLargestSide = 8192;

bool isTooLarge(const std::string& path, long width, long height) {
    if (width <= kLargestSide && height <= kLargestSide)
        return false;
    log("image decoder: %s is %ld x %ld pixels, more than %ld on a side; not decoded", path.c_str(),
        width, height, kLargestSide);
    return true;
}
} // namespace

SdlImageDecoder::SdlImageDecoder(platform::PixelFormat opaqueFormat, unsigned workers)
    : opaqueFormat_(opaqueFormat), workerCount_(workers) {
    // The codecs load lazily on first use, which is not safe from several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void SdlImageDecoder::startWorkers() {
    if (workersStarted_)
        return;
    workersStarted_ = true;
    try {
        for (unsigned i = 0; i < workerCount_; ++i)
            workers_.emplace_back(&SdlImageDecoder::work, this);
    } catch (const std::system_error& error) {
        log("image decoder: no worker thread (%s); background loads decode at once", error.what());
    }
}

SdlImageDecoder::~SdlImageDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    for (Job& job : queue_)
        job.result.set_value(std::nullopt);
}

std::optional<platform::Image> SdlImageDecoder::decode(const std::string& path) {
    // PNG and JPEG headers are read before any pixel; other formats are checked once decoded.
    if (const std::optional<DeclaredImageSize> declared = declaredImageSize(path);
        declared && isTooLarge(path, declared->width, declared->height))
        return std::nullopt;
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface && isTooLarge(path, surface->w, surface->h)) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    std::optional<platform::Image> image = imageFromSurface(surface, opaqueFormat_);
    SDL_FreeSurface(surface);
    return image;
}

std::future<std::optional<platform::Image>> SdlImageDecoder::decodeAsync(const std::string& path) {
    Job job{path, {}};
    std::future<std::optional<platform::Image>> result = job.result.get_future();
    startWorkers();
    if (workers_.empty()) {
        job.result.set_value(decode(path));
        return result;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return result;
}

void SdlImageDecoder::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                break;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        job.result.set_value(decode(job.path));
    }
    // A failed decode leaves SDL's error text in this thread's storage, which only SDL's own
    // threads free on exit.
    SDL_TLSCleanup();
}

} // namespace engine::backends
