#pragma once

#include "engine/backends/shared/DecodeWorkers.h"

#include <SDL_mixer.h>

#include <future>
#include <string>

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
    // Decodes still queued when it goes are answered with no chunk, the one under way is
    // waited for.
    EffectDecodeQueue();

    // Ready once the file is decoded; decoded at once when no worker thread can start.
    std::shared_future<DecodedEffect> decode(const std::string& path);

private:
    static DecodedEffect decodeNow(const std::string& path);

    DecodeWorkers<DecodedEffect> worker_;
};

} // namespace engine::backends
