#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Plays an interval action with a bounce at its end, like a ball dropped onto its target.
class EaseBounceOut : public ActionInterval {
public:
    static EaseBounceOut* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // The bounce curve: 0 at 0, exactly 1 at 1.
    static float bounce(float t);

private:
    explicit EaseBounceOut(ActionInterval* action)
        : ActionInterval(action ? action->getDuration() : 0), inner_(action) {}

    RefPtr<ActionInterval> inner_;
};

} // namespace engine
