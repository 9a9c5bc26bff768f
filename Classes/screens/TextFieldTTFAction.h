#pragma once

#include "Classes/screens/KeyboardNotificationLayer.h"
#include "engine/base/Ref.h"
#include "engine/scene/TextField.h"

namespace engine {
class Action;
}

// The nickname editor: a frame around a one-line field showing the stored nickname. A tap on
// the frame opens the soft keyboard and the field blinks; a tap elsewhere, a typed line feed or
// the editor leaving the stage closes it and stores the text as the nickname ("Player" when
// empty). Each typed character flies in from the top, each deleted one spins off to the left.
// The field holds five single-byte characters at most: an insertion that would bring the count
// plus its length in bytes to six is refused.
class TextFieldTTFAction : public KeyboardNotificationLayer, public engine::TextFieldDelegate {
public:
    static constexpr int kFrameTag = 1;

    // Opens the keyboard on the field (true) or closes it (false).
    void onClickTrackNode(bool clicked) override;
    // The frame's box.
    engine::Rect getTouchRect() override;

    bool onTextFieldAttachWithIME(engine::TextField* sender) override;
    bool onTextFieldDetachWithIME(engine::TextField* sender) override;
    bool onTextFieldInsertText(engine::TextField* sender, const char* text,
                               std::size_t length) override;
    bool onTextFieldDeleteBackward(engine::TextField* sender, const char* text,
                                   std::size_t length) override;
    bool onDraw(engine::TextField* sender) override;

    // Builds the frame and the field with the stored nickname.
    void onEnter() override;
    // A nickname still being typed is stored: the field lets go of the keyboard first.
    void onExit() override;

    // The end of a letter's flight: the letter leaves the editor.
    void callbackRemoveNodeWhenDidAction(engine::Node* node);

private:
    friend TextFieldTTFAction* createTextInputTest();
    TextFieldTTFAction() = default;

    engine::TextField* textField = nullptr;
    engine::RefPtr<engine::Action> blinkAction;
    bool isBlinking = false;
    int charLimit = 0;
};

// A new editor, not yet autoreleased: its owner hands it to the pool and adds it.
TextFieldTTFAction* createTextInputTest();
