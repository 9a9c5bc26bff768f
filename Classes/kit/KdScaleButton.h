#pragma once

#include "Classes/kit/KdAbstractButton.h"

namespace engine {
class SpriteFrame;
}

// A single-picture button that, when pressed, scales to `pressScale` and back to 1 over
// 2 × `duration` seconds before it reports the click; it takes no new press until then.
class KdScaleButton : public KdAbstractButton {
public:
    // A button of the whole picture; autoreleased; null without a picture. The defaults make a
    // quick, visible dip: 90 % and back in 0.2 s.
    static KdScaleButton* createButtonSprite(const char* fileName, float duration = 0.1f,
                                             float pressScale = 0.9f, int touchPriority = -128);
    static KdScaleButton* createButtonSprite(engine::Texture* texture, float duration = 0.1f,
                                             float pressScale = 0.9f, int touchPriority = -128);
    static KdScaleButton* createButtonSprite(engine::SpriteFrame* frame, float duration = 0.1f,
                                             float pressScale = 0.9f, int touchPriority = -128);

    void clicked() override;
    void clickedCallback() override;
    // While the click animation runs the press stays held, whatever other touches do.
    void enableClickAction() override;
    // Marks the click animation as over, so that the press can be released.
    virtual void changeIsLegalDownState();
    // True from a click until its animation has ended.
    bool isClickAnimationRunning() const { return isClickAnimating; }

private:
    KdScaleButton(float duration, float pressScale, int priority);

    float duration;
    float pressScale;
    bool isClickAnimating = false;
};
