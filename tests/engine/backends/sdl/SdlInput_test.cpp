/*
 * Feeds hand-built SDL events to the input translator and compares the engine events it returns.
 * Mouse events carry window pixels and finger events fractions of the window, both measured from
 * the top left; touches come out in design units with y pointing up. The translator remembers held
 * buttons, which finger has which touch id, and whether text input is on, so the order of the
 * events in a test matters. Tests that expect touches make a Runtime first, since the design size
 * is kept by the director.
 */
#include "engine/backends/sdl/SdlInput.h"

#include "engine/director/Director.h"
#include "engine/platform/Runtime.h"

#include <gtest/gtest.h>

namespace {
using engine::InputEvent;
using engine::backends::SdlInput;
using Kind = InputEvent::Kind;

// The position is in window pixels from the top left. `which` names the mouse the event came from;
// SDL_TOUCH_MOUSEID there marks one that SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Here x and y are fractions of the window from 0 to 1, not pixels. The touch device is the same
// for all, so only the finger id tells two contacts apart.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event text(const char* typed) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array; SDL_strlcpy cuts what does not fit and still ends
    // it with a zero.
    SDL_strlcpy(event.text.text, typed, sizeof event.text.text);
    return event;
}

// A window half the design's size: one window pixel is two design units.
SdlInput halfSizeWindow() {
    // This changes the shared director, not the input, so the caller's Runtime has to exist by
    // now.
    engine::Director::instance().setDesignResolutionSize(640, 960);
    SdlInput input;
    input.setWindowSize(320, 480);
    return input;
}

TEST(SdlInput, TheMouseIsTouchZeroWhileAButtonIsHeld) {
    engine::Runtime engine; // touches are placed in the director's design units
    SdlInput input = halfSizeWindow();
    EXPECT_TRUE(input.translate(mouseMotion(10, 10)).empty()) << "hovering is no touch";
    // Pixel 40 doubles to 80. Pixel row 480 is the bottom edge of the window, which is y = 0 in
    // design units.
    EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 40, 480)),
              std::vector<InputEvent>{InputEvent::touch(Kind::TouchDown, 0, {80, 0})});
    // The top edge, pixel row 0, becomes the full design height of 960.
    EXPECT_EQ(input.translate(mouseMotion(160, 0)),
              std::vector<InputEvent>{InputEvent::touch(Kind::TouchMove, 0, {320, 960})});
    // A second button changes nothing; the touch ends when the last one is let go.
    EXPECT_TRUE(
        input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 160, 0, SDL_BUTTON_RIGHT)).empty());
    // The left button began the touch, but the right one still holds it, so letting go of the left
    // reports nothing.
    EXPECT_TRUE(input.translate(mouseButton(SDL_MOUSEBUTTONUP, 160, 0)).empty());
    // Now no button is left. The touch ends where this event happened: (100, 240) doubles to (200,
    // 480), the middle row being the same from either edge.
    EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONUP, 100, 240, SDL_BUTTON_RIGHT)),
              std::vector<InputEvent>{InputEvent::touch(Kind::TouchUp, 0, {200, 480})});
    EXPECT_TRUE(input.translate(mouseMotion(10, 10)).empty());
    EXPECT_FALSE(input.hasTouches());
}

