/*
 * Plays frames cut from the sprite's texture as engine actions and reports progress to one
 * listener. initAnimationFrame fills the frames that the animate overloads draw on; the overloads
 * gather the frames to show and hand them to play. A callback action closes each run or loop and
 * leads through the virtual finish methods to notify.
 */
#include "Classes/kit/KdAnimateSprite.h"

#include "Classes/kit/KdLog.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"

using engine::SpriteFrame;

namespace {
constexpr int kStarted = 0;
constexpr int kFinished = 1;
constexpr int kLoopFinished = 2;
constexpr int kPickedFrameCount = 4;
} // namespace

KdAnimateSprite::KdAnimateSprite(float width, float height, int columns, int rows)
    : KdTiledSprite(width, height, columns, rows) {}

void KdAnimateSprite::initAnimationFrame() {
    frames.clear();
    if (!getTexture()) {
        KdLog("%s     %s", "KdAnimateSprite", "[initAnimationFrame]");
        return;
    }
    frames.reserve(std::size_t(m_Total_Frame));
    for (int i = 0; i < m_Total_Frame; ++i)
        frames.emplace_back(SpriteFrame::create(getTexture(), frameRect(i)));
}

void KdAnimateSprite::animate(float delay) {
    animate(delay, false);
}

void KdAnimateSprite::animate(float delay, bool loop) {
    std::vector<SpriteFrame*> shown;
    for (const engine::RefPtr<SpriteFrame>& frame : frames)
        shown.push_back(frame.get());
    play(shown, delay, loop);
}

void KdAnimateSprite::animate(const int* frameIndexes, float delay) {
    animate(frameIndexes, delay, false);
}

void KdAnimateSprite::animate(const int* frameIndexes, float delay, bool loop) {
    std::vector<SpriteFrame*> shown;
    // Stops at the first bad index: with 8 frames, {0, 3, 9, 1} gathers only two, and the count
    // check below then refuses the whole run. The array must hold four entries unless a bad one
    // comes earlier.
    for (int i = 0; frameIndexes && i < kPickedFrameCount; ++i) {
        const int index = frameIndexes[i];
        if (index < 0 || std::size_t(index) >= frames.size())
            break;
        shown.push_back(frames[std::size_t(index)].get());
    }
    if (shown.size() != kPickedFrameCount) {
        KdLog("%s     %s", "KdAnimateSprite", "[animate]");
        return;
    }
    play(shown, delay, loop);
}

void KdAnimateSprite::play(const std::vector<SpriteFrame*>& shown, float delay, bool loop) {
    auto* run = engine::Animate::create(engine::Animation::create(shown, delay));
    // The callback sits inside the repeated sequence, so it fires after each pass; placed behind
    // RepeatForever it would never be reached.
    if (loop)
        runAction(engine::RepeatForever::create(engine::Sequence::create(
            run, engine::CallFunc::create(this, &KdAnimateSprite::animateFinishPerLoopCallback))));
    else
        runAction(engine::Sequence::create(
            run, engine::CallFunc::create(this, &KdAnimateSprite::animateFinishCallback)));
    // Sent when the action has been handed over, so a looping run reports its start once and not
    // on each pass.
    notify(kStarted);
}

void KdAnimateSprite::animateFinishCallback() {
    notify(kFinished);
}

void KdAnimateSprite::animateFinishPerLoopCallback() {
    notify(kLoopFinished);
}

void KdAnimateSprite::stopAnimation() {
    stopAllActions();
}

void KdAnimateSprite::notify(int state) {
    // Calls a copy, so a listener may register another one on this sprite during the call.
    if (const engine::Listener<KdAnimateSprite*, int> call = stateChangeListener)
        call(this, state);
}
