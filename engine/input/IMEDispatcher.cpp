/*
 * Connects the soft keyboard with the objects that take its text. Each delegate registers itself
 * when constructed and leaves when destroyed. At most one of them is attached and receives typed
 * text and deletions, while keyboard notifications go to all that are registered. Attaching and
 * detaching both depend on the consent of the delegates concerned.
 */
#include "engine/input/IMEDispatcher.h"

#include "engine/base/Ref.h"
#include "engine/platform/Runtime.h"

#include <algorithm>

namespace engine {

IMEDelegate::IMEDelegate() {
    IMEDispatcher::instance().addDelegate(this);
}

IMEDelegate::~IMEDelegate() {
    IMEDispatcher::instance().removeDelegate(this);
}

bool IMEDelegate::attachWithIME() {
    return IMEDispatcher::instance().attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME() {
    return IMEDispatcher::instance().detachDelegateWithIME(this);
}

const std::string& IMEDelegate::getContentText() {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return empty;
}

IMEDispatcher& IMEDispatcher::instance() {
    return *Runtime::current().ime_;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (delegate && std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end())
        delegates_.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    std::erase(delegates_, delegate);
    // Cleared without didDetachWithIME: when this comes from the destructor, the derived part of
    // the delegate is already gone.
    if (attached_ == delegate)
        attached_ = nullptr;
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end())
        return false;
    // Attaching again succeeds without a second didAttachWithIME.
    if (attached_ == delegate)
        return true;
    if (attached_) {
        // The keyboard moves to the new delegate only if the old one lets go.
        if (!attached_->canDetachWithIME() || !delegate->canAttachWithIME())
            return false;
        IMEDelegate* old = attached_;
        // Cleared before the call, so the old delegate already finds itself detached inside
        // didDetachWithIME.
        attached_ = nullptr;
        old->didDetachWithIME();
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    attached_ = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || attached_ != delegate || !delegate->canDetachWithIME())
        return false;
    attached_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, std::size_t length) {
    if (attached_ && text && length > 0) {
        // A delegate that is also a Ref is kept alive until insertText returns, even if the text
        // makes its owner let go of it; for others the cast gives null.
        RefPtr<Ref> keep(dynamic_cast<Ref*>(attached_));
        attached_->insertText(text, length);
    }
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (attached_) {
        RefPtr<Ref> keep(dynamic_cast<Ref*>(attached_));
        attached_->deleteBackward();
    }
}

template <class Call> void IMEDispatcher::notifyAll(Call call) {
    // Walks a copy, since a callback may add or destroy delegates. The lookup skips those gone in
    // the meantime, and those added during the walk are not called this time.
    const std::vector<IMEDelegate*> delegates = delegates_;
    for (IMEDelegate* d : delegates)
        if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end())
            call(d);
}

void IMEDispatcher::dispatchKeyboardWillShow(KeyboardNotificationInfo& info) {
    // All delegates share the one info, so a change made by one is seen by the next.
    notifyAll([&info](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardDidShow(KeyboardNotificationInfo& info) {
    notifyAll([&info](IMEDelegate* d) { d->keyboardDidShow(info); });
}

void IMEDispatcher::dispatchKeyboardWillHide(KeyboardNotificationInfo& info) {
    notifyAll([&info](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardDidHide(KeyboardNotificationInfo& info) {
    notifyAll([&info](IMEDelegate* d) { d->keyboardDidHide(info); });
}

} // namespace engine
