/*
 * Turns raw touches into clicks for the button kinds built on it. The image is cut into frames,
 * and while the button is on the stage the dispatcher feeds it touches. isLegalDown carries a
 * press from began to ended: a claimed touch sets it, and enableClickAction clears it, which a
 * subclass may hold back. A finger that lifts inside reaches clicked, and the subclass decides
 * when notifyClickListeners tells the owner.
 */
#include "Classes/kit/KdAbstractButton.h"

#include "Classes/kit/KdLog.h"
#include "Classes/kit/ResourceUtil.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/resources/Texture.h"

#include <cmath>

using engine::Director;
using engine::Point;
using engine::Rect;
using engine::Texture;
using engine::Touch;

namespace {
constexpr float kLongestStep = 15;

// Measures a single move event per axis, not the whole drag: a step of (12, 12) passes although it
// is about 17 points long, while (16, 0) is too long.
bool isStepTooLong(const Touch* touch) {
    const Point step = touch->getLocation() - touch->getPreviousLocation();
    return std::fabs(step.x) > kLongestStep || std::fabs(step.y) > kLongestStep;
}
} // namespace

void KdAbstractButton::initTiled(const char* fileName) {
    initTiled(ResourceUtil::getTexureFromFile(fileName));
}

void KdAbstractButton::initTiled(Texture* texture) {
    frames.clear();
    if (!texture)
        return;
    // The grid must be set before this point: a 200 × 100 texture with 2 columns and 1 row gives
    // two frames of 100 × 100.
    const float frameWidth = texture->getContentSize().width / float(columnCount);
    const float frameHeight = texture->getContentSize().height / float(rowCount);
    frames.reserve(std::size_t(columnCount * rowCount));
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column) {
            const Rect rect(float(column) * frameWidth, float(row) * frameHeight, frameWidth,
                            frameHeight);
            frames.emplace_back(engine::SpriteFrame::create(texture, rect));
        }
}

bool KdAbstractButton::onTouchBegan(Touch* touch) {
    if (!isVisible() || isLegalDown || !containsTouch(touch))
        return false;
    isLegalDown = true;
    return true;
}

void KdAbstractButton::onTouchMoved(Touch* touch) {
    // Dropping the press only clears the flag. Sliding back inside does not revive it, because
    // onTouchEnded then finds isLegalDown false.
    if (!containsTouch(touch) || isStepTooLong(touch))
        enableClickAction();
}

void KdAbstractButton::onTouchEnded(Touch* touch) {
    if (isLegalDown && containsTouch(touch))
        clicked();
    else
        enableClickAction(); // a press left standing would refuse every later touch
}

void KdAbstractButton::onTouchCancelled(Touch*) {
    enableClickAction();
}

void KdAbstractButton::setCurrentFrameIndex(int index) {
    if (index < 0 || std::size_t(index) >= frames.size()) {
        KdLog("%s     %s", "KdAbstractButton", "[setCurrentFrameIndex]");
        return;
    }
    setDisplayFrame(frames[std::size_t(index)].get());
}

void KdAbstractButton::enableClickAction() {
    isLegalDown = false;
}

void KdAbstractButton::onEnter() {
    Sprite::onEnter();
    Director::instance().getTouchDispatcher().addTargetedDelegate(this, touchPriority, true);
}

void KdAbstractButton::onExit() {
    Director::instance().getTouchDispatcher().removeDelegate(this);
    Sprite::onExit();
}

bool KdAbstractButton::containsTouch(const Touch* touch) const {
    const Node* parent = getParent();
    return parent && boundingBox().containsPoint(parent->convertTouchToNodeSpace(touch));
}

void KdAbstractButton::notifyClickListeners() {
    // The press ends before a listener runs, so a listener already finds the button ready for a
    // new press.
    enableClickAction();
    // Copied before each call: a listener may register new listeners on this button.
    if (const engine::Listener<> call = clickListener)
        call();
    if (const engine::Listener<KdAbstractButton*> call = senderClickListener)
        call(this);
}

void KdAbstractButton::adoptListenerTarget(void* target) {
    if (target == listenerTarget)
        return;
    // One target stands for all three shapes, so a new one empties them all; a plain operation of
    // A followed by a sender operation of B leaves only B's.
    listenerTarget = target;
    clickListener = {};
    senderClickListener = {};
    senderDataClickListener = {};
}
