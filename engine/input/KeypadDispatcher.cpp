/*
 * Keeps a list of raw delegate pointers and calls those still registered when a back or menu key
 * arrives. Both key methods go through dispatch, which walks a snapshot so that callbacks may add
 * or remove delegates.
 */
#include "engine/input/KeypadDispatcher.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && !isRegistered(delegate))
        delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    std::erase(delegates_, delegate);
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

template <class Call> void KeypadDispatcher::dispatch(Call call) {
    const std::vector<KeypadDelegate*> delegates = delegates_;
    for (KeypadDelegate* delegate : delegates) {
        // One removed by an earlier delegate of this same key press hears nothing.
        if (!isRegistered(delegate))
            continue;
        // The list does not retain its delegates, so a reference-counted one is held here in case
        // its callback drops the last other reference; for other delegates the cast gives null.
        RefPtr<Ref> keep(dynamic_cast<Ref*>(delegate));
        call(delegate);
    }
}

void KeypadDispatcher::dispatchBackClicked() {
    dispatch([](KeypadDelegate* d) { d->keyBackClicked(); });
}

void KeypadDispatcher::dispatchMenuClicked() {
    dispatch([](KeypadDelegate* d) { d->keyMenuClicked(); });
}

} // namespace engine
