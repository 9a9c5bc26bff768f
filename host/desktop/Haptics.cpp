/*
 * Plays one short rumble through SDL's haptic subsystem, which starts only at the first request;
 * the result of that single search, found or not, holds for the object's life.
 */
#include "host/desktop/Haptics.h"

#include "engine/base/Log.h"

namespace {
constexpr float kStrength = 0.6f;
constexpr Uint32 kMilliseconds = 150;
} // namespace

Haptics::~Haptics() {
    // The device must be closed while the subsystem that opened it still runs.
    if (device_)
        SDL_HapticClose(device_);
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool Haptics::open() {
    if (searched_)
        return device_ != nullptr;
    searched_ = true;
    subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    for (int i = 0; subsystem_ && i < SDL_NumHaptics() && !device_; ++i) {
        device_ = SDL_HapticOpen(i);
        // A device that opens but cannot rumble is closed and nulled, so the loop goes on to the
        // next index.
        if (device_ && SDL_HapticRumbleInit(device_) != 0) {
            SDL_HapticClose(device_);
            device_ = nullptr;
        }
    }
    if (device_)
        engine::log("host: vibrating through %s", SDL_HapticName(SDL_HapticIndex(device_)));
    return device_ != nullptr;
}

void Haptics::rumble() {
    if (open())
        SDL_HapticRumblePlay(device_, kStrength, kMilliseconds);
}
