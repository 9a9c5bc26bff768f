#pragma once

#include "Classes/kit/KdAbstractButton.h"

// A two-frame toggle whose frame its owner chooses (the settings screen: 0 on, 1 off); it never
// changes its frame by itself and follows the base press rules.
class KdAudioControlButton : public KdAbstractButton {
public:
    // A toggle of the image cut into two frames, stacked when isVertical and side by side
    // otherwise, showing frame 0; autoreleased; null without image.
    static KdAudioControlButton* createKdAudioControlButton(const char* fileName, bool isVertical,
                                                            int touchPriority);
    static KdAudioControlButton* createKdAudioControlButton(engine::Texture* texture,
                                                            bool isVertical, int touchPriority);

    void clicked() override;
    void clickedCallback() override;
    // The grid of frames: one column of two when isVertical, else one row of two.
    virtual void initRowAndColumn(bool isVertical);

private:
    explicit KdAudioControlButton(int priority);
};
