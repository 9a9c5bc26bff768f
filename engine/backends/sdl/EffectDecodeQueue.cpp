#include "engine/backends/sdl/EffectDecodeQueue.h"

#include "engine/backends/shared/DecodeWorkerCount.h"

namespace engine::backends {

// The browser's build has no threads: its effects decode at once, like its pictures. When the one
// thread cannot start, an effect is decoded at once too, as its caller would have waited for it.
EffectDecodeQueue::EffectDecodeQueue() : worker_(decodeWorkerCount() > 0 ? 1 : 0, &decodeNow) {}

DecodedEffect EffectDecodeQueue::decodeNow(const std::string& path) {
    DecodedEffect decoded{Mix_LoadWAV(path.c_str()), {}};
    if (!decoded.chunk)
        decoded.error = Mix_GetError();
    return decoded;
}

std::shared_future<DecodedEffect> EffectDecodeQueue::decode(const std::string& path) {
    return worker_.decode(path).share();
}

} // namespace engine::backends
