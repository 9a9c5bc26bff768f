#pragma once

#include "engine/platform/HostServices.h"

namespace engine::backends {

// The host of a run without a window: remembers what the engine asked of it.
class HeadlessHost : public platform::HostServices {
public:
    void setKeyboardVisible(bool visible) override {
        keyboardVisible_ = visible;
        ++keyboardChanges_;
    }
    void requestQuit() override { quitRequested_ = true; }
    void savedFilesChanged() override { ++savedFileChanges_; }

    bool isKeyboardVisible() const { return keyboardVisible_; }
    int keyboardChanges() const { return keyboardChanges_; }
    bool isQuitRequested() const { return quitRequested_; }
    int savedFileChanges() const { return savedFileChanges_; }

private:
    bool keyboardVisible_ = false;
    int keyboardChanges_ = 0;
    bool quitRequested_ = false;
    int savedFileChanges_ = 0;
};

} // namespace engine::backends
