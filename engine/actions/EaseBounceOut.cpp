/*
 * Reshapes the progress of an inner action: each update() passes through bounce() and goes
 * straight to the inner update(), so the inner action's own clock stays unused.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/base/Autoreleased.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return autoreleased(new EaseBounceOut(action));
}

void EaseBounceOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_)
        inner_->startWithTarget(target);
}

void EaseBounceOut::stop() {
    if (inner_ && target_)
        inner_->stop();
    ActionInterval::stop();
}

void EaseBounceOut::update(float t) {
    if (inner_)
        inner_->update(bounce(t));
}

float EaseBounceOut::bounce(float t) {
    if (t >= 1)
        return 1;
    // Four pieces of the same parabola. The first climbs to 1, as 7.5625 is 2.75 squared; the
    // others dip to 0.75, 0.9375 and 0.984375.
    if (t < 1 / 2.75f)
        return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace engine
