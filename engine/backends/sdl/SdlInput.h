#pragma once

#include "engine/input/InputEvent.h"

#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

namespace engine::backends {

// Turns SDL's mouse, finger and keyboard events into touches, back keys and typed text. The
// mouse is touch 0 while any of its buttons is held; each finger takes the lowest free id from 1
// up until it lifts. The mouse events SDL makes up from fingers are ignored, so a finger is never
// two touches. Escape, the Android back key and Backspace outside text input are the back key.
class SdlInput {
public:
    // The window's size in the coordinates of SDL's mouse events; the design area covers it.
    void setWindowSize(int width, int height);
    // While text input is on, Backspace deletes and Enter types a line feed.
    void setTextInputActive(bool active) { textInput_ = active; }
    bool isTextInputActive() const { return textInput_; }

    // The input the event stands for; nothing for the events that are not input.
    std::vector<InputEvent> translate(const SDL_Event& event);
    // Ends every touch in progress with a cancel (the window went away mid-touch).
    std::vector<InputEvent> cancelAll();
    bool hasTouches() const { return mouseButtons_ != 0 || !fingers_.empty(); }

private:
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;
    struct Finger {
        int id = 0;
        Point location;
    };

    std::vector<InputEvent> mouseButton(const SDL_MouseButtonEvent& button, bool down);
    std::vector<InputEvent> mouseMotion(const SDL_MouseMotionEvent& motion);
    std::vector<InputEvent> finger(const SDL_TouchFingerEvent& finger);
    std::vector<InputEvent> key(const SDL_KeyboardEvent& key) const;
    Point windowToDesign(float x, float y) const;
    int lowestFreeFingerId() const;

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    bool textInput_ = false;
    Uint32 mouseButtons_ = 0;
    Point mouseAt_;
    std::map<FingerKey, Finger> fingers_;
};

} // namespace engine::backends
