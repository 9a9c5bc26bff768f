/*
 * Types into a text field through the harness, as a keyboard would, and checks its text, its
 * attachment and the keyboard. The fixture puts one field with a recording delegate into a running
 * scene; typing reaches it only after attachWithIME has succeeded. The delegate notes each piece
 * of text before answering, so refused edits are recorded as well.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/TextField.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Remembers what the field told it and refuses whatever a test asks it to.
struct RecordingDelegate : TextFieldDelegate {
    // Each flag is the return value of its callback: true stops the action, false lets it go on.
    bool refuseAttach = false;
    bool refuseDetach = false;
    bool refuseInsert = false;
    bool refuseDelete = false;
    bool refuseDraw = false;
    std::vector<std::string> inserted;
    std::vector<std::string> deleted;

    bool onTextFieldAttachWithIME(TextField*) override { return refuseAttach; }
    bool onTextFieldDetachWithIME(TextField*) override { return refuseDetach; }
    bool onTextFieldInsertText(TextField*, const char* text, std::size_t length) override {
        // The length is passed on, so the copy does not depend on a terminating zero.
        inserted.emplace_back(text, length);
        return refuseInsert;
    }
    bool onTextFieldDeleteBackward(TextField*, const char* text, std::size_t length) override {
        deleted.emplace_back(text, length);
        return refuseDelete;
    }
    bool onDraw(TextField*) override { return refuseDraw; }
};

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* scene = Scene::create();
        field = TextField::create("Your name", "Arial", 30);
        field->setDelegate(&delegate);
        scene->addChild(field);
        h.run(scene);
    }

    testing_support::Harness h;
    RecordingDelegate delegate;
    // A plain pointer without a reference of its own; the field lives in the scene given to the
    // harness.
    TextField* field = nullptr;
};

} // namespace

TEST_F(TextFieldTest, TypingAndDeletingWorkInWholeUtf8Characters) {
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(h.host().isKeyboardVisible());

    h.type("a\xC3\xA9");                    // a, e acute
    h.type("\xE6\xBC\xA2\xF0\x9F\x98\x80"); // a CJK ideograph and an emoji
    // Four characters in 1 + 2 + 3 + 4 = 10 bytes, so the count cannot be the byte length.
    EXPECT_EQ(field->getCharCount(), 4);
    EXPECT_EQ(field->getString(), "a\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80");

    h.deleteBackward();
    // One deletion takes all four bytes of the emoji; taking a single byte would leave broken
    // UTF-8.
    EXPECT_EQ(delegate.deleted.back(), "\xF0\x9F\x98\x80");
    h.deleteBackward();
    h.deleteBackward();
    EXPECT_EQ(field->getString(), "a");
    EXPECT_EQ(field->getCharCount(), 1);
    h.deleteBackward();
    h.deleteBackward(); // nothing left: no call, no crash
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(delegate.deleted.size(), 4u);
    // With the text empty, the placeholder is on screen again.
    EXPECT_EQ(h.visibleLabelTexts(), std::vector<std::string>{"Your name"});
}

TEST_F(TextFieldTest, ALineFeedIsNeverInsertedButDetachesTheField) {
    ASSERT_TRUE(field->attachWithIME());
    h.type("Bo\nb");
    EXPECT_EQ(field->getString(), "Bo");
    EXPECT_FALSE(field->isAttached());
    EXPECT_FALSE(h.host().isKeyboardVisible());
    // The input is split at the line feed: "Bo" is inserted, the line feed is offered by itself,
    // and the "b" after it never reaches the delegate.
    EXPECT_EQ(delegate.inserted, (std::vector<std::string>{"Bo", "\n"}));

    // Detached, the field takes no more typing.
    h.type("x");
    EXPECT_EQ(field->getString(), "Bo");
}

TEST_F(TextFieldTest, EachRefusalKeepsTheFieldAsItWas) {
    delegate.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_FALSE(h.host().isKeyboardVisible());

    delegate.refuseAttach = false;
    ASSERT_TRUE(field->attachWithIME());
    h.type("ab");
    delegate.refuseInsert = true;
    h.type("c");
    delegate.refuseDelete = true;
    h.deleteBackward();
    EXPECT_EQ(field->getString(), "ab");

    // A refused line feed keeps the field attached; a refused detach too.
    h.type("\n");
    EXPECT_TRUE(field->isAttached());
    // With the insert no longer refused, the line feed goes on to the detach, where the other flag
    // stops it.
    delegate.refuseInsert = false;
    delegate.refuseDetach = true;
    h.type("\n");
    EXPECT_TRUE(field->isAttached());
    EXPECT_TRUE(h.host().isKeyboardVisible());

    delegate.refuseDraw = true;
    h.frame();
    // The field is the scene's only child, so when its drawing is refused the new frame has
    // nothing to draw.
    EXPECT_TRUE(h.drawList().empty());
}
