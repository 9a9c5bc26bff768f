#pragma once

#include "engine/scene/Layer.h"

// The modal dialog for too few dots: it dims the screen, says so, and offers to get more (the
// host's list of other apps) or to cancel; either closes it. Its buttons (−134) are served
// before it, and it claims and swallows every other touch (−133), so nothing under it is touched.
class DotNotEnoughDialogLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -133;
    static constexpr int kButtonPriority = -134;

    static DotNotEnoughDialogLayer* create();

    // Registers for touches, then builds the dimmer, the message and the two buttons.
    void onEnter() override;
    // Claims every touch it is offered and does nothing with it.
    bool onTouchBegan(engine::Touch* touch) override;

    void getMoreButtonCallback();
    void cancelButtonCallback();

private:
    DotNotEnoughDialogLayer() = default;
    bool init() override;

    void createComponent();
    void createDialogBg();
    void createGetMoreButton();
    void createCancelButton();
};
