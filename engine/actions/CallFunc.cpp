#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::make(const Listener<>& listener) {
    auto* action = new CallFunc(listener);
    action->autorelease();
    return action;
}

void CallFunc::update(float) {
    listener_();
}

CallFuncN* CallFuncN::make(const Listener<Node*>& listener) {
    auto* action = new CallFuncN(listener);
    action->autorelease();
    return action;
}

void CallFuncN::update(float) {
    listener_(target_);
}

CallFuncND* CallFuncND::make(const Listener<Node*, void*>& listener, void* data) {
    auto* action = new CallFuncND(listener, data);
    action->autorelease();
    return action;
}

void CallFuncND::update(float) {
    listener_(target_, data_);
}

} // namespace engine
