#pragma once

#include "engine/input/IMEDispatcher.h"
#include "engine/scene/Label.h"

#include <string>

namespace engine {

class TextField;

// Told of a text field's events; each answer of true refuses the field's own handling.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return false; }
    virtual bool onTextFieldInsertText(TextField*, const char*, std::size_t) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField*, const char*, std::size_t) { return false; }
    virtual bool onDraw(TextField*) { return false; }
};

// One line of typed text on the soft keyboard, showing a placeholder while empty. A typed line
// feed is never inserted: it detaches the field. Backspace removes one whole UTF-8 character.
class TextField : public Label, public IMEDelegate {
public:
    static TextField* create(const std::string& placeholder, const std::string& fontName,
                             float fontSize);

    void setString(const std::string& text) override;
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // Characters, not bytes.
    int getCharCount() const { return charCount_; }
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    // Attaching opens the soft keyboard, detaching closes it; false when refused.
    bool attachWithIME() override;
    bool detachWithIME() override;
    bool isAttached() const;
    const std::string& displayedText() const override;

    void draw(const RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    const std::string& getContentText() override { return getString(); }

private:
    TextField() = default;

    std::string placeholder_;
    TextFieldDelegate* delegate_ = nullptr;
    int charCount_ = 0;
};

} // namespace engine
