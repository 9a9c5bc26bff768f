/*
 * Keeps the nodes' timers in one list and, once per update, fires those that are due before
 * advancing the actions. A timer leaves in two steps: it is marked dead, then compact erases it.
 * While update walks the list, updating_ holds that erasure back, so callbacks may schedule and
 * unschedule freely. Timers are held by pointer, so the one being fired stays in place even when a
 * callback makes the list grow.
 */
#include "engine/director/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Frame steps of 1/60 s add up to a hair under a whole second in binary: the slack keeps a
// one-second timer on the 60th frame, not the 61st.
constexpr double kSlack = 1e-6;
} // namespace

struct Scheduler::Timer {
    Node* owner = nullptr;
    Listener<float> callback;
    double interval = 0;
    double delay = 0;
    unsigned int repeat = 0;
    unsigned int fired = 0;
    // Time gathered towards the next call: first towards the delay, then, once delayDone is set,
    // towards the interval.
    double elapsed = 0;
    bool delayDone = false;
    bool paused = false;
    bool dead = false;
    bool justAdded = false;

    bool sameAs(const Node* o, const Listener<float>& c) const {
        // A dead timer matches nothing, so a callback unscheduled and scheduled again within one
        // update gets a fresh timer.
        return !dead && owner == o && callback.sameAs(c);
    }
};

Scheduler::Scheduler() = default;
// Defined here because destroying the list needs the complete Timer type, which the header only
// declares.
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Node* owner, const Listener<float>& callback, float interval,
                         unsigned int repeat, float delay, bool paused) {
    for (auto& timer : timers_) {
        if (timer->sameAs(owner, callback)) {
            // The time already elapsed, the delay, the repeat count and the paused state stay as
            // they were.
            timer->interval = std::max(0.0f, interval);
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->owner = owner;
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->delayDone = delay <= 0;
    timer->repeat = repeat;
    timer->paused = paused;
    timer->justAdded = updating_;
    timers_.push_back(std::move(timer));
}

bool Scheduler::isIdle() const {
    return actions_.hasNoActions() &&
           std::none_of(timers_.begin(), timers_.end(),
                        [](const auto& timer) { return !timer->dead && !timer->paused; });
}

double Scheduler::secondsUntilDue() const {
    if (!actions_.hasNoActions())
        return 0;
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& timer : timers_) {
        if (timer->dead || timer->paused)
            continue;
        if (timer->justAdded || (timer->interval <= 0 && timer->delayDone))
            return 0;
        const double due = timer->delayDone ? timer->interval : timer->delay;
        // A timer given a shorter interval may have more time elapsed than it now needs; the clamp
        // makes that 0, not a negative wait.
        soonest = std::min(soonest, std::max(0.0, due - timer->elapsed));
    }
    return soonest;
}

void Scheduler::unschedule(const Node* owner, const Listener<float>& callback) {
    for (auto& timer : timers_)
        if (timer->sameAs(owner, callback))
            timer->dead = true;
    // Erasing during update would shift the timers under its index; update compacts the list
    // itself when done.
    if (!updating_)
        compact();
}

bool Scheduler::isScheduled(const Node* owner, const Listener<float>& callback) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& timer) { return timer->sameAs(owner, callback); });
}

void Scheduler::unscheduleAllForTarget(const Node* owner) {
    for (auto& timer : timers_)
        if (timer->owner == owner)
            timer->dead = true;
    if (!updating_)
        compact();
}

void Scheduler::pauseTarget(const Node* owner) {
    for (auto& timer : timers_)
        if (timer->owner == owner)
            timer->paused = true;
}

void Scheduler::resumeTarget(const Node* owner) {
    for (auto& timer : timers_)
        if (timer->owner == owner)
            timer->paused = false;
}

std::size_t Scheduler::timerCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; });
}

void Scheduler::update(float dt) {
    updating_ = true;
    // New timers go to the back and wait for the next frame; dead ones are only marked.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.dead || timer.paused || timer.justAdded)
            continue;
        fire(timer, dt);
    }
    for (auto& timer : timers_)
        timer->justAdded = false;
    updating_ = false;
    compact();
    // Runs after updating_ is cleared, so a timer unscheduled by an action is erased at once.
    actions_.update(dt);
}

void Scheduler::fire(Timer& timer, float dt) {
    timer.elapsed += dt;
    // The owner stays alive through its own callback, even if that removes it from the stage.
    RefPtr<Node> keep(timer.owner);
    if (timer.interval <= 0 && timer.delayDone) {
        timer.callback(dt);
        // The count is compared before it goes up, which gives repeat + 1 calls: with repeat 2,
        // fired is 0, 1, then 2, and the third call is the last.
        if (timer.repeat != Node::kRepeatForever && timer.fired++ >= timer.repeat)
            timer.dead = true;
        return;
    }
    // One call per elapsed interval, so a long frame does not swallow ticks.
    while (!timer.dead && !timer.paused) {
        const double due = timer.delayDone ? timer.interval : timer.delay;
        if (timer.elapsed + kSlack < due)
            break;
        // The remainder is carried over, not dropped: an interval of 0.1 s and a step of 0.25 s
        // give two calls and leave 0.05 s for the next frame.
        timer.elapsed -= due;
        timer.delayDone = true;
        timer.callback(float(due > 0 ? due : dt));
        if (timer.repeat != Node::kRepeatForever && timer.fired++ >= timer.repeat)
            timer.dead = true;
        // After its delay, an every-frame timer would be due again at once and loop forever; its
        // next call waits for the next frame.
        if (timer.interval <= 0)
            break;
    }
}

void Scheduler::compact() {
    std::erase_if(timers_, [](const auto& timer) { return timer->dead; });
}

} // namespace engine
