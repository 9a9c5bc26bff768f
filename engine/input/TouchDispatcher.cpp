/*
 * Tracks the touches in progress by id and passes their events to handlers, one per registered
 * delegate. touchBegan creates the touch and records who claims it; move, end and cancel share
 * deliver, which reaches claimers only. dispatching_ counts nested events: while it is above zero,
 * additions wait in pendingAdds_ and removals only set a flag, so handler pointers in a running
 * loop stay valid. The outermost event then calls applyPendingChanges to merge, sort and free.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

#include <algorithm>

namespace engine {

struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    Ref* owner = nullptr; // the delegate as an engine object, retained while registered
    int priority = 0;
    bool swallows = false;
    unsigned long sequence = 0;
    // Ids of unfinished touches whose start this delegate answered with true.
    std::vector<int> claimed;
    bool removed = false;

    bool holds(int id) const {
        return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
    }
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    // A depth of zero makes the removal below free the handlers at once instead of leaving them
    // flagged.
    dispatching_ = 0;
    removeAllDelegates();
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate || isRegistered(delegate))
        return;
    auto* handler = new Handler();
    handler->delegate = delegate;
    handler->owner = dynamic_cast<Ref*>(delegate);
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    handler->sequence = nextSequence_++;
    if (handler->owner)
        handler->owner->retain();
    pendingAdds_.push_back(handler);
    if (dispatching_ == 0)
        applyPendingChanges();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    for (Handler* h : handlers_)
        if (h->delegate == delegate)
            h->removed = true;
    for (Handler* h : pendingAdds_)
        if (h->delegate == delegate)
            h->removed = true;
    if (dispatching_ == 0)
        applyPendingChanges();
}

void TouchDispatcher::removeAllDelegates() {
    for (Handler* h : handlers_)
        h->removed = true;
    for (Handler* h : pendingAdds_)
        h->removed = true;
    if (dispatching_ == 0)
        applyPendingChanges();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    // A delegate removed during an event counts as gone at once, so it can be added again within
    // that event and gets a new handler.
    auto live = [delegate](const Handler* h) { return h->delegate == delegate && !h->removed; };
    return std::any_of(handlers_.begin(), handlers_.end(), live) ||
           std::any_of(pendingAdds_.begin(), pendingAdds_.end(), live);
}

std::size_t TouchDispatcher::delegateCount() const {
    auto live = [](const Handler* h) { return !h->removed; };
    return std::count_if(handlers_.begin(), handlers_.end(), live) +
           std::count_if(pendingAdds_.begin(), pendingAdds_.end(), live);
}

void TouchDispatcher::applyPendingChanges() {
    handlers_.insert(handlers_.end(), pendingAdds_.begin(), pendingAdds_.end());
    pendingAdds_.clear();
    std::vector<Handler*> gone;
    std::erase_if(handlers_, [&gone](Handler* h) {
        if (h->removed)
            gone.push_back(h);
        return h->removed;
    });
    // A new handler can belong before older ones: priorities 5, 0, 0 added in that order run as
    // second, third, first.
    std::stable_sort(handlers_.begin(), handlers_.end(), [](const Handler* a, const Handler* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
    });
    // Released last: a delegate's destructor may call back into the dispatcher.
    for (Handler* h : gone) {
        Ref* owner = h->owner;
        delete h;
        if (owner)
            owner->release();
    }
}

void TouchDispatcher::touchBegan(int id, const Point& location) {
    // Only starts are blocked: a touch already in progress still moves and ends, while one dropped
    // here has no entry, so deliver ignores its later events.
    if (!enabled_)
        return;
    // The id is still in use, so its old touch is cancelled first; otherwise the old claimers
    // would keep the id and receive the new touch's moves.
    if (touches_.count(id))
        deliver(id, location, Phase::Cancelled);
    RefPtr<Touch> touch(Touch::create(id, location));
    touches_[id] = touch;
    ++dispatching_;
    const std::vector<Handler*> handlers = handlers_;
    for (Handler* h : handlers) {
        if (h->removed)
            continue;
        RefPtr<Ref> keep(h->owner);
        const bool claimed = h->delegate->onTouchBegan(touch.get());
        // A delegate removed during its own callback gains no claim and swallows nothing, even if
        // it answered true.
        if (claimed && !h->removed) {
            h->claimed.push_back(id);
            if (h->swallows)
                break;
        }
    }
    --dispatching_;
    if (dispatching_ == 0)
        applyPendingChanges();
}

void TouchDispatcher::touchMoved(int id, const Point& location) {
    deliver(id, location, Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, const Point& location) {
    deliver(id, location, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int id, const Point& location) {
    deliver(id, location, Phase::Cancelled);
}

void TouchDispatcher::cancelAllTouches() {
    // deliver erases from touches_, so a copy is walked. Cancelling at the touch's own location
    // shows the delegates no movement.
    std::vector<std::pair<int, Point>> active;
    for (const auto& [id, touch] : touches_)
        active.emplace_back(id, touch->getLocation());
    for (const auto& [id, location] : active)
        deliver(id, location, Phase::Cancelled);
}

void TouchDispatcher::deliver(int id, const Point& location, Phase phase) {
    auto found = touches_.find(id);
    if (found == touches_.end())
        return;
    RefPtr<Touch> touch = found->second;
    touch->moveTo(location);
    const bool finishing = phase != Phase::Moved;
    // Forgotten before the callbacks, so one that cancels all touches cannot finish this one
    // twice; the local reference keeps the touch alive.
    if (finishing)
        touches_.erase(found);
    ++dispatching_;
    const std::vector<Handler*> handlers = handlers_;
    for (Handler* h : handlers) {
        if (h->removed || !h->holds(id))
            continue;
        if (finishing)
            std::erase(h->claimed, id);
        RefPtr<Ref> keep(h->owner);
        if (phase == Phase::Moved)
            h->delegate->onTouchMoved(touch.get());
        else if (phase == Phase::Ended)
            h->delegate->onTouchEnded(touch.get());
        else
            h->delegate->onTouchCancelled(touch.get());
    }
    --dispatching_;
    if (dispatching_ == 0)
        applyPendingChanges();
}

} // namespace engine
