// The purchase panel opened from the play screen, and the props it sells credited to the counts.
#include "Classes/board/BoardStatus.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/PropKind.h"
#include "Classes/economy/BuyDotLayer.h"
#include "Classes/round/GameScene.h"

namespace {
constexpr int kPack = 5;
constexpr int kRefreshToTwoColorsPack = 1;
constexpr engine::Point kPanelStartPosition{960, 0};
} // namespace

void GameScene::buyDotsCallback() {
    // The done button would bring an ended round back to life.
    if (isRoundOver())
        return;
    showTopTipsLabel("buy more dots...", true);
    // The pause panel goes away as it does for the prop buttons, its pending action with it.
    if (isPaused)
        dimissPauseGameUIDirectly();
    showBuyDotLayer(PropKind::kEliminateOneDot);
}

void GameScene::showBuyDotLayer(int kind) {
    // Hidden, the board takes no touch, and one under way is dropped.
    freezeBoard();
    // The selection tip goes with the panel, and so does the tool it told of: after the panel a
    // tap on the board must not spend a prop the player no longer sees armed (nor the other one,
    // when the panel was opened by the other eliminate button).
    if (gameArea && gameArea->getStatus() != BoardStatus::kNormalPlay)
        gameArea->dismissSelecteDotState();
    if (engine::Node* open = getChildByTag(kBuyDotLayerTag))
        removeChild(open, true);
    isPaused = true;
    dismissTopTipsLabel();
    BuyDotLayer* panel = BuyDotLayer::create();
    if (!panel)
        return;
    panel->setTag(kBuyDotLayerTag);
    panel->setPosition(kPanelStartPosition);
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->showBuyDotLayer(kind);
    panel->setBuyPropCallback(this, &GameScene::buyPropSuccesfullyCallback);
    panel->setBuyPropUndoneCallback(this, &GameScene::buyPropUndoneCallback);
    addChild(panel);
}

void GameScene::buyPropSuccesfullyCallback(int kind) {
    // The panel stays open after a purchase; only its done button resumes the round.
    switch (kind) {
    case PropKind::kEliminateOneColor:
        seteliminateOneColorLabel(ownedCount(kind) + kPack);
        break;
    case PropKind::kEliminateOneDot:
        setEliminateOneDotLabel(ownedCount(kind) + kPack);
        break;
    case PropKind::kStopTime:
        setStopTimeLabel(ownedCount(kind) + kPack);
        break;
    case PropKind::kRefresh:
        setRefreshPropLabelCount(ownedCount(kind) + kPack);
        break;
    case PropKind::kRefreshToTwoColors:
        setRefreshToTwoColorDotPropLabelCount(ownedCount(kind) + kRefreshToTwoColorsPack);
        break;
    case PropKind::kMoveAdd:
        setMoveAddLabelCount(ownedCount(kind) + kPack);
        break;
    default:
        resumeGame();
        break;
    }
}

void GameScene::buyPropUndoneCallback(int kind) {
    // The file kept neither the dots paid nor the props: the count and its label go back without
    // a write, so that no prop is used that the player does not own.
    switch (kind) {
    case PropKind::kEliminateOneColor:
        takeBackPack(eliminateOneColorPropCount, eliminateOneColorLabel, kPack);
        break;
    case PropKind::kEliminateOneDot:
        takeBackPack(eliminateOneDotPropCount, eliminateOneDotLabel, kPack);
        break;
    case PropKind::kStopTime:
        takeBackPack(stopTimePropCount, stopTimeLabel, kPack);
        break;
    case PropKind::kRefresh:
        takeBackPack(refreshPropCount, refreshPropCountLabel, kPack);
        break;
    case PropKind::kRefreshToTwoColors:
        takeBackPack(refreshToTwoColorPropCount, refreshToTwoColorPropCountLabel,
                     kRefreshToTwoColorsPack);
        break;
    case PropKind::kMoveAdd:
        takeBackPack(moveAddPropCount, moveAddLabel, kPack);
        break;
    default:
        break;
    }
}

void GameScene::takeBackPack(int& count, engine::Label* label, int pack) {
    count -= pack;
    showNumber(label, count);
}
