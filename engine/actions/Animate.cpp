/*
 * Plays a list of frames on a sprite by turning progress into a frame index, and touches the
 * sprite only when that index changes.
 */
#include "engine/actions/Animate.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <algorithm>

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    auto* animation = autoreleased(new Animation());
    // Null frames are dropped and so add nothing to the duration.
    for (SpriteFrame* frame : frames)
        if (frame)
            animation->frames_.emplace_back(frame);
    animation->delay_ = delayPerUnit;
    return animation;
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->getDuration() : 0), animation_(animation) {}

Animate* Animate::create(Animation* animation) {
    return autoreleased(new Animate(animation));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Forgets the last index, so a repeated run sets its first frame again.
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_ || animation_->getFrames().empty())
        return;
    const int count = int(animation_->getFrames().size());
    // With 4 frames, t = 0.5 gives index 2, while t = 1 gives 4 and is held to 3.
    const int index = std::min(count - 1, int(t * float(count)));
    if (index != shown_) {
        shown_ = index;
        sprite->setDisplayFrame(animation_->getFrames()[index].get());
    }
}

} // namespace engine
