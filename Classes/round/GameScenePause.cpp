// The pause panel of three buttons (resume, restart, exit to the menu), what they do, and the
// back key.
#include "Classes/app/DesignSize.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/AudioUtil.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"

#include <cstdint>

namespace {
constexpr float kScreenWidth = float(kDesignSize.width);
constexpr float kSlideSeconds = 0.5f;
constexpr float kMenuFadeSeconds = 0.6f;
constexpr float kCentreX = kScreenWidth / 2;
constexpr float kResumeY = 616;
constexpr float kRestartY = 480;
constexpr float kExitY = 343;
// Before the first opening the two left-hand buttons stand this far off their heights.
constexpr float kFirstOpeningDrop = 20;

// A null button counts as zero wide, because createPauseGameUI measures its buttons before it
// checks which of them were made.
float widthOf(const engine::Node* button) {
    return button ? button->getContentSize().width : 0;
}

// Each call builds a new action, so every button runs a slide of its own.
engine::ActionInterval* slideTo(const engine::Point& position) {
    return engine::EaseBounceOut::create(engine::MoveTo::create(kSlideSeconds, position));
}

void playClick() {
    AudioUtil::shareAudioUtil()->playEffect("audio/ic_button.mp3");
}
} // namespace

// The back key takes the same way as the pause button. With the pause panel already up it only
// clicks: it neither resumes the round nor leaves it.
void GameScene::keyBackClicked() {
    pauseCallback();
}

// A running round is frozen and gets the pause panel. An open purchase panel, which has already
// set isPaused, is removed and the pause panel comes in its place. A round paused without a
// purchase panel, or ended, gets only the click sound.
void GameScene::pauseCallback() {
    playClick();
    engine::Node* buyDotLayer = getChildByTag(kBuyDotLayerTag);
    if (isPaused && !buyDotLayer)
        return;
    if (buyDotLayer)
        removeChild(buyDotLayer, true);
    dismissTopTipsLabel();
    freezeBoard();
    isPaused = true;
    showPauseGameUI();
}

// This stops the board alone. The clock obeys isPaused, which each caller sets for itself.
void GameScene::freezeBoard() {
    if (!gameArea)
        return;
    gameArea->setVisible(false);
    // Hidden, the board must not be played blind: no new chain, and the one under way is dropped.
    gameArea->setIsPauseTheGame(true);
    gameArea->abandonHeldTouch();
}

void GameScene::unfreezeBoard() {
    if (!gameArea)
        return;
    gameArea->setIsPauseTheGame(false);
    gameArea->setVisible(true);
}

// The buttons are built once, off the screen, and stay children of the scene; opening and closing
// the panel only slides them. A button 200 wide on a screen 640 wide waits at x -200 on the left
// or at 840 on the right.
void GameScene::createPauseGameUI() {
    KdTiledButton* resume = createButton(cachedTexture("ic_g_unpause.png"));
    KdTiledButton* restart = createButton(cachedTexture("ic_g_restart.png"));
    KdTiledButton* exit = createButton(cachedTexture("ic_g_exit_to_menu.png"));
    const float resumeWidth = widthOf(resume);
    // The first slide of the left-hand buttons also changes their height: resume goes from 596 to
    // 616, exit from 363 to 343.
    const struct {
        KdTiledButton* button;
        engine::Point position;
        int tag;
    } buttons[] = {
        {resume, {-resumeWidth, kResumeY - kFirstOpeningDrop}, kResumeButtonTag},
        {restart, {widthOf(restart) + kScreenWidth, kRestartY}, kRestartButtonTag},
        {exit, {-resumeWidth, kExitY + kFirstOpeningDrop}, kExitToMenuButtonTag},
    };
    for (const auto& entry : buttons) {
        if (!entry.button)
            continue;
        entry.button->setPosition(entry.position);
        // The other pause methods find the buttons by these tags, as no pointer to them is kept.
        entry.button->setTag(entry.tag);
        // All three share one listener, which tells them apart by the sender's tag.
        entry.button->setOnClickListener(this, &GameScene::dismissPauseGameUI);
        addChild(entry.button);
    }
}

