// The tip line that drops in at the top of the play screen to tell what a prop does or why it
// cannot be used.
#include "Classes/round/GameScene.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/scene/Label.h"

namespace {
constexpr int kTipZOrder = 8;
constexpr float kTipFontSize = 25;
constexpr engine::Point kTipUpPosition{320, 898};
constexpr engine::Point kTipDownPosition{320, 816};
constexpr float kTipDropSeconds = 0.5f;
constexpr float kTipRiseSeconds = 0.2f;
constexpr float kTipAutoDismissSeconds = 2.0f;
} // namespace

void GameScene::createTopTipsLabel() {
    topTipsLabel = engine::Label::create("", "Arial", kTipFontSize);
    topTipsLabel->setPosition(kTipUpPosition);
    topTipsLabel->setVisible(false);
    addChild(topTipsLabel, kTipZOrder);
}

void GameScene::showTopTipsLabel(const char* text, bool autoDismiss) {
    if (!topTipsLabel)
        return;
    // An older tip's rise still under way would hide this one when it ends.
    topTipsLabel->stopAllActions();
    topTipsLabel->setVisible(true);
    topTipsLabel->setPosition(kTipUpPosition);
    topTipsLabel->setString(text);
    topTipsLabel->runAction(
        engine::EaseBounceOut::create(engine::MoveTo::create(kTipDropSeconds, kTipDownPosition)));
    unschedule(&GameScene::dismissTopTipsLabel);
    if (autoDismiss)
        scheduleOnce(&GameScene::dismissTopTipsLabel, kTipAutoDismissSeconds);
}

void GameScene::dismissTopTipsLabel(float /*dt*/) {
    if (!topTipsLabel)
        return;
    topTipsLabel->runAction(
        engine::Sequence::create(engine::MoveTo::create(kTipRiseSeconds, kTipUpPosition),
                                 engine::CallFunc::create(this, &GameScene::cleanTopTipsCallback)));
}

void GameScene::cleanTopTipsCallback() {
    if (topTipsLabel)
        topTipsLabel->setVisible(false);
}

void GameScene::clearTopTips() {
    unschedule(&GameScene::dismissTopTipsLabel);
    if (!topTipsLabel)
        return;
    topTipsLabel->stopAllActions();
    topTipsLabel->setPosition(kTipUpPosition);
    topTipsLabel->setVisible(false);
}

void GameScene::dismissTipsCallback() {
    dismissTopTipsLabel();
}
