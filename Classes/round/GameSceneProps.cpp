// The props in the round: their buttons along the bottom, the counts the player owns (mirrored in
// dot_info), and what each button does.
#include "Classes/board/BoardStatus.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/PropKind.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/DBUtil.h"
#include "engine/scene/Label.h"

#include <cstdio>

namespace {
constexpr int kPropZOrder = 9;
constexpr float kCountFontSize = 35;
// Added to remaining, which holds seconds in classic and moves in arcade, so one number serves
// both props. The tips spell out the 5 as text and must change with it.
constexpr int kTimePropSeconds = 5;
// Each of the two refresh props has its own counter against this limit, and restartGame sets both
// back to 0.
constexpr int kRefreshLimit = 3;
// The refresh-to-two-colours prop would take the refresh prop's places.
constexpr engine::Point kRefreshButtonPosition{196, 45};
constexpr engine::Point kRefreshLabelPosition{222, 45};
// The move-add prop stands here too, in arcade mode.
constexpr engine::Point kStopTimeButtonPosition{320, 45};
constexpr engine::Point kStopTimeLabelPosition{350, 45};
constexpr engine::Point kEliminateOneDotButtonPosition{445, 45};
constexpr engine::Point kEliminateOneDotLabelPosition{478, 45};
constexpr engine::Point kEliminateOneColorButtonPosition{569, 45};
constexpr engine::Point kEliminateOneColorLabelPosition{606, 45};
constexpr engine::Point kBuyDotsButtonPosition{72, 45};
constexpr engine::Point kBuyDotsLabelPosition{94, 45};
} // namespace

// When no button can be made the prop is simply left out, and the rest of the row is not affected.
void GameScene::addPropButton(engine::Texture* texture, const engine::Point& position,
                              void (GameScene::*callback)()) {
    KdTiledButton* button = createButton(texture);
    if (!button)
        return;
    button->setPosition(position);
    button->setOnClickListener(this, callback);
    addChild(button, kPropZOrder);
}

// Creating the label also loads the count: read fetches the stored number into the caller's field
// and onto the label. Without a reader the count is left alone and the label keeps its starting
// text until the caller replaces it.
engine::Label* GameScene::addCountLabel(const engine::Point& position, int& count, int (*read)()) {
    engine::Label* label = engine::Label::create("1000", "Arial", kCountFontSize);
    label->setPosition(position);
    addChild(label, kPropZOrder);
    if (read) {
        count = read();
        showNumber(label, count);
    }
    return label;
}

void GameScene::createEliminateOneColor() {
    addPropButton(cachedTexture("ic_eliminate_one_color_dot.png"), kEliminateOneColorButtonPosition,
                  &GameScene::eliminateOneColorCallback);
}

void GameScene::createEliminateOneDot() {
    addPropButton(cachedTexture("ic_eliminate_one_dot.png"), kEliminateOneDotButtonPosition,
                  &GameScene::eliminateOneDotCallback);
}

// The mode must be set before this runs, since it decides for good which prop the button uses.
// Both callbacks end in useExtraTimeProp.
void GameScene::createStopTime() {
    if (mode == GameMode::kArcade)
        addPropButton(cachedTexture("ic_move_add.png"), kStopTimeButtonPosition,
                      &GameScene::moveTimesAddCallback);
    else
        addPropButton(cachedTexture("ic_stop_time.png"), kStopTimeButtonPosition,
                      &GameScene::stopTimeCallback);
}

void GameScene::createRefreshButton() {
    addPropButton(ResourceUtil::getTexureFromCache("ic_refresh.png"), kRefreshButtonPosition,
                  &GameScene::refreshButtonCallback);
}

void GameScene::createRefreshToTwoColorButton() {
    addPropButton(ResourceUtil::getTexureFromCache("ic_refresh_to_two.png"), kRefreshButtonPosition,
                  &GameScene::refreshToTwoColorButtonCallback);
}

