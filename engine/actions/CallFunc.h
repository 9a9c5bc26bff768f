#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Listener.h"

namespace engine {

class Node;

// Calls a member operation of a target when it runs. The target is not retained.
class CallFunc : public ActionInstant {
public:
    template <class T> static CallFunc* create(T* target, void (T::*operation)()) {
        return make(Listener<>(target, operation));
    }
    void update(float) override;

private:
    static CallFunc* make(const Listener<>& listener);
    explicit CallFunc(const Listener<>& listener) : listener_(listener) {}

    Listener<> listener_;
};

// Calls back with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    template <class T> static CallFuncN* create(T* target, void (T::*operation)(Node*)) {
        return make(Listener<Node*>(target, operation));
    }
    void update(float) override;

private:
    static CallFuncN* make(const Listener<Node*>& listener);
    explicit CallFuncN(const Listener<Node*>& listener) : listener_(listener) {}

    Listener<Node*> listener_;
};

// Calls back with the node that runs the action and a data pointer given at creation.
class CallFuncND : public ActionInstant {
public:
    template <class T>
    static CallFuncND* create(T* target, void (T::*operation)(Node*, void*), void* data) {
        return make(Listener<Node*, void*>(target, operation), data);
    }
    void update(float) override;

private:
    static CallFuncND* make(const Listener<Node*, void*>& listener, void* data);
    CallFuncND(const Listener<Node*, void*>& listener, void* data)
        : listener_(listener), data_(data) {}

    Listener<Node*, void*> listener_;
    void* data_;
};

} // namespace engine
