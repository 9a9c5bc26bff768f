/*
 * Switches SDL's text input at once but tells the IME dispatcher later: setKeyboardVisible marks a
 * notice as pending, and deliverKeyboardNotices turns it into a will/did pair.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/director/Director.h"
#include "engine/input/IMEDispatcher.h"

#include <SDL.h>

void DesktopHost::setKeyboardVisible(bool visible) {
    if (visible)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    input_.setTextInputActive(visible);
    // Asking again for the present state adds no notice.
    if (visible != keyboardShown_) {
        keyboardShown_ = visible;
        noticePending_ = true;
    }
}

void DesktopHost::deliverKeyboardNotices() {
    if (!noticePending_)
        return;
    // Cleared before dispatching, so a listener that switches the keyboard leaves a fresh notice
    // for the next call.
    noticePending_ = false;
    // A keyboard of no height along the bottom edge: nothing needs to move out of its way.
    engine::KeyboardNotificationInfo info;
    const float width = engine::Director::instance().getWinSize().width;
    info.begin = engine::Rect(0, 0, width, 0);
    info.end = info.begin;
    engine::IMEDispatcher& ime = engine::IMEDispatcher::instance();
    if (keyboardShown_) {
        ime.dispatchKeyboardWillShow(info);
        ime.dispatchKeyboardDidShow(info);
    } else {
        ime.dispatchKeyboardWillHide(info);
        ime.dispatchKeyboardDidHide(info);
    }
}