void GameScene::createBuyDotsButton() {
    addPropButton(cachedTexture("ic_buy_dots.png"), kBuyDotsButtonPosition,
                  &GameScene::buyDotsCallback);
}

// This label shows a word, not a count, so it passes no reader and a throwaway variable.
void GameScene::createBuyDotsLable() {
    int unused = 0;
    buyDotsLabel = addCountLabel(kBuyDotsLabelPosition, unused, nullptr);
    buyDotsLabel->setString("buy");
}

// From here on the label pointer also marks the field as loaded, which ownedCount relies on. The
// other count labels work the same way.
void GameScene::createEliminateOneColorDotLabel() {
    eliminateOneColorLabel =
        addCountLabel(kEliminateOneColorLabelPosition, eliminateOneColorPropCount,
                      &DBUtil::getEliminateOneColorDotPropCount);
}

void GameScene::createEliminateOneDotLabel() {
    eliminateOneDotLabel = addCountLabel(kEliminateOneDotLabelPosition, eliminateOneDotPropCount,
                                         &DBUtil::getEliminateOneDotPropCount);
}

void GameScene::createStopTimeLabel() {
    stopTimeLabel =
        addCountLabel(kStopTimeLabelPosition, stopTimePropCount, &DBUtil::getStopTimePropCount);
}

void GameScene::createMoveAddLabel() {
    moveAddLabel =
        addCountLabel(kStopTimeLabelPosition, moveAddPropCount, &DBUtil::getMoveCountAddPropCount);
}

void GameScene::createRefreshPropCountLabel() {
    refreshPropCountLabel =
        addCountLabel(kRefreshLabelPosition, refreshPropCount, &DBUtil::getRefreshDotPropCount);
}

void GameScene::createRefreshToTwoColorDotPropCountLabel() {
    refreshToTwoColorPropCountLabel =
        addCountLabel(kRefreshLabelPosition, refreshToTwoColorPropCount,
                      &DBUtil::getRefreshDotToTwoColorPropCount);
}

// Keeps the field, the stored row and the label at the same number. The statement must hold
// exactly one %d, for the count. The longest one here comes to 66 characters with the longest int,
// so it fits the buffer; a longer one would be cut off and no longer be valid SQL. There is no
// where clause, so the update reaches every row of dot_info.
void GameScene::storePropCount(int& field, engine::Label* label, const char* statement, int count) {
    field = count;
    char sql[96];
    std::snprintf(sql, sizeof sql, statement, count);
    DBUtil::updateDotInfo(sql);
    showNumber(label, count);
}

// Takes the new total, not a difference, as do the setters below. Callers start from ownedCount
// and add or subtract.
void GameScene::seteliminateOneColorLabel(int count) {
    storePropCount(eliminateOneColorPropCount, eliminateOneColorLabel,
                   "update dot_info set eliminate_one_color_prop_count='%d'", count);
}

void GameScene::setEliminateOneDotLabel(int count) {
    storePropCount(eliminateOneDotPropCount, eliminateOneDotLabel,
                   "update dot_info set eliminate_one_dot_prop='%d'", count);
}

void GameScene::setStopTimeLabel(int count) {
    storePropCount(stopTimePropCount, stopTimeLabel,
                   "update dot_info set stop_time_prop_count='%d'", count);
}

void GameScene::setRefreshPropLabelCount(int count) {
    storePropCount(refreshPropCount, refreshPropCountLabel,
                   "update dot_info set refresh_prop_count='%d'", count);
}

void GameScene::setRefreshToTwoColorDotPropLabelCount(int count) {
    storePropCount(refreshToTwoColorPropCount, refreshToTwoColorPropCountLabel,
                   "update dot_info set refresh_to_two_color_prop_count ='%d'", count);
}

void GameScene::setMoveAddLabelCount(int count) {
    storePropCount(moveAddPropCount, moveAddLabel,
                   "update dot_info set move_count_adds_prop_count='%d'", count);
}

