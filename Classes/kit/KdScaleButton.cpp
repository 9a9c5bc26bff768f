/*
 * Holds the click report back until a scaling animation has played. A finger lifted inside leads
 * to clicked, which sets isClickAnimating and starts the actions; from then on enableClickAction
 * does nothing, so isLegalDown stays set and new touches are refused. The closing callback lowers
 * the flag and then notifies the owner, which also releases the press.
 */
#include "Classes/kit/KdScaleButton.h"

#include "Classes/kit/ResourceUtil.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Autoreleased.h"

KdScaleButton::KdScaleButton(float halfDuration, float scale, int priority)
    : KdAbstractButton(priority), duration(halfDuration), pressScale(scale) {}

KdScaleButton* KdScaleButton::createButtonSprite(const char* fileName, float duration,
                                                 float pressScale, int touchPriority) {
    return createButtonSprite(ResourceUtil::getTexureFromFile(fileName), duration, pressScale,
                              touchPriority);
}

KdScaleButton* KdScaleButton::createButtonSprite(engine::Texture* texture, float duration,
                                                 float pressScale, int touchPriority) {
    return engine::autoreleased(new KdScaleButton(duration, pressScale, touchPriority),
                                [&](KdScaleButton& b) { return b.initWithTexture(texture); });
}

KdScaleButton* KdScaleButton::createButtonSprite(engine::SpriteFrame* frame, float duration,
                                                 float pressScale, int touchPriority) {
    return engine::autoreleased(new KdScaleButton(duration, pressScale, touchPriority),
                                [&](KdScaleButton& b) { return b.initWithSpriteFrame(frame); });
}

void KdScaleButton::clicked() {
    isClickAnimating = true;
    // The return goes to scale 1 itself, not to a remembered scale from before the click.
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(duration, pressScale), engine::ScaleTo::create(duration, 1.0f),
        engine::CallFunc::create(this, &KdScaleButton::clickedCallback)));
}

void KdScaleButton::clickedCallback() {
    // This must come first: notifyClickListeners ends the press through the virtual
    // enableClickAction, which does nothing while isClickAnimating is true, and the button would
    // then refuse every later touch.
    changeIsLegalDownState();
    notifyClickListeners();
}

void KdScaleButton::enableClickAction() {
    if (!isClickAnimating)
        KdAbstractButton::enableClickAction();
}

void KdScaleButton::changeIsLegalDownState() {
    isClickAnimating = false;
}
