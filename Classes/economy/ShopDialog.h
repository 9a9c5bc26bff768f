#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Ref;
}

// A modal shop panel with three sale buttons and a close button; no screen shows it yet. The
// sale buttons only click and log. The four items take taps; every other touch is claimed and
// swallowed by the dialog.
class ShopDialog : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    // The items are served just before the dialog that swallows everything else.
    static constexpr int kItemsPriority = kTouchPriority - 1;
    static constexpr int kPanelTag = 1;

    static ShopDialog* create(bool flag);

    // Registers for touches, then adds the dimmer, the panel and its items.
    void onEnter() override;
    // Claims every touch it is offered and does nothing with it.
    bool onTouchBegan(engine::Touch* touch) override;

    void addItems();
    void coinSaleBtn1Clicked(engine::Ref* sender);
    void coinSaleBtn2Clicked(engine::Ref* sender);
    void coinSaleBtn3Clicked(engine::Ref* sender);
    void closeBtnClicked(engine::Ref* sender);

private:
    explicit ShopDialog(bool given) : flag(given) {}
    bool init() override;

    // Given by whoever opens the shop; nothing reads it yet.
    [[maybe_unused]] bool flag;
};
