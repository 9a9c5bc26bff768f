/*
 * Adds pictures for the pressed and switched-off states to the base press handling. A claimed
 * touch shows frame 1, and a normal lift or leaving the box brings frame 0 back. The click is
 * reported within the same call as the lift, with no animation between. isClickable gates both the
 * start of a press and the click at its end.
 */
#include "Classes/kit/KdTiledButton.h"

namespace {
constexpr int kNormalFrame = 0;
constexpr int kPressedFrame = 1;
constexpr int kNotClickableFrame = 2;
} // namespace

KdTiledButton::KdTiledButton(int priority) : KdAbstractButton(priority) {
    isClickable = true;
}

KdTiledButton* KdTiledButton::create(engine::Texture* texture, bool withDisabledFrame,
                                     bool isVertical, int touchPriority) {
    auto* button = new KdTiledButton(touchPriority);
    button->initRowAndColumn(withDisabledFrame, isVertical);
    button->initTiled(texture);
    return finishCreate(button);
}

KdTiledButton* KdTiledButton::create(const char* fileName, bool withDisabledFrame, bool isVertical,
                                     int touchPriority) {
    auto* button = new KdTiledButton(touchPriority);
    button->initRowAndColumn(withDisabledFrame, isVertical);
    button->initTiled(fileName);
    return finishCreate(button);
}

void KdTiledButton::initRowAndColumn(bool withDisabledFrame, bool isVertical) {
    const int frameCount = withDisabledFrame ? 3 : 2;
    // Three frames side by side make 3 columns and 1 row, stacked ones 1 column and 3 rows;
    // showStateFrame later recognises the three-frame kind by the product.
    columnCount = isVertical ? 1 : frameCount;
    rowCount = isVertical ? frameCount : 1;
}

bool KdTiledButton::onTouchBegan(engine::Touch* touch) {
    if (!isClickable || !isVisible() || isLegalDown || !containsTouch(touch))
        return false;
    isLegalDown = true;
    setCurrentFrameIndex(kPressedFrame);
    return true;
}

void KdTiledButton::onTouchMoved(engine::Touch* touch) {
    if (containsTouch(touch))
        return;
    enableClickAction();
    setCurrentFrameIndex(kNormalFrame);
}

void KdTiledButton::onTouchEnded(engine::Touch* touch) {
    // The button may be hidden or switched off while the finger is down. The press then ends
    // without a click, and the frame chosen by setIsClickable is left on show.
    if (!isVisible() || !isClickable) {
        enableClickAction(); // a press left standing would refuse every later touch
        return;
    }
    if (isLegalDown && containsTouch(touch))
        clicked();
    else
        enableClickAction();
    setCurrentFrameIndex(kNormalFrame);
}

void KdTiledButton::onTouchCancelled(engine::Touch*) {
    enableClickAction();
    showStateFrame();
}

void KdTiledButton::clicked() {
    clickedCallback();
}

void KdTiledButton::clickedCallback() {
    notifyClickListeners();
}

void KdTiledButton::setIsClickable(bool clickable) {
    isClickable = clickable;
    // Switching off leaves a press in progress standing; the lift or cancel of that touch clears
    // it.
    if (clickable)
        enableClickAction();
    showStateFrame();
}

void KdTiledButton::showStateFrame() {
    // A two-frame button has no frame 2, so it shows frame 0 when switched off instead of asking
    // for an index that would be refused.
    const bool hasNotClickableFrame = columnCount * rowCount == 3;
    setCurrentFrameIndex(hasNotClickableFrame && !isClickable ? kNotClickableFrame : kNormalFrame);
}
