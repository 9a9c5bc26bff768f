#pragma once

#include "Classes/kit/KdAbstractButton.h"

// The button of every screen: frame 0 normal, 1 pressed while a finger is down on it, and with
// a third frame, 2 while it is switched off. Only leaving the box drops a press.
class KdTiledButton : public KdAbstractButton {
public:
    // A button of the image cut into two frames, or three withDisabledFrame, stacked when
    // isVertical and side by side otherwise, showing frame 0; autoreleased; null without image.
    static KdTiledButton* create(engine::Texture* texture, bool withDisabledFrame, bool isVertical,
                                 int touchPriority);
    static KdTiledButton* create(const char* fileName, bool withDisabledFrame, bool isVertical,
                                 int touchPriority);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void clicked() override;
    void clickedCallback() override;

    // Switches touches on or off and shows the frame of that state (2 for a three-frame button
    // switched off, else 0); switching on also ends a press left over from before.
    void setIsClickable(bool clickable);
    // The grid of frames: 2 or 3 (withDisabledFrame) in a column when isVertical, else in a row.
    virtual void initRowAndColumn(bool withDisabledFrame, bool isVertical);

private:
    explicit KdTiledButton(int priority);
    void showStateFrame();
};
