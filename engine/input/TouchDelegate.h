#pragma once

namespace engine {

class Touch;

// Receives touches one at a time. Answering true to the start claims the touch: only a claimer
// receives that touch's moves, its end or its cancel.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

} // namespace engine
