/*
 * Builds longer actions out of other actions. Sequence, Spawn and Repeat turn their own progress
 * back into seconds, work out each child's share, and call its startWithTarget(), update() and
 * stop() directly, so the child's step() is not used; RepeatForever does step its child. A
 * callback in a child may stop the composite itself, so target_ is checked before moving on. Flags
 * and counters record which children still need a stop().
 */
#include "engine/actions/CompositeActions.h"

#include "engine/base/Autoreleased.h"

#include <algorithm>

namespace engine {

namespace {
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (const FiniteTimeAction* a : actions)
        total += a ? a->getDuration() : 0;
    return total;
}
float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (const FiniteTimeAction* a : actions)
        longest = std::max(longest, a ? a->getDuration() : 0);
    return longest;
}
} // namespace

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(totalDuration(actions)) {
    double start = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a)
            continue;
        // Durations 1, 0 and 2 give starts 0, 1 and 1.
        steps_.push_back({a, start});
        start += a->getDuration();
    }
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Sequence(actions));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Children are not started here but when update() reaches them, so each reads the state its
    // predecessor left on the node.
    for (Step& s : steps_)
        s.started = s.finished = false;
}

void Sequence::stop() {
    for (Step& s : steps_)
        if (s.started && !s.finished) {
            s.finished = true;
            s.action->stop();
        }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = t >= 1 ? getDuration() : double(t) * getDuration();
    // With durations 1 and 2, t = 0.5 means 1.5 seconds: the first child gets 1 and stops, and the
    // second starts and gets 0.25. At t = 1 all remaining children run to their end, even those
    // not yet started.
    for (Step& s : steps_) {
        if (s.finished)
            continue;
        if (now + kTimeSlack < s.start && t < 1)
            return;
        if (!s.started) {
            s.started = true;
            s.action->startWithTarget(target_);
        }
        const double length = s.action->getDuration();
        if (t >= 1 || now + kTimeSlack >= s.start + length) {
            // Marked before the update: if a callback stops this sequence, stop() then passes over
            // this child and leaves it to the call below.
            s.finished = true;
            s.action->update(1);
            s.action->stop();
        } else {
            // The length is above zero here, because a child of zero length has ended in the test
            // above.
            s.action->update(float((now - s.start) / length));
            return;
        }
        // A call-back may have stopped this sequence (its node left the stage).
        if (!target_)
            return;
    }
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(longestDuration(actions)) {
    for (FiniteTimeAction* a : actions)
        if (a)
            parts_.push_back({a});
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Spawn(actions));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Part& p : parts_) {
        p.finished = false;
        p.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Part& p : parts_)
        if (!p.finished) {
            p.finished = true;
            p.action->stop();
        }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = t >= 1 ? getDuration() : double(t) * getDuration();
    for (Part& p : parts_) {
        if (p.finished)
            continue;
        const double length = p.action->getDuration();
        // With lengths 1 and 4, t = 0.5 means 2 seconds: the first child ends and the second gets
        // 0.5.
        const bool ends = t >= 1 || now + kTimeSlack >= length;
        p.action->update(ends ? 1.0f : float(now / length));
        if (ends) {
            p.finished = true;
            p.action->stop();
        }
        if (!target_)
            return;
    }
}

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(action ? action->getDuration() * float(times) : 0), inner_(action),
      times_(action ? times : 0) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return autoreleased(new Repeat(action, times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    // A null action has times_ set to 0, so this test also guards inner_.
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::stop() {
    // A run is still open. Raising done_ first keeps a second stop() from reaching the inner
    // action again.
    if (done_ < times_) {
        done_ = times_;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double length = inner_ ? inner_->getDuration() : 0;
    const double now = t >= 1 ? getDuration() : double(t) * getDuration();
    // With length 2 and 3 times, t = 0.75 means 4.5 seconds: two runs end and the third gets 0.25.
    // An action of zero length makes all its runs in one update.
    while (done_ < times_) {
        const double loopEnd = (done_ + 1) * length;
        if (t < 1 && now + kTimeSlack < loopEnd) {
            inner_->update(float((now - done_ * length) / length));
            return;
        }
        inner_->update(1);
        inner_->stop();
        if (!target_)
            return;
        if (++done_ < times_)
            inner_->startWithTarget(target_);
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_)
        inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && target_)
        inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!inner_)
        return;
    inner_->step(dt);
    // A long frame may finish several repetitions; an instant one runs once a frame.
    for (int repeats = 0; target_ && inner_->isDone() && repeats < 1000; ++repeats) {
        // Read before the restart, which sets the elapsed time back to zero. A fresh 1-second
        // action stepped by 2.5 restarts with 1.5 left, then again with 0.5.
        const double leftover = inner_->getElapsed() - inner_->getDuration();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= 0 || leftover <= kTimeSlack)
            break;
        inner_->step(float(leftover));
    }
}

} // namespace engine
