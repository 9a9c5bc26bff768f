#include "engine/backends/sdl/EffectDecodeQueue.h"

#include "engine/backends/shared/DecodeWorkerCount.h"

#include <system_error>

namespace engine::backends {

EffectDecodeQueue::~EffectDecodeQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
    for (Job& job : queue_)
        job.result.set_value({});
}

DecodedEffect EffectDecodeQueue::decodeNow(const std::string& path) {
    DecodedEffect decoded{Mix_LoadWAV(path.c_str()), {}};
    if (!decoded.chunk)
        decoded.error = Mix_GetError();
    return decoded;
}

std::shared_future<DecodedEffect> EffectDecodeQueue::decode(const std::string& path) {
    Job job{path, {}};
    std::shared_future<DecodedEffect> result = job.result.get_future().share();
    // The browser's build has no threads: its effects decode at once, like its pictures.
    if (!started_ && decodeWorkerCount() > 0) {
        started_ = true;
        try {
            worker_ = std::thread(&EffectDecodeQueue::work, this);
        } catch (const std::system_error&) {
            // No thread to spare: the effect is decoded now, as the caller would have waited
            // for it anyway.
        }
    }
    if (!worker_.joinable()) {
        job.result.set_value(decodeNow(path));
        return result;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return result;
}

void EffectDecodeQueue::work() {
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
        job.result.set_value(decodeNow(job.path));
    }
    // SDL's error text lives in this thread's storage, which only SDL's own threads free on exit.
    SDL_TLSCleanup();
}

} // namespace engine::backends
