#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {

// What the soft keyboard tells its listeners: where it ends up, in design units.
struct KeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

// Something that takes typed text while attached to the soft keyboard.
class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // Asks the dispatcher to make this the keyboard's delegate; false when refused.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char*, std::size_t) {}
    virtual void deleteBackward() {}
    virtual const std::string& getContentText();

    virtual void keyboardWillShow(KeyboardNotificationInfo&) {}
    virtual void keyboardDidShow(KeyboardNotificationInfo&) {}
    virtual void keyboardWillHide(KeyboardNotificationInfo&) {}
    virtual void keyboardDidHide(KeyboardNotificationInfo&) {}

protected:
    IMEDelegate();
};

// Routes typed text to the attached delegate and keyboard notifications to every delegate.
class IMEDispatcher {
public:
    static IMEDispatcher& instance();

    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* attachedDelegate() const { return attached_; }

    // From the host: text typed, Backspace, and the keyboard's comings and goings.
    void dispatchInsertText(const char* text, std::size_t length);
    void dispatchDeleteBackward();
    void dispatchKeyboardWillShow(KeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(KeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(KeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(KeyboardNotificationInfo& info);

private:
    friend class Runtime;
    IMEDispatcher() = default;

    template <class Call> void notifyAll(Call call);

    std::vector<IMEDelegate*> delegates_;
    IMEDelegate* attached_ = nullptr;
};

} // namespace engine
