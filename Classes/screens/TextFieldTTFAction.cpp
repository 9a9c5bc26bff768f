/*
 * Edits the stored nickname and animates letters as they come and go. onEnter builds the frame and
 * the field, makes the editor the field's delegate and gives the field to the base class as the
 * node to track. A tap then attaches or detaches the keyboard, and the field reports back through
 * the onTextField methods. isBlinking is set on attach and cleared on detach, so it also marks an
 * edit that has yet to be stored.
 */
#include "Classes/screens/TextFieldTTFAction.h"

#include "Classes/services/AudioConfigUtil.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int kNickNameLimit = 6;
constexpr const char* kDefaultNickName = "Player";
constexpr const char* kFontName = "Arial";
constexpr float kFontSize = 40;
constexpr float kBlinkHalfSeconds = 0.25f;
constexpr float kFlyInSeconds = 0.5f;
constexpr float kFlyInStartScale = 8;
constexpr float kFlyOffSeconds = 1.0f;
constexpr float kSpinSeconds = 0.2f;
constexpr unsigned int kSpins = 5;
const engine::Color3B kFlyInColor{226, 121, 7};
const engine::Point kFramePosition{320, 749};
const engine::Point kFieldPosition{320, 717};

engine::Size screenSize() {
    return engine::Director::instance().getWinSize();
}

} // namespace

TextFieldTTFAction* createTextInputTest() {
    auto* editor = new TextFieldTTFAction();
    editor->init();
    return editor;
}

void TextFieldTTFAction::onEnter() {
    KeyboardNotificationLayer::onEnter();
    charLimit = kNickNameLimit;
    // One blink lasts half a second. The action is kept so that the detach can stop the very one
    // the attach started.
    blinkAction = engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kBlinkHalfSeconds), engine::FadeIn::create(kBlinkHalfSeconds)));
    isBlinking = false;

    if (engine::Sprite* frame = engine::Sprite::create("ic_nickname_edit.png")) {
        frame->setAnchorPoint({0.5f, 1.0f});
        frame->setPosition(kFramePosition);
        addChild(frame, 0, kFrameTag);
    }

    const std::string nickName = AudioConfigUtil().getPlayerNickName();
    textField = engine::TextField::create("", kFontName, kFontSize);
    textField->setString(nickName);
    textField->setPosition(kFieldPosition);
    textField->setColor({255, 255, 255});
    textField->setOpacity(255);
    addChild(textField);
    textField->setDelegate(this);
    // From here on the base class answers taps and keyboard notices.
    trackNode = textField;
}

void TextFieldTTFAction::onExit() {
    // The back button takes its tap for itself, so no tap elsewhere closes the keyboard on the
    // way out: without this the name typed would be lost.
    if (textField->isAttached())
        textField->detachWithIME();
    // Released only after the detach above, which still needs the action to stop the blinking.
    blinkAction.reset();
    KeyboardNotificationLayer::onExit();
}

void TextFieldTTFAction::onClickTrackNode(bool clicked) {
    if (clicked)
        textField->attachWithIME();
    else
        textField->detachWithIME();
}

engine::Rect TextFieldTTFAction::getTouchRect() {
    // When the frame picture could not be loaded no child has the tag, and an empty rectangle
    // stands in for its box.
    engine::Node* frame = getChildByTag(kFrameTag);
    return frame ? frame->boundingBox() : engine::Rect();
}

// A second attach with no detach in between leaves the running blink alone instead of starting it
// twice.
bool TextFieldTTFAction::onTextFieldAttachWithIME(engine::TextField* sender) {
    if (!isBlinking) {
        sender->runAction(blinkAction.get());
        isBlinking = true;
    }
    return false;
}