// Taps are switched on again here because the last dismissal switched them off.
void GameScene::showPauseGameUI() {
    setPauseButtonsClickable(true);
    const struct {
        int tag;
        engine::Point position;
    } shown[] = {
        {kResumeButtonTag, {kCentreX, kResumeY}},
        {kRestartButtonTag, {kCentreX, kRestartY}},
        {kExitToMenuButtonTag, {kCentreX, kExitY}},
    };
    for (const auto& entry : shown)
        if (engine::Node* button = getChildByTag(entry.tag))
            button->runAction(slideTo(entry.position));
}

void GameScene::setPauseButtonsClickable(bool clickable) {
    for (int tag : {kResumeButtonTag, kRestartButtonTag, kExitToMenuButtonTag})
        if (auto* button = dynamic_cast<KdTiledButton*>(getChildByTag(tag)))
            button->setIsClickable(clickable);
}

// The choice is not acted on at once: it travels with the exit button's slide and runs when that
// slide ends, half a second later.
void GameScene::dismissPauseGameUI(KdAbstractButton* sender) {
    playClick();
    // One tap, one action: the buttons sliding away take no more taps.
    setPauseButtonsClickable(false);
    engine::Node* resume = getChildByTag(kResumeButtonTag);
    engine::Node* restart = getChildByTag(kRestartButtonTag);
    engine::Node* exit = getChildByTag(kExitToMenuButtonTag);
    if (resume)
        resume->runAction(slideTo({-widthOf(resume), kResumeY}));
    if (restart)
        restart->runAction(slideTo({widthOf(restart) + kScreenWidth, kRestartY}));
    if (exit) {
        // The tag itself is packed into the pointer, so there is no object behind it to keep alive
        // or to free.
        void* tag = reinterpret_cast<void*>(std::intptr_t(sender ? sender->getTag() : 0));
        exit->runAction(engine::Sequence::create(
            slideTo({-widthOf(exit), kExitY}),
            engine::CallFuncND::create(this, &GameScene::finishDismissPauseGameUICallback, tag)));
    }
}

void GameScene::finishDismissPauseGameUICallback(engine::Node* /*node*/, void* data) {
    const auto tag = int(reinterpret_cast<std::intptr_t>(data));
    if (tag == kResumeButtonTag)
        resumeGame();
    else if (tag == kRestartButtonTag)
        restartGame();
    else
        exitToMenuCallback();
}

// Unlike dismissPauseGameUI, this moves the buttons out at once and runs no choice. isPaused stays
// as it is, for the purchase panel that follows.
void GameScene::dimissPauseGameUIDirectly() {
    // A slide still under way would carry a button back, or run its action at its end.
    const struct {
        int tag;
        float y;
        bool fromLeft;
    } hidden[] = {
        {kResumeButtonTag, kResumeY, true},
        {kRestartButtonTag, kRestartY, false},
        {kExitToMenuButtonTag, kExitY, true},
    };
    for (const auto& entry : hidden) {
        engine::Node* button = getChildByTag(entry.tag);
        if (!button)
            continue;
        button->stopAllActions();
        const float width = widthOf(button);
        button->setPosition(entry.fromLeft ? -width : width + kScreenWidth, entry.y);
    }
}

// The clock needs no restart: gameTiming kept firing during the pause and returned early.
void GameScene::resumeGame() {
    isPaused = false;
    unfreezeBoard();
}

// Serves both the pause panel and the end panel's play-again button. The counts of owned props are
// kept; only the limits on their use start afresh.
void GameScene::restartGame() {
    if (mode == GameMode::kClassic) {
        remaining = GameMode::kClassicSeconds;
        // Coming from the pause panel the clock is still scheduled, so it is dropped before
        // startGame schedules it again.
        unschedule(&GameScene::gameTiming);
        startGame();
    } else {
        remaining = GameMode::kArcadeMoves;
    }
    isPaused = false;
    isTimePropUsed = false;
    refreshUseCount = 0;
    refreshToTwoColorUseCount = 0;
    // The tip is cleared at once, with its pending dismissal, which could otherwise hide a tip of
    // the new round.
    clearTopTips();
    showNumber(timeLabel, remaining);
    score = 0;
    showNumber(scoreLabel, score);
    // The frozen board is thrown away rather than unfrozen.
    if (gameArea)
        removeChild(gameArea, true);
    createGameArea();
}

// isPaused is still set when the pause panel leads here, so the clock does not count down during
// the fade.
void GameScene::exitToMenuCallback() {
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(kMenuFadeSeconds, HomeLayer::scene()));
}
