#pragma once

#include "engine/base/Listener.h"
#include "engine/scene/Layer.h"

// The panel where the player buys packs of one prop kind with dots: the prop's picture, a buy
// button with the offer, a done button and the balance. It also collects the dots the host has
// awarded, on entering the stage and every 3 s while it is there. Each change of the balance is
// written to the database before it counts, and a balance that cannot be read is never taken for
// 0 (shown as "?", read again on each poll and buy press); the play screen hears of each purchase
// (the kind) and of the panel closing (−1) and credits the props itself, inside the purchase's
// one transaction, and hears again (the kind) when that purchase did not reach the file.
class BuyDotLayer : public engine::Layer {
public:
    static constexpr int kDotCountLabelTag = 0;

    static BuyDotLayer* create();

    // Builds the kind's picture, buy button and offer, and slides the panel from where it stands
    // to (0, 0) once it is on the stage. Call it before adding the panel to the stage.
    void showBuyDotLayer(int kind);
    // Who hears of purchases (the kind) and of the done button (−1); not retained.
    template <class T> void setBuyPropCallback(T* target, void (T::*operation)(int)) {
        buyPropTarget = target;
        buyPropCallback = engine::Listener<int>(target, operation);
    }
    // What the purchase listener's target is told when a purchase it heard of (the kind) did not
    // reach the file after all: it must take back the props it credited.
    template <class T> void setBuyPropUndoneCallback(T* target, void (T::*operation)(int)) {
        buyPropUndoneCallback = engine::Listener<int>(target, operation);
    }

    // The award poll.
    void updateDotsCountLogic(float dt);
    void buyButtonClickedCallback();
    void doneButtonClickedCallback();

    // Reads the balance, collects awarded dots, starts the poll, builds the done button and the
    // balance, hides the advertisements.
    void onEnter() override;
    // Shows the play screen's advertisements again.
    void onExit() override;

private:
    BuyDotLayer() = default;

    void createComponent();
    void createBuyDotButton(int kind);
    void createDoneButton();
    void createDotCountLabel();
    void createDesSprite(int kind);

    // Takes the balance from the database; false (logged) when it cannot be read.
    bool readDotCount();
    // Credits what the host has newly awarded once the new balance is on disk; true when it did.
    // Nothing while the balance has not been read.
    bool collectAwardDots();
    void showDotCount();
    // The balance as it was before a purchase that did not reach the file.
    void undoPurchase(int balanceBefore);

    int propKind = 0;
    int dotCount = 0;
    void* buyPropTarget = nullptr;
    engine::Listener<int> buyPropCallback;
    engine::Listener<int> buyPropUndoneCallback;
    // Until the balance has been read, it shows as "?" and nothing is charged or credited.
    bool isDotCountRead = false;
};