// For example, with no move-add label and 7 stored, a purchase of five writes 7 + 5 = 12; starting
// from the unread field it would write a count that ignores the 7.
int GameScene::ownedCount(int kind) const {
    // A count is read with its label; a prop without one here has only its stored count, and
    // writing back a count never read would wipe the player's props.
    switch (kind) {
    case PropKind::kEliminateOneColor:
        return eliminateOneColorLabel ? eliminateOneColorPropCount
                                      : DBUtil::getEliminateOneColorDotPropCount();
    case PropKind::kEliminateOneDot:
        return eliminateOneDotLabel ? eliminateOneDotPropCount
                                    : DBUtil::getEliminateOneDotPropCount();
    case PropKind::kStopTime:
        return stopTimeLabel ? stopTimePropCount : DBUtil::getStopTimePropCount();
    case PropKind::kRefresh:
        return refreshPropCountLabel ? refreshPropCount : DBUtil::getRefreshDotPropCount();
    case PropKind::kRefreshToTwoColors:
        return refreshToTwoColorPropCountLabel ? refreshToTwoColorPropCount
                                               : DBUtil::getRefreshDotToTwoColorPropCount();
    case PropKind::kMoveAdd:
        return moveAddLabel ? moveAddPropCount : DBUtil::getMoveCountAddPropCount();
    // An unknown kind counts as not owned.
    default:
        return 0;
    }
}

// Runs first in every prop callback that can spend something. True means the tap has been dealt
// with and the caller must return; false means the round is running and the prop may be used. With
// a purchase panel already open, showBuyDotLayer replaces it with one for this kind.
bool GameScene::opensPurchaseInstead(int kind) {
    AudioUtil::shareAudioUtil()->playEffect("audio/ic_button.mp3");
    // An ended round takes no props, and its panel's done must not bring the round back.
    if (isRoundOver())
        return true;
    if (!getChildByTag(kBuyDotLayerTag) && !isPaused)
        return false;
    // The pause panel goes away as the purchase panel comes, its pending action with it: the
    // round stays paused until the purchase panel is done.
    if (isPaused)
        dimissPauseGameUIDirectly();
    showBuyDotLayer(kind);
    return true;
}

// A press spends nothing. It hands the tool to the board, and the count drops only when the board
// reports the use through costDotByProp.
void GameScene::eliminateOneColorCallback() {
    if (opensPurchaseInstead(PropKind::kEliminateOneColor))
        return;
    if (ownedCount(PropKind::kEliminateOneColor) <= 0) {
        showBuyDotLayer(PropKind::kEliminateOneColor);
        return;
    }
    if (!gameArea)
        return;
    gameArea->eliminateOneColorDot();
    // The status is read after the call, as the call may change it. Back in normal play there is
    // nothing to select and the tip goes; otherwise the tip stays without a time limit, until the
    // selection is over.
    if (gameArea->getStatus() == BoardStatus::kNormalPlay)
        dismissTopTipsLabel();
    else
        showTopTipsLabel("Select a color to remove.", false);
}

// Works like eliminateOneColorCallback, with its own count and tip; the board again reports the
// use later.
void GameScene::eliminateOneDotCallback() {
    if (opensPurchaseInstead(PropKind::kEliminateOneDot))
        return;
    if (ownedCount(PropKind::kEliminateOneDot) <= 0) {
        showBuyDotLayer(PropKind::kEliminateOneDot);
        return;
    }
    if (!gameArea)
        return;
    gameArea->eliminateOneDot();
    if (gameArea->getStatus() == BoardStatus::kNormalPlay)
        dismissTopTipsLabel();
    else
        showTopTipsLabel("Select a dot to shrink off the board.", false);
}

void GameScene::stopTimeCallback() {
    useExtraTimeProp(PropKind::kStopTime, &GameScene::setStopTimeLabel,
                     "Time added for 5 seconds!");
}

void GameScene::moveTimesAddCallback() {
    useExtraTimeProp(PropKind::kMoveAdd, &GameScene::setMoveAddLabelCount, "Add 5 move times!");
}