bool TextFieldTTFAction::onTextFieldDetachWithIME(engine::TextField* sender) {
    // Only a detach that follows an attach stores anything.
    if (!isBlinking)
        return false;
    std::string nickName = sender->getString();
    if (nickName.empty()) {
        nickName = kDefaultNickName;
        // The field gets the default too, so that it shows the same name as the one stored.
        sender->setString(nickName);
    }
    AudioConfigUtil().savePlayerNickName(nickName);
    sender->stopAction(blinkAction.get());
    // The blink may have been stopped in the middle of a fade, so full opacity is put back.
    sender->setOpacity(255);
    isBlinking = false;
    return false;
}

// Returning true refuses the text. With four characters in the field a one-byte letter makes 5 and
// passes; with five it makes 6 and is refused. A three-byte character is already refused at three,
// since 3 + 3 = 6.
bool TextFieldTTFAction::onTextFieldInsertText(engine::TextField* sender, const char* text,
                                               std::size_t length) {
    // A line feed is never inserted: let through, it ends the typing.
    if (text[0] == '\n')
        return false;
    // Characters already there count one each, the new text by its bytes.
    if (sender->getCharCount() + int(length) >= charLimit)
        return true;

    engine::Label* letter = engine::Label::create(std::string(text, length), kFontName, kFontSize);
    letter->setColor(kFlyInColor);
    addChild(letter);
    engine::Point end = sender->getPosition();
    // Takes the field as centred on its position, so half its width to the right is the end of the
    // text. In an empty field the letter flies to the middle.
    if (sender->getCharCount() > 0)
        end.x += sender->getContentSize().width / 2;
    // Starts straight above its target, two unscaled letter heights below the top of the screen.
    letter->setPosition(end.x, screenSize().height - letter->getContentSize().height * 2);
    letter->setScale(kFlyInStartScale);
    letter->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlyInSeconds, end),
                              engine::ScaleTo::create(kFlyInSeconds, 1.0f),
                              engine::FadeOut::create(kFlyInSeconds)),
        engine::CallFuncN::create(this, &TextFieldTTFAction::callbackRemoveNodeWhenDidAction)));
    return false;
}

bool TextFieldTTFAction::onTextFieldDeleteBackward(engine::TextField* sender, const char* text,
                                                   std::size_t length) {
    engine::Label* letter = engine::Label::create(std::string(text, length), kFontName, kFontSize);
    addChild(letter);
    // Where the text ends.
    const float fieldWidth = sender->getContentSize().width;
    // Sets the letter's right edge on the text's end: a field 120 wide and a letter 20 wide give a
    // shift of 50, so the letter reaches from 40 to 60 right of the middle.
    letter->setPosition(sender->getPosition() +
                        engine::Point((fieldWidth - letter->getContentSize().width) / 2, 0));

    // Off the left edge, somewhere in the upper half of the screen, spinning either way.
    const engine::Size screen = screenSize();
    // lrand48 gives 0 to 2^31 - 1, so the quotient stays below 0.5 and the height lies between 0.5
    // and just under 1.
    const double height = 0.5 + double(lrand48()) / 4294967296.0;
    const engine::Point end(-screen.width / 4, float(screen.height * height));
    const float turn = lrand48() % 2 == 0 ? -360.0f : 360.0f;
    // Five spins of 0.2 s fill the same second as the flight and the fade, so the letter is
    // removed as all three end.
    letter->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::MoveTo::create(kFlyOffSeconds, end),
            engine::Repeat::create(engine::RotateBy::create(kSpinSeconds, turn), kSpins),
            engine::FadeOut::create(kFlyOffSeconds)),
        engine::CallFuncN::create(this, &TextFieldTTFAction::callbackRemoveNodeWhenDidAction)));
    return false;
}

bool TextFieldTTFAction::onDraw(engine::TextField* /*sender*/) {
    return false;
}

// Last step of both letter sequences. Without it each typed or deleted character would leave a
// faded label among the editor's children.
void TextFieldTTFAction::callbackRemoveNodeWhenDidAction(engine::Node* node) {
    removeChild(node, true);
}
