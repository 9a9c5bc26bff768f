/*
 * Checks how the desktop host treats the on-screen keyboard and a request to quit. Showing or
 * hiding it switches text input at once but only queues the notices; deliverKeyboardNotices()
 * later sends them through the engine to the listeners.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/input/IMEDispatcher.h"
#include "engine/platform/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Hears what a text field hears of the keyboard.
class KeyboardListener : public engine::IMEDelegate {
public:
    // Keeps the final rectangle too, since a text field would move out of its way.
    void keyboardWillShow(engine::KeyboardNotificationInfo& info) override {
        heard.push_back("will show");
        rects.push_back(info.end);
    }
    void keyboardDidShow(engine::KeyboardNotificationInfo&) override {
        heard.push_back("did show");
    }
    void keyboardWillHide(engine::KeyboardNotificationInfo&) override {
        heard.push_back("will hide");
    }
    void keyboardDidHide(engine::KeyboardNotificationInfo&) override {
        heard.push_back("did hide");
    }

    std::vector<std::string> heard;
    std::vector<engine::Rect> rects;
};

TEST(DesktopHost, TheKeyboardIsTextInputAndCoversNothing) {
    engine::Runtime engine; // the keyboard's notices go through the engine
    engine::backends::SdlInput input;
    DesktopHost host(input);
    KeyboardListener listener;

    host.setKeyboardVisible(true);
    EXPECT_TRUE(input.isTextInputActive());
    EXPECT_TRUE(listener.heard.empty()) << "nobody hears of it inside the call that caused it";
    host.deliverKeyboardNotices();
    // A second delivery with nothing new queued must send nothing, so each notice is heard once.
    host.deliverKeyboardNotices();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"will show", "did show"}));
    ASSERT_EQ(listener.rects.size(), 1u);
    EXPECT_EQ(listener.rects[0].size.height, 0);

    // The keyboard is already up, so asking again must not add another pair of show notices; only
    // the hide that follows is heard.
    host.setKeyboardVisible(true);
    host.setKeyboardVisible(false);
    EXPECT_FALSE(input.isTextInputActive());
    host.deliverKeyboardNotices();
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"will show", "did show", "will hide", "did hide"}));
}

TEST(DesktopHost, QuittingIsRemembered) {
    engine::backends::SdlInput input;
    DesktopHost host(input);
    EXPECT_FALSE(host.isQuitRequested());
    host.requestQuit();
    EXPECT_TRUE(host.isQuitRequested());
}

} // namespace
