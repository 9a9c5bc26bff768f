/*
 * Moves, scales, turns and fades a node by blending between a start and an end value. The start is
 * read from the node in startWithTarget(), not at creation, so an action carries on from where
 * earlier ones left the node; FadeIn and FadeOut use fixed starts instead. Each update() computes
 * the value afresh from the start, so rounding does not build up over frames.
 */
#include "engine/actions/BasicActions.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

namespace {
float lerp(float from, float to, float t) {
    // Returns the end value itself at t = 1, since the sum could miss it by a rounding error.
    return t >= 1 ? to : from + (to - from) * t;
}
} // namespace

MoveTo* MoveTo::create(float duration, const Point& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_)
        target_->setPosition(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t));
}

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    // Must come first, as it records the start_ that the end is computed from. Every restart
    // therefore moves on by another delta_.
    MoveTo::startWithTarget(target);
    end_ = start_ + delta_;
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_)
        return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_)
        target_->setRotation(lerp(start_, start_ + angle_, t));
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    // The 0 is never shown: with the last argument true, startWithTarget() replaces it with the
    // node's opacity.
    return autoreleased(new FadeTo(duration, 0, opacity, true));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (fromCurrent_)
        from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Rounds to the nearest step: halfway from 0 to 255 is 127.5, which becomes 128.
    if (target_)
        target_->setOpacity(std::uint8_t(std::lround(lerp(float(from_), float(to_), t))));
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

} // namespace engine
