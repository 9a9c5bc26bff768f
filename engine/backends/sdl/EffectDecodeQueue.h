#pragma once

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace engine::backends {

// A sound effect decoded, or why it could not be.
struct DecodedEffect {
    Mix_Chunk* chunk = nullptr;
    std::string error;
};

// Decodes sound effects into SDL2_mixer chunks on one worker thread of its own, in the order
// asked, so that preloading the effects overlaps the pictures' decodes instead of holding up the
// caller. The worker starts with the first decode asked for.
class EffectDecodeQueue {
public:
    EffectDecodeQueue() = default;
    // Decodes still queued are answered with no chunk, the one under way is waited for.
    ~EffectDecodeQueue();
    EffectDecodeQueue(const EffectDecodeQueue&) = delete;
    EffectDecodeQueue& operator=(const EffectDecodeQueue&) = delete;

    // Ready once the file is decoded; decoded at once when no worker thread can start.
    std::shared_future<DecodedEffect> decode(const std::string& path);

private:
    struct Job {
        std::string path;
        std::promise<DecodedEffect> result;
    };

    static DecodedEffect decodeNow(const std::string& path);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    bool started_ = false;
    std::thread worker_;
};

} // namespace engine::backends
