#pragma once

namespace engine::platform {

// What the engine asks of the program that hosts it.
class HostServices {
public:
    virtual ~HostServices() = default;

    // Shows or hides the soft keyboard (the desktop turns text input on and off).
    virtual void setKeyboardVisible(bool visible) = 0;
    // The director has ended: leave the main loop.
    virtual void requestQuit() = 0;
};

} // namespace engine::platform
