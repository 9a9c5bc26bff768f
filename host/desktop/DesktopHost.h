#pragma once

#include "engine/backends/sdl/SdlInput.h"
#include "engine/platform/HostServices.h"

// What the engine asks of the desktop program: the soft keyboard is SDL's text input (there
// is no keyboard on screen, so the rectangle it reports covers nothing), and quitting ends the
// main loop.
class DesktopHost : public engine::platform::HostServices {
public:
    explicit DesktopHost(engine::backends::SdlInput& input) : input_(input) {}

    void setKeyboardVisible(bool visible) override;
    void requestQuit() override { quitRequested_ = true; }

    bool isQuitRequested() const { return quitRequested_; }
    // Tells the text fields that the keyboard came or went, once per change; called between
    // events so that no listener hears of it from inside the call that caused it.
    void deliverKeyboardNotices();

private:
    engine::backends::SdlInput& input_;
    bool quitRequested_ = false;
    bool keyboardShown_ = false;
    bool noticePending_ = false;
};
