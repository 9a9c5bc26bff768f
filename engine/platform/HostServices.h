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
    // A saved file changed: the database took a write or the stored settings were flushed. A
    // host whose files live in memory until copied out (the browser's) copies them then; on a
    // real disk there is nothing more to do.
    virtual void savedFilesChanged() {}
};

} // namespace engine::platform
