#pragma once

#include <vector>

namespace engine {

// Receives the device's keys.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// Tells every registered delegate, in registration order, of a back or menu key press. Changes
// made from inside a callback take effect after the current key.
class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates() { delegates_.clear(); }
    bool isRegistered(const KeypadDelegate* delegate) const;

    void dispatchBackClicked();
    void dispatchMenuClicked();

private:
    template <class Call> void dispatch(Call call);

    std::vector<KeypadDelegate*> delegates_;
};

} // namespace engine
