/*
 * Builds a two-frame button that reports its click at once and leaves its picture alone. Both
 * factories keep the same order: the grid is set first, because initTiled divides the image by it,
 * and finishCreate then needs the frames that were cut.
 */
#include "Classes/kit/KdAudioControlButton.h"

KdAudioControlButton::KdAudioControlButton(int priority) : KdAbstractButton(priority) {
    isClickable = true;
}

KdAudioControlButton* KdAudioControlButton::createKdAudioControlButton(const char* fileName,
                                                                       bool isVertical,
                                                                       int touchPriority) {
    auto* button = new KdAudioControlButton(touchPriority);
    button->initRowAndColumn(isVertical);
    button->initTiled(fileName);
    return finishCreate(button);
}

KdAudioControlButton* KdAudioControlButton::createKdAudioControlButton(engine::Texture* texture,
                                                                       bool isVertical,
                                                                       int touchPriority) {
    auto* button = new KdAudioControlButton(touchPriority);
    button->initRowAndColumn(isVertical);
    button->initTiled(texture);
    return finishCreate(button);
}

void KdAudioControlButton::initRowAndColumn(bool isVertical) {
    columnCount = isVertical ? 1 : 2;
    rowCount = isVertical ? 2 : 1;
}

void KdAudioControlButton::clicked() {
    clickedCallback();
}

// The base onTouchEnded sets no frame after this returns, so a frame the owner picks in its
// listener stays on show.
void KdAudioControlButton::clickedCallback() {
    notifyClickListeners();
}
