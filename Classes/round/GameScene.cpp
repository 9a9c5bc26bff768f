// The play screen's creation, its life on the stage and the building of the board and the HUD.
#include "Classes/round/GameScene.h"

#include "Classes/board/GameAreaLayer.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "Classes/services/CrossUtil.h"
#include "Classes/services/DBUtil.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <cstdio>

namespace {
// Must stay behind the end panel's −129; a lower number here would let these buttons react beneath
// that panel.
constexpr int kButtonTouchPriority = -128;
// Lifts the time and score buttons and their labels above the board and background, which are
// added without a z-order.
constexpr int kHudZOrder = 10;
constexpr float kHudFontSize = 45;
constexpr float kKeyBackDelaySeconds = 0.3f;
// The time button ends at the screen's vertical centre line and the score button starts there.
constexpr engine::Point kHudButtonPosition{320, 860};
constexpr engine::Point kTimeLabelPosition{217, 900};
constexpr engine::Point kScoreLabelPosition{525, 900};
} // namespace

engine::Texture* GameScene::cachedTexture(const char* fileName) {
    return ResourceUtil::getTexureFromCache(fileName);
}

GameScene* GameScene::createGameScene(int mode) {
    return engine::autoreleased(new GameScene(mode), &GameScene::init);
}

GameScene::~GameScene() = default;

void GameScene::onEnter() {
    engine::Layer::onEnter();
    // Has to be open before the screen is built, because the prop count labels read their counts
    // from it while they are created.
    DBUtil::openSqlite();
    createGameComponent();
    scheduleOnce(&GameScene::enableKeybackForAndroid, kKeyBackDelaySeconds);
    CrossUtil::showGameSceneAds();
}

void GameScene::onExit() {
    engine::Layer::onExit();
    DBUtil::closeDB();
}

// Runs once, scheduled by onEnter; the elapsed time is there only to fit the scheduler's
// signature.
void GameScene::enableKeybackForAndroid(float /*dt*/) {
    setKeypadEnabled(true);
}

void GameScene::createGameComponent() {
    // Set before anything is built, since createTimeLabel shows it and isRoundOver takes 0 or less
    // as the end of the round.
    remaining = mode == GameMode::kArcade ? GameMode::kArcadeMoves : GameMode::kClassicSeconds;
    createBg();
    createGameArea();
    createTopTipsLabel();
    createStopTime();
    createScoreButton();
    createRefreshButton();
    createTimeButton();
    createEliminateOneDot();
    createEliminateOneColor();
    createBuyDotsButton();
    createRefreshPropCountLabel();
    createEliminateOneColorDotLabel();
    createEliminateOneDotLabel();
    // Pairs with createStopTime, which places the button for the same mode; the label must count
    // the prop that button uses.
    if (mode == GameMode::kArcade)
        createMoveAddLabel();
    else
        createStopTimeLabel();
    createBuyDotsLable();
    createTimeLabel();
    createScoreLabel();
    createPauseGameUI();
    // Comes last so that the clock starts with the board, the labels and the pause panel in place.
    startGame();
}

KdTiledButton* GameScene::createButton(engine::Texture* texture) {
    return KdTiledButton::create(texture, false, true, kButtonTouchPriority);
}

engine::Label* GameScene::createHudLabel(const char* text) {
    return engine::Label::create(text, "Arial", kHudFontSize);
}

void GameScene::showNumber(engine::Label* label, int value) {
    if (!label)
        return;
    // Room for any 32-bit int: the longest, −2147483648, takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    label->setString(text);
}

void GameScene::createBg() {
    if (engine::Sprite* background = engine::Sprite::create("ic_game_background.png")) {
        background->setPosition(320, 480);
        background->setAnchorPoint({0.5f, 0.5f});
        addChild(background);
    }
}

void GameScene::createGameArea() {
    gameArea = GameAreaLayer::create();
    if (!gameArea)
        return;
    // The board is wired up before it joins the screen, so no points, finished chain or used prop
    // can go unreported. Points and chains arrive separately: scoreAddedCallback gets the points,
    // dotMoveCallback counts the move.
    gameArea->setScoreAddedListener(this, &GameScene::scoreAddedCallback);
    gameArea->setDismissTipsCallback(this, &GameScene::dismissTipsCallback);
    gameArea->setCostDotListener(this, &GameScene::costDotByProp);
    gameArea->setDotMoveCallback(this, &GameScene::dotMoveCallback);
    addChild(gameArea);
}

void GameScene::createTimeButton() {
    KdTiledButton* button =
        createButton(mode == GameMode::kArcade ? ResourceUtil::getTexureFromCache("ic_move.png")
                                               : cachedTexture("ic_time.png"));
    // A missing picture costs only the button; the time label is created on its own and still
    // shows.
    if (!button)
        return;
    button->setAnchorPoint({1, 0});
    button->setPosition(kHudButtonPosition);
    button->setOnClickListener(this, &GameScene::pauseCallback);
    addChild(button, kHudZOrder);
}

void GameScene::createScoreButton() {
    KdTiledButton* button = createButton(cachedTexture("ic_score.png"));
    if (!button)
        return;
    button->setAnchorPoint({0, 0});
    button->setPosition(kHudButtonPosition);
    button->setOnClickListener(this, &GameScene::pauseCallback);
    addChild(button, kHudZOrder);
}

void GameScene::createTimeLabel() {
    timeLabel = createHudLabel("");
    // Filled from the field instead of a fixed text, so a new arcade round shows 30 and a classic
    // one 60.
    showNumber(timeLabel, remaining);
    timeLabel->setPosition(kTimeLabelPosition);
    timeLabel->setAnchorPoint({0.5f, 0.5f});
    addChild(timeLabel, kHudZOrder);
}

void GameScene::createScoreLabel() {
    // Matches the score field, which starts at 0, so the label is right before the board reports
    // any points.
    scoreLabel = createHudLabel("0");
    scoreLabel->setPosition(kScoreLabelPosition);
    scoreLabel->setAnchorPoint({0.5f, 0.5f});
    addChild(scoreLabel, kHudZOrder);
}
