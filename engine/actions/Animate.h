#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

class SpriteFrame;

// Frames to show one after another, each for `delayPerUnit` seconds.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    float getDuration() const { return delay_ * float(frames_.size()); }

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
};

// Shows an animation's frames on a sprite; the last frame stays on show at the end.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    explicit Animate(Animation* animation);

    RefPtr<Animation> animation_;
    int shown_ = -1;
};

} // namespace engine
