/*
 * Calls a stored listener whenever update() runs, which happens once per run for an instant
 * action; two of the variants also pass on the target.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/Autoreleased.h"

namespace engine {

CallFunc* CallFunc::make(const Listener<>& listener) {
    return autoreleased(new CallFunc(listener));
}

void CallFunc::update(float) {
    listener_();
}

CallFuncN* CallFuncN::make(const Listener<Node*>& listener) {
    return autoreleased(new CallFuncN(listener));
}

void CallFuncN::update(float) {
    listener_(target_);
}

CallFuncND* CallFuncND::make(const Listener<Node*, void*>& listener, void* data) {
    return autoreleased(new CallFuncND(listener, data));
}

void CallFuncND::update(float) {
    // The data pointer is passed on as given and is not freed here.
    listener_(target_, data_);
}

} // namespace engine
