/*
 * Edits one line of UTF-8 text whose string lives in the Label base. Attaching and detaching go
 * through the IMEDelegate base, and the host's keyboard follows only when that base reports
 * success. Insertion and backspace offer the change to the delegate first, then go through
 * setString, which keeps the character count in step with the text.
 */
#include "engine/scene/TextField.h"

#include "engine/base/Autoreleased.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
// In UTF-8 each byte of a character after its first has the form 10xxxxxx, so the mask leaves
// 0x80.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts the bytes that start a character: "é" is the two bytes C3 A9 and counts as 1.
int countCharacters(const std::string& text) {
    int count = 0;
    for (char c : text)
        if (!isContinuationByte(c))
            ++count;
    return count;
}

void setKeyboardVisible(bool visible) {
    if (platform::HostServices* host = platform::current().host)
        host->setKeyboardVisible(visible);
}
} // namespace

TextField* TextField::create(const std::string& placeholder, const std::string& fontName,
                             float fontSize) {
    auto* field = autoreleased(new TextField());
    field->placeholder_ = placeholder;
    field->initWithString("", fontName, fontSize);
    return field;
}

void TextField::setString(const std::string& text) {
    charCount_ = countCharacters(text);
    Label::setString(text);
}

void TextField::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

const std::string& TextField::displayedText() const {
    return getString().empty() ? placeholder_ : getString();
}

bool TextField::attachWithIME() {
    const bool attached = IMEDelegate::attachWithIME();
    if (attached)
        setKeyboardVisible(true);
    return attached;
}

bool TextField::detachWithIME() {
    const bool detached = IMEDelegate::detachWithIME();
    if (detached)
        setKeyboardVisible(false);
    return detached;
}

bool TextField::isAttached() const {
    return IMEDispatcher::instance().attachedDelegate() == static_cast<const IMEDelegate*>(this);
}

// The delegate answers true to refuse, hence the negation; without a delegate attaching is
// allowed.
bool TextField::canAttachWithIME() {
    return !(delegate_ && delegate_->onTextFieldAttachWithIME(this));
}

bool TextField::canDetachWithIME() {
    return !(delegate_ && delegate_->onTextFieldDetachWithIME(this));
}

void TextField::insertText(const char* text, std::size_t length) {
    const std::string typed(text, length);
    const std::size_t lineFeed = typed.find('\n');
    // Without a line feed the position is npos and substr takes the whole text. "ab\ncd" inserts
    // "ab", and "cd" is dropped.
    const std::string inserted = typed.substr(0, lineFeed);
    if (!inserted.empty()) {
        if (delegate_ && delegate_->onTextFieldInsertText(this, inserted.c_str(), inserted.size()))
            return;
        setString(getString() + inserted);
    }
    if (lineFeed == std::string::npos)
        return;
    // The line feed ends the input: it is offered to the delegate, then the field lets go.
    if (delegate_ && delegate_->onTextFieldInsertText(this, "\n", 1))
        return;
    detachWithIME();
}

void TextField::deleteBackward() {
    const std::string& text = getString();
    if (text.empty())
        return;
    // Steps back from the last byte to the one that starts its character. For "aé", the bytes 61
    // C3 A9, start goes from 2 to 1 and "a" is left.
    std::size_t start = text.size() - 1;
    while (start > 0 && isContinuationByte(text[start]))
        --start;
    const std::string deleted = text.substr(start);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), deleted.size()))
        return;
    setString(text.substr(0, start));
}

void TextField::draw(const RenderContext& context, const AffineTransform& nodeToWorld) {
    if (delegate_ && delegate_->onDraw(this))
        return;
    Label::draw(context, nodeToWorld);
}

} // namespace engine
