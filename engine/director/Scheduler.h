#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/Listener.h"

#include <memory>
#include <vector>

namespace engine {

class Node;

// Timers of nodes, then their actions, advanced once a frame by the director. Timers may be
// added or removed from inside any callback; the change is safe and takes effect at once.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback` every `interval` seconds (0 = every frame), `repeat` + 1 times
    // (Node::kRepeatForever for no end), first after `delay` (or after `interval` when delay is
    // 0). Scheduling the same callback again only updates its interval.
    void schedule(Node* owner, const Listener<float>& callback, float interval, unsigned int repeat,
                  float delay, bool paused);
    void unschedule(const Node* owner, const Listener<float>& callback);
    bool isScheduled(const Node* owner, const Listener<float>& callback) const;
    void unscheduleAllForTarget(const Node* owner);
    void pauseTarget(const Node* owner);
    void resumeTarget(const Node* owner);
    std::size_t timerCount() const;
    // True when no timer is left to fire and no action to run: time passing changes nothing.
    bool isIdle() const;
    // How much time may pass before a timer fires: 0 while an action runs or a timer fires every
    // frame or waits for its first frame, infinity when no timer is left.
    double secondsUntilDue() const;

    // Runs the timers, then the actions, for `dt` seconds (whatever dt it is given).
    void update(float dt);
    ActionManager& getActionManager() { return actions_; }

private:
    struct Timer;
    void fire(Timer& timer, float dt);
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;
    ActionManager actions_;
    bool updating_ = false;
};

} // namespace engine
