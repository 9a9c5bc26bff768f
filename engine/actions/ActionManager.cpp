/*
 * Steps the running actions of every node that is not paused. Actions are grouped in one entry per
 * target, and the entry holds references to the node and its actions. Removing an action only
 * empties its slot; compact() later drops the empty slots and then the entries left without
 * actions, at once when idle or at the end of update() when a callback did the removing. This
 * keeps the indexes used by update() valid while callbacks change the lists.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

// Each entry is allocated on its own, so a reference to it survives the growth of entries_ when a
// callback adds an action for a new node.
struct ActionManager::Entry {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions; // a removed action leaves an empty slot until compaction
    bool paused = false;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

bool ActionManager::hasNoActions() const {
    for (const auto& entry : entries_)
        for (const RefPtr<Action>& action : entry->actions)
            if (action)
                return false;
    return true;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (const auto& entry : entries_)
        if (entry->target.get() == target)
            return entry.get();
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    Entry* entry = find(target);
    // The paused argument counts only for a new entry; a node that already has one keeps its
    // current state.
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        entry->paused = paused;
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::stopAndRemove(Entry& entry, std::size_t index) {
    RefPtr<Action> action = entry.actions[index];
    // The slot is emptied before stop() runs, so a removal made from inside stop() no longer finds
    // this action. The local reference keeps it alive until the end.
    entry.actions[index].reset();
    if (action->getTarget())
        action->stop();
    if (!updating_)
        compact();
}

void ActionManager::removeAction(Action* action) {
    for (auto& entry : entries_)
        for (std::size_t i = 0; i < entry->actions.size(); ++i)
            if (entry->actions[i].get() == action) {
                stopAndRemove(*entry, i);
                // compact() may have freed the entry by now, so the loops must not go on.
                return;
            }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Entry* entry = find(target))
        for (std::size_t i = 0; i < entry->actions.size(); ++i)
            if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
                // Only the first action with this tag is removed; others that share it keep
                // running.
                stopAndRemove(*entry, i);
                return;
            }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry)
        return;
    // Kept alive while its actions stop: the entry may hold the target's last reference.
    RefPtr<Node> keep = entry->target;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i]) {
            RefPtr<Action> action = entry->actions[i];
            entry->actions[i].reset();
            if (action->getTarget())
                action->stop();
        }
    if (!updating_)
        compact();
}

void ActionManager::removeAllActions() {
    // A copy of the targets, because each removal below may compact entries_ and would upset a
    // loop over it.
    std::vector<RefPtr<Node>> targets;
    for (const auto& entry : entries_)
        targets.push_back(entry->target);
    for (const RefPtr<Node>& target : targets)
        removeAllActionsFromTarget(target.get());
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target))
        for (const RefPtr<Action>& action : entry->actions)
            if (action && action->getTag() == tag)
                return action.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry)
        return 0;
    return std::count_if(entry->actions.begin(), entry->actions.end(),
                         [](const RefPtr<Action>& a) { return bool(a); });
}

void ActionManager::pauseTarget(const Node* target) {
    if (Entry* entry = find(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = find(target))
        entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Both counts are taken before stepping. A node added by a callback waits for the next update,
    // and so does an action added to the node being stepped; one added to an existing node further
    // down the list still runs in this pass.
    const std::size_t entryCount = entries_.size();
    for (std::size_t e = 0; e < entryCount; ++e) {
        Entry& entry = *entries_[e];
        const std::size_t actionCount = entry.actions.size();
        // The pause flag is read again before each action, so a callback that pauses its node also
        // holds back the node's remaining actions.
        for (std::size_t i = 0; i < actionCount && !entry.paused; ++i) {
            RefPtr<Action> action = entry.actions[i];
            if (!action)
                continue;
            // The target outlives whatever its action's callbacks do to it.
            RefPtr<Node> keep = entry.target;
            action->step(dt);
            // The step may have removed this action already, so the slot is compared before it is
            // emptied.
            if (action->isDone() && i < entry.actions.size() && entry.actions[i] == action.get())
                stopAndRemove(entry, i);
        }
    }
    // Cleared before compacting, so that removals made by a node's destructor can compact for
    // themselves.
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    for (auto& entry : entries_)
        std::erase_if(entry->actions, [](const RefPtr<Action>& a) { return !a; });
    // Releasing a target may free it, and its destructor may touch this manager: erase first.
    std::vector<std::unique_ptr<Entry>> empty;
    // Moving leaves null pointers behind for the erase below; the entries themselves die when the
    // local vector goes out of scope.
    for (auto& entry : entries_)
        if (entry->actions.empty())
            empty.push_back(std::move(entry));
    std::erase_if(entries_, [](const auto& entry) { return !entry; });
}

} // namespace engine
