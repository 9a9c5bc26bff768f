#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <map>
#include <vector>

namespace engine {

class Touch;
class TouchDelegate;

// Offers each touch to the registered delegates, lowest priority number first (equal priorities
// in registration order). A swallowing claimer hides the touch from the delegates after it.
// Changes to the delegate list made during an event take effect after that event, and a delegate
// that is an engine object stays alive through its own callbacks.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    // The delegate receives nothing more, not even the rest of a touch it holds.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;
    std::size_t delegateCount() const;

    // While disabled (a scene transition), new touches reach nobody.
    void setDispatchEvents(bool enabled) { enabled_ = enabled; }
    bool isDispatchEvents() const { return enabled_; }

    // Touch events by id, in design units.
    void touchBegan(int id, const Point& location);
    void touchMoved(int id, const Point& location);
    void touchEnded(int id, const Point& location);
    void touchCancelled(int id, const Point& location);
    // Cancels every touch in progress (the app went to the background).
    void cancelAllTouches();

private:
    struct Handler;
    enum class Phase { Moved, Ended, Cancelled };
    void deliver(int id, const Point& location, Phase phase);
    void applyPendingChanges();

    std::vector<Handler*> handlers_;
    std::vector<Handler*> pendingAdds_;
    std::map<int, RefPtr<Touch>> touches_;
    unsigned long nextSequence_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
};

} // namespace engine
