/*
 * Turns each SDL event into at most one input event, with positions in design coordinates whose y
 * runs upwards. translate picks a handler by event type, and the mouse and finger handlers compare
 * the event with what is already held to tell a touch's start, move and end. Presses and releases
 * must therefore arrive in order; cancelAll empties that state.
 */
#include "engine/backends/sdl/SdlInput.h"

#include "engine/director/Director.h"

#include <algorithm>

namespace engine::backends {

namespace {
using Kind = InputEvent::Kind;

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

bool isEnterKey(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}
} // namespace

// A size with a side of zero or less is ignored and the last good one stays, since windowToDesign
// divides by both sides.
void SdlInput::setWindowSize(int width, int height) {
    if (width > 0 && height > 0) {
        windowWidth_ = width;
        windowHeight_ = height;
    }
}

std::vector<InputEvent> SdlInput::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        return mouseButton(event.button, true);
    case SDL_MOUSEBUTTONUP:
        return mouseButton(event.button, false);
    case SDL_MOUSEMOTION:
        return mouseMotion(event.motion);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return finger(event.tfinger);
    case SDL_KEYDOWN:
        return key(event.key);
    case SDL_TEXTINPUT:
        if (textInput_)
            return {InputEvent::plain(Kind::Text, event.text.text)};
        return {};
    default:
        return {};
    }
}

std::vector<InputEvent> SdlInput::cancelAll() {
    std::vector<InputEvent> events;
    if (mouseButtons_ != 0)
        events.push_back(InputEvent::touch(Kind::TouchCancel, 0, mouseAt_));
    for (const auto& [key, held] : fingers_)
        events.push_back(InputEvent::touch(Kind::TouchCancel, held.id, held.location));
    // With nothing held any more, a release that arrives later gives no TouchUp after the cancel.
    mouseButtons_ = 0;
    fingers_.clear();
    return events;
}

std::vector<InputEvent> SdlInput::mouseButton(const SDL_MouseButtonEvent& button, bool down) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button < 1 || button.button > 32)
        return {};
    // Button 1 is bit 0 and button 3 is bit 2. Pressing 1, pressing 3, releasing 1 and releasing 3
    // takes the mask through 1, 5, 4 and 0: leaving 0 gives TouchDown, returning to 0 gives
    // TouchUp, and the steps between give nothing.
    const Uint32 mask = 1u << (button.button - 1);
    const Uint32 before = mouseButtons_;
    mouseButtons_ = down ? (mouseButtons_ | mask) : (mouseButtons_ & ~mask);
    mouseAt_ = windowToDesign(float(button.x), float(button.y));
    if (before == 0 && mouseButtons_ != 0)
        return {InputEvent::touch(Kind::TouchDown, 0, mouseAt_)};
    if (before != 0 && mouseButtons_ == 0)
        return {InputEvent::touch(Kind::TouchUp, 0, mouseAt_)};
    return {};
}

std::vector<InputEvent> SdlInput::mouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID || mouseButtons_ == 0)
        return {};
    mouseAt_ = windowToDesign(float(motion.x), float(motion.y));
    return {InputEvent::touch(Kind::TouchMove, 0, mouseAt_)};
}

std::vector<InputEvent> SdlInput::finger(const SDL_TouchFingerEvent& event) {
    const FingerKey key(event.touchId, event.fingerId);
    const Size& design = Director::instance().getWinSize();
    // SDL gives finger positions as fractions of the window with y downwards: at a design height
    // of 960, y 0.25 becomes 720.
    const Point at{event.x * design.width, (1 - event.y) * design.height};
    const auto found = fingers_.find(key);
    if (event.type == SDL_FINGERDOWN) {
        if (found != fingers_.end())
            return {};
        const int id = lowestFreeFingerId();
        fingers_[key] = {id, at};
        return {InputEvent::touch(Kind::TouchDown, id, at)};
    }
    if (found == fingers_.end())
        return {};
    const int id = found->second.id;
    if (event.type == SDL_FINGERUP) {
        fingers_.erase(found);
        return {InputEvent::touch(Kind::TouchUp, id, at)};
    }
    found->second.location = at;
    return {InputEvent::touch(Kind::TouchMove, id, at)};
}

std::vector<InputEvent> SdlInput::key(const SDL_KeyboardEvent& event) const {
    const SDL_Keycode code = event.keysym.sym;
    // Tested before the repeat check, so holding Backspace or Enter during text input keeps
    // deleting or adding lines.
    if (textInput_ && code == SDLK_BACKSPACE)
        return {InputEvent::plain(Kind::DeleteBackward)};
    if (textInput_ && isEnterKey(code))
        return {InputEvent::plain(Kind::Text, "\n")};
    // Holding the back key down must not leave several screens at once.
    if (event.repeat)
        return {};
    if (isBackKey(code) || code == SDLK_BACKSPACE)
        return {InputEvent::plain(Kind::Back)};
    return {};
}

Point SdlInput::windowToDesign(float x, float y) const {
    const Size& design = Director::instance().getWinSize();
    // In a 1280 x 1920 window over a 640 x 960 design, the mouse at (320, 480) lands on (160,
    // 720).
    return {x * design.width / float(windowWidth_),
            (float(windowHeight_) - y) * design.height / float(windowHeight_)};
}

int SdlInput::lowestFreeFingerId() const {
    for (int id = 1;; ++id) {
        const bool taken = std::any_of(fingers_.begin(), fingers_.end(),
                                       [id](const auto& entry) { return entry.second.id == id; });
        if (!taken)
            return id;
    }
}

} // namespace engine::backends
