#include "Classes/economy/BuyDotLayer.h"

#include "Classes/economy/AwardedDots.h"
#include "Classes/economy/DotBalance.h"
#include "Classes/economy/DotNotEnoughDialogLayer.h"
#include "Classes/economy/PropOffers.h"
#include "Classes/kit/KdLog.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "Classes/services/CrossUtil.h"
#include "Classes/services/DBUtil.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <optional>

namespace {

constexpr int kButtonPriority = -128;
constexpr int kDialogZOrder = 11;
constexpr float kEntranceSeconds = 0.15f;
constexpr float kAwardPollSeconds = 3.0f;

// Every picture goes through the helper that loads a missing texture: the splash screen moves on
// before its last pictures (these among them) have arrived.
engine::Texture* picture(const char* name) {
    return ResourceUtil::getTexureFromCache(name);
}

// A button of the panel, or nothing when its picture cannot be had.
KdTiledButton* addButton(engine::Node* panel, const char* image, float y) {
    KdTiledButton* button = KdTiledButton::create(picture(image), false, true, kButtonPriority);
    if (button) {
        button->setPosition(320, y);
        panel->addChild(button);
    }
    return button;
}

} // namespace

BuyDotLayer* BuyDotLayer::create() {
    return engine::autoreleased(new BuyDotLayer(), &BuyDotLayer::init);
}

void BuyDotLayer::showBuyDotLayer(int kind) {
    propKind = kind;
    createDesSprite(kind);
    createBuyDotButton(kind);
    runAction(engine::EaseBounceOut::create(engine::MoveTo::create(kEntranceSeconds, {0, 0})));
}

void BuyDotLayer::onEnter() {
    engine::Layer::onEnter();
    if (readDotCount())
        collectAwardDots();
    schedule(&BuyDotLayer::updateDotsCountLogic, kAwardPollSeconds);
    createComponent();
    CrossUtil::dismissAds();
}

void BuyDotLayer::onExit() {
    CrossUtil::showGameSceneAds();
    engine::Layer::onExit();
}

void BuyDotLayer::createComponent() {
    createDoneButton();
    createDotCountLabel();
}

void BuyDotLayer::createDesSprite(int kind) {
    if (engine::Sprite* description =
            engine::Sprite::createWithTexture(picture(PropOffers::offerFor(kind).picture))) {
        description->setPosition(320, 540);
        addChild(description);
    }
}

void BuyDotLayer::createBuyDotButton(int kind) {
    if (KdTiledButton* button = addButton(this, "ic_buy_dot_button.png", 240))
        button->setOnClickListener(this, &BuyDotLayer::buyButtonClickedCallback);
    engine::Label* offer = engine::Label::create(PropOffers::offerFor(kind).text, "Arial", 28);
    offer->setPosition(320, 240);
    addChild(offer);
}

void BuyDotLayer::createDoneButton() {
    if (KdTiledButton* button = addButton(this, "ic_s_done.png", 160))
        button->setOnClickListener(this, &BuyDotLayer::doneButtonClickedCallback);
}

void BuyDotLayer::createDotCountLabel() {
    engine::Label* balance = engine::Label::create("", "Arial", 30);
    balance->setColor({255, 255, 255});
    balance->setPosition(320, 810);
    addChild(balance, 0, kDotCountLabelTag);
    showDotCount();
}

void BuyDotLayer::showDotCount() {
    auto* balance = dynamic_cast<engine::Label*>(getChildByTag(kDotCountLabelTag));
    if (!balance)
        return;
    char text[64];
    if (isDotCountRead)
        std::snprintf(text, sizeof text, "You have - %d dots", dotCount);
    else
        std::snprintf(text, sizeof text, "You have - ? dots");
    balance->setString(text);
}

bool BuyDotLayer::readDotCount() {
    const std::optional<int> balance = DotBalance::read();
    if (!balance)
        return false;
    dotCount = *balance;
    isDotCountRead = true;
    return true;
}

bool BuyDotLayer::collectAwardDots() {
    // Added to a balance never read, an award would be written over the stored one.
    if (!isDotCountRead)
        return false;
    const AwardedDots::Award award = AwardedDots::fetch();
    if (award.dots <= 0)
        return false;
    const int balance = DotBalance::plus(dotCount, award.dots);
    // Until the new balance is on disk the award stays with the host, for the next poll.
    if (!DotBalance::write(balance)) {
        KdLog("%s     %s", "BuyDotLayer",
              "[updateDotsCountLogic] the balance cannot be written; the awarded dots wait for "
              "the next poll");
        return false;
    }
    dotCount = balance;
    AwardedDots::markCollected(award);
    return true;
}

void BuyDotLayer::updateDotsCountLogic(float /*dt*/) {
    // A balance that could not be read on entering is tried again, then the awards collected.
    const bool readNow = !isDotCountRead && readDotCount();
    if (collectAwardDots() || readNow)
        showDotCount();
}

void BuyDotLayer::buyButtonClickedCallback() {
    // Only the six props are sold; the panel of any other kind merely shows an offer.
    if (!PropOffers::isOnSale(propKind))
        return;
    // Without the balance nothing can be charged, and too few dots is not what the player has.
    if (!isDotCountRead && !readDotCount()) {
        KdLog("%s     %s", "BuyDotLayer",
              "[buyButtonClickedCallback] the balance cannot be read; nothing was bought");
        return;
    }
    const int price = PropOffers::offerFor(propKind).price;
    if (dotCount < price) {
        if (engine::Node* playScreen = getParent())
            if (DotNotEnoughDialogLayer* dialog = DotNotEnoughDialogLayer::create())
                playScreen->addChild(dialog, kDialogZOrder);
        return;
    }
    // The dots paid and the props credited reach the file together or not at all: a purchase
    // cut short in between would leave the player's dots gone and no props.
    if (!DBUtil::beginTransaction()) {
        KdLog("%s     %s", "BuyDotLayer",
              "[buyButtonClickedCallback] the purchase cannot begin; nothing was bought");
        return;
    }
    const int before = dotCount;
    dotCount -= price;
    showDotCount();
    // A balance the file did not take buys nothing: no dots go and no props come.
    if (!DotBalance::write(dotCount)) {
        DBUtil::rollbackTransaction();
        undoPurchase(before);
        KdLog("%s     %s", "BuyDotLayer",
              "[buyButtonClickedCallback] the balance cannot be written; nothing was bought");
        return;
    }
    if (buyPropTarget)
        buyPropCallback(propKind);
    if (!DBUtil::commitTransaction()) {
        undoPurchase(before);
        buyPropUndoneCallback(propKind);
        KdLog("%s     %s", "BuyDotLayer",
              "[buyButtonClickedCallback] the purchase cannot be kept; nothing was bought");
    }
}

void BuyDotLayer::undoPurchase(int balanceBefore) {
    dotCount = balanceBefore;
    showDotCount();
}

void BuyDotLayer::doneButtonClickedCallback() {
    // The listener may take the panel off the stage itself.
    engine::RefPtr<BuyDotLayer> keep(this);
    if (buyPropTarget)
        buyPropCallback(-1);
    removeFromParentAndCleanup(true);
}