// The board has no part in these props, so the count is paid here and not through costDotByProp.
// With 3 owned and 12 remaining, a use stores 2 and shows 17.
void GameScene::useExtraTimeProp(int kind, void (GameScene::*setCount)(int), const char* tip) {
    if (opensPurchaseInstead(kind))
        return;
    // Tested before the count, so that a player who has just used the last one is told of the
    // limit instead of being offered more. restartGame clears the flag.
    if (isTimePropUsed) {
        showTopTipsLabel("Can only used once per round!", true);
        return;
    }
    // Read once, so that the number tested is the number reduced.
    const int owned = ownedCount(kind);
    if (owned <= 0) {
        showBuyDotLayer(kind);
        return;
    }
    (this->*setCount)(owned - 1);
    isTimePropUsed = true;
    showTopTipsLabel(tip, true);
    remaining += kTimePropSeconds;
    // The label is updated here because the clock would do it only at its next tick, and the
    // arcade counter only at the next move.
    showNumber(timeLabel, remaining);
}

// Here the count is tested before the limit: with three uses made and none left, the purchase
// panel opens and the limit tip is not shown.
void GameScene::refreshButtonCallback() {
    if (opensPurchaseInstead(PropKind::kRefresh))
        return;
    if (ownedCount(PropKind::kRefresh) <= 0) {
        showBuyDotLayer(PropKind::kRefresh);
        return;
    }
    // Uses are let through at 0, 1 and 2; at 3 the prop is refused and nothing is spent.
    if (refreshUseCount >= kRefreshLimit) {
        showTopTipsLabel("Can only used 3 times per round!", true);
        // The limit tip has replaced any selection tip, so an eliminate tool still armed is put
        // away with it.
        if (gameArea)
            gameArea->dismissSelecteDotState();
        return;
    }
    if (!gameArea)
        return;
    // The board reports the spent prop (costDotByProp) before it returns.
    gameArea->refreshDots();
    showTopTipsLabel("Completely reshuffles the board!", true);
}

// Follows refreshButtonCallback step by step, but with its own count and counter: three uses of
// one refresh prop leave the other's three untouched.
void GameScene::refreshToTwoColorButtonCallback() {
    if (opensPurchaseInstead(PropKind::kRefreshToTwoColors))
        return;
    if (ownedCount(PropKind::kRefreshToTwoColors) <= 0) {
        showBuyDotLayer(PropKind::kRefreshToTwoColors);
        return;
    }
    if (refreshToTwoColorUseCount >= kRefreshLimit) {
        showTopTipsLabel("Can only used 3 times per round!", true);
        if (gameArea)
            gameArea->dismissSelecteDotState();
        return;
    }
    if (!gameArea)
        return;
    gameArea->refreshDotsToTwoSameColor();
    showTopTipsLabel("Reshuffles the board to two colors!", true);
}

// The board calls this when a prop has really been used, which completes what the eliminate and
// refresh buttons began. One call takes one from the count and stores it, so it must come once per
// use.
void GameScene::costDotByProp(int kind) {
    // A report never un-pauses: the round stays as the pause or purchase panel holds it.
    switch (kind) {
    case PropKind::kEliminateOneDot:
        setEliminateOneDotLabel(ownedCount(kind) - 1);
        break;
    case PropKind::kEliminateOneColor:
        seteliminateOneColorLabel(ownedCount(kind) - 1);
        break;
    case PropKind::kRefresh:
        setRefreshPropLabelCount(ownedCount(kind) - 1);
        // Counting here and not at the button means that only uses the board reports go towards
        // the limit.
        ++refreshUseCount;
        break;
    case PropKind::kRefreshToTwoColors:
        setRefreshToTwoColorDotPropLabelCount(ownedCount(kind) - 1);
        ++refreshToTwoColorUseCount;
        break;
    // The stop-time and move-add props end up here if reported, and are not charged again:
    // useExtraTimeProp has already paid for them.
    default:
        break;
    }
}
