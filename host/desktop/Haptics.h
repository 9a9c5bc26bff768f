#pragma once

#include <SDL.h>

// The desktop's vibration: a short rumble of the first haptic device (a game controller), when
// the machine has one. The device is looked for on the first rumble.
class Haptics {
public:
    Haptics() = default;
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // A brief rumble; nothing without a haptic device.
    void rumble();

private:
    // Opens the first device that can rumble; false when there is none.
    bool open();

    bool searched_ = false;
    bool subsystem_ = false;
    SDL_Haptic* device_ = nullptr;
};