TEST(SdlInput, MouseEventsMadeUpFromFingersAreIgnored) {
    engine::Runtime engine; // touches are placed in the director's design units
    SdlInput input = halfSizeWindow();
    // The finger events already report the same contact; taking these too would turn one finger
    // into two touches.
    EXPECT_TRUE(
        input
            .translate(mouseButton(SDL_MOUSEBUTTONDOWN, 40, 40, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID))
            .empty());
    EXPECT_TRUE(input.translate(mouseMotion(50, 50, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_FALSE(input.hasTouches());
}

TEST(SdlInput, FingersTakeTheLowestFreeIdFromOne) {
    engine::Runtime engine; // touches are placed in the director's design units
    SdlInput input = halfSizeWindow();
    // Half of 640 is 320 and half of 960 is 480. Numbering starts at 1 because 0 belongs to the
    // mouse, so both can be held together.
    EXPECT_EQ(input.translate(finger(SDL_FINGERDOWN, 100, 0.5f, 0.5f)),
              std::vector<InputEvent>{InputEvent::touch(Kind::TouchDown, 1, {320, 480})});
    EXPECT_EQ(input.translate(finger(SDL_FINGERDOWN, 200, 0, 1)),
              std::vector<InputEvent>{InputEvent::touch(Kind::TouchDown, 2, {0, 0})});
    // The finger is found by its SDL id, so 100 is still touch 1 after another finger has gone
    // down.
    EXPECT_EQ(input.translate(finger(SDL_FINGERMOTION, 100, 1, 0)),
              std::vector<InputEvent>{InputEvent::touch(Kind::TouchMove, 1, {640, 960})});
    EXPECT_EQ(input.translate(finger(SDL_FINGERUP, 100, 1, 0)),
              std::vector<InputEvent>{InputEvent::touch(Kind::TouchUp, 1, {640, 960})});
    // Finger 100 has let go of id 1 while 200 still holds 2, so the newcomer gets 1 and not 3. Its
    // y is (1 - 0.75) * 960 = 240.
    EXPECT_EQ(input.translate(finger(SDL_FINGERDOWN, 300, 0.25f, 0.75f)),
              std::vector<InputEvent>{InputEvent::touch(Kind::TouchDown, 1, {160, 240})});
    EXPECT_TRUE(input.translate(finger(SDL_FINGERMOTION, 999, 0, 0)).empty())
        << "a finger never seen going down";
}

TEST(SdlInput, CancellingEndsEveryHeldTouch) {
    engine::Runtime engine; // touches are placed in the director's design units
    SdlInput input = halfSizeWindow();
    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 40, 480));
    input.translate(finger(SDL_FINGERDOWN, 100, 0.5f, 0.5f));
    // Each cancel carries the last position known for its touch, the mouse before the finger.
    EXPECT_EQ(input.cancelAll(),
              (std::vector<InputEvent>{InputEvent::touch(Kind::TouchCancel, 0, {80, 0}),
                                       InputEvent::touch(Kind::TouchCancel, 1, {320, 480})}));
    EXPECT_FALSE(input.hasTouches());
    // The real releases can still arrive after a cancel. They must give nothing, or a touch that
    // has ended would end again.
    EXPECT_TRUE(input.translate(mouseButton(SDL_MOUSEBUTTONUP, 40, 480)).empty());
    EXPECT_TRUE(input.translate(finger(SDL_FINGERUP, 100, 0.5f, 0.5f)).empty());
}

TEST(SdlInput, BackKeysAndTyping) {
    struct Case {
        SDL_Keycode code;
        bool repeat;
        bool typing;
        std::vector<InputEvent> expected;
    };
    // Backspace has two meanings: Back normally, a deletion while typing. A held key repeats the
    // deletion but not Back, so holding Escape cannot leave several screens at once. Return and
    // keypad Enter give a newline only while typing, and a letter key gives nothing, as letters
    // arrive through SDL_TEXTINPUT.
    const std::vector<Case> cases{
        {SDLK_ESCAPE, false, false, {InputEvent::plain(Kind::Back)}},
        {SDLK_AC_BACK, false, false, {InputEvent::plain(Kind::Back)}},
        {SDLK_BACKSPACE, false, false, {InputEvent::plain(Kind::Back)}},
        {SDLK_ESCAPE, true, false, {}},
        {SDLK_ESCAPE, false, true, {InputEvent::plain(Kind::Back)}},
        {SDLK_BACKSPACE, false, true, {InputEvent::plain(Kind::DeleteBackward)}},
        {SDLK_BACKSPACE, true, true, {InputEvent::plain(Kind::DeleteBackward)}},
        {SDLK_RETURN, false, true, {InputEvent::plain(Kind::Text, "\n")}},
        {SDLK_KP_ENTER, false, true, {InputEvent::plain(Kind::Text, "\n")}},
        {SDLK_RETURN, false, false, {}},
        {SDLK_a, false, false, {}},
    };
    for (const Case& c : cases) {
        // A new translator for each row keeps the typing state of one case out of the next.
        SdlInput input;
        input.setTextInputActive(c.typing);
        EXPECT_EQ(input.translate(key(c.code, c.repeat)), c.expected)
            << SDL_GetKeyName(c.code) << (c.repeat ? " repeated" : "")
            << (c.typing ? " while typing" : "");
    }
}

TEST(SdlInput, TypedTextArrivesOnlyWhileTextInputIsOn) {
    SdlInput input;
    EXPECT_TRUE(input.translate(text("a")).empty());
    input.setTextInputActive(true);
    // The text is UTF-8, three letters in five bytes, and must come through as one event with its
    // bytes unchanged.
    EXPECT_EQ(input.translate(text("\xc3\xa9t\xc3\xa9")),
              std::vector<InputEvent>{InputEvent::plain(Kind::Text, "\xc3\xa9t\xc3\xa9")});
}

} // namespace
