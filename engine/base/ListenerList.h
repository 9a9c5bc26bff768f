#pragma once

#include "engine/base/Listener.h"

#include <algorithm>
#include <vector>

namespace engine {

// The listeners of one event, told in the order they were added. The list may change while it
// is being told: a listener removed meanwhile is not called any more (its target may be gone),
// and one added meanwhile is first told of the next event.
template <class... Args> class ListenerList {
public:
    // Adds `listener` unless it is already there.
    void add(const Listener<Args...>& listener) {
        if (listener && !contains(listener))
            listeners_.push_back(listener);
    }
    void remove(const Listener<Args...>& listener) {
        std::erase_if(listeners_, [&](const Listener<Args...>& l) { return l.sameAs(listener); });
    }
    bool contains(const Listener<Args...>& listener) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](const Listener<Args...>& l) { return l.sameAs(listener); });
    }
    std::size_t size() const { return listeners_.size(); }

    void notify(Args... args) const {
        const std::vector<Listener<Args...>> told = listeners_;
        for (const Listener<Args...>& listener : told)
            if (contains(listener))
                listener(args...);
    }

private:
    std::vector<Listener<Args...>> listeners_;
};

} // namespace engine
