#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every node's actions. A running action and its target stay alive until the action ends
// or is removed; actions may be added or removed from inside any callback.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    // Stops every action of every node.
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    // True when no node has an action, running or paused.
    bool hasNoActions() const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct Entry;
    Entry* find(const Node* target) const;
    void stopAndRemove(Entry& entry, std::size_t index);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    bool updating_ = false;
};

} // namespace engine
