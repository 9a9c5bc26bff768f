/*
 * Turns frame time into progress for timed actions and gives instant ones a single update, both
 * through the subclass's update().
 */
#include "engine/actions/Action.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const {
    return elapsed_ + kTimeSlack >= duration_;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt > 0 ? dt : 0;
    // A zero duration already counts as done, so the division never sees it.
    update(isDone() ? 1.0f : float(elapsed_ / duration_));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

} // namespace engine
