#include "Classes/kit/KdScaleButton.h"

#include "Classes/kit/ResourceUtil.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"

KdScaleButton::KdScaleButton(float halfDuration, float scale, int priority)
    : KdAbstractButton(priority), duration(halfDuration), pressScale(scale) {}

KdScaleButton* KdScaleButton::autoreleasedOrNull(KdScaleButton* button, bool initialised) {
    if (!initialised) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

KdScaleButton* KdScaleButton::createButtonSprite(const char* fileName, float duration,
                                                 float pressScale, int touchPriority) {
    auto* button = new KdScaleButton(duration, pressScale, touchPriority);
    return autoreleasedOrNull(button,
                              button->initWithTexture(ResourceUtil::getTexureFromFile(fileName)));
}

KdScaleButton* KdScaleButton::createButtonSprite(engine::Texture* texture, float duration,
                                                 float pressScale, int touchPriority) {
    auto* button = new KdScaleButton(duration, pressScale, touchPriority);
    return autoreleasedOrNull(button, button->initWithTexture(texture));
}

KdScaleButton* KdScaleButton::createButtonSprite(engine::SpriteFrame* frame, float duration,
                                                 float pressScale, int touchPriority) {
    auto* button = new KdScaleButton(duration, pressScale, touchPriority);
    return autoreleasedOrNull(button, button->initWithSpriteFrame(frame));
}

void KdScaleButton::clicked() {
    isClickAnimating = true;
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(duration, pressScale), engine::ScaleTo::create(duration, 1.0f),
        engine::CallFunc::create(this, &KdScaleButton::clickedCallback)));
}

void KdScaleButton::clickedCallback() {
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
