// The round itself: the classic clock, the arcade move counter, the score and the round's end.
#include "Classes/board/GameAreaLayer.h"
#include "Classes/economy/DotBalance.h"
#include "Classes/round/GameOverLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/CrossUtil.h"
#include "Classes/services/DBUtil.h"

namespace {
constexpr float kClockTickSeconds = 1.0f;
// Above everything else of the play screen.
constexpr int kGameOverZOrder = 11;
// The clock ticks aloud from this many seconds left down to 0.
constexpr int kTickSoundFrom = 5;
} // namespace

void GameScene::startGame() {
    if (mode == GameMode::kClassic)
        schedule(&GameScene::gameTiming, kClockTickSeconds);
    CrossUtil::showGameSceneAds();
}

void GameScene::gameTiming(float /*dt*/) {
    // A second spent paused is lost, not made up later.
    if (isPaused)
        return;
    --remaining;
    if (remaining <= kTickSoundFrom)
        AudioUtil::shareAudioUtil()->playEffect("audio/ic_time_tick.mp3");
    showNumber(timeLabel, remaining);
    if (remaining == 0)
        gameOver();
}

void GameScene::dotMoveCallback() {
    if (mode != GameMode::kArcade)
        return;
    --remaining;
    showNumber(timeLabel, remaining);
    // The board reports the chain's points right after its move: the round ends once the last
    // chain has scored, so that its points are credited with the rest.
    if (remaining == 0)
        isLastMoveScorePending = true;
}

void GameScene::scoreAddedCallback(int points) {
    score += points;
    showNumber(scoreLabel, score);
    if (isLastMoveScorePending) {
        isLastMoveScorePending = false;
        gameOver();
    }
}

void GameScene::gameOver() {
    isPaused = true;
    // The round's dots and the score row the end panel records reach the file together: a round
    // cut short in between would have credited its dots without its row. When the transaction
    // cannot begin (logged), each write is tried on its own.
    const bool isRecordedTogether = DBUtil::beginTransaction();
    // Not over a balance that could not be read (logged), which it would replace with less.
    DotBalance::credit(score);
    // The clock and any pending dismissal of a tip: nothing of this round runs on.
    unscheduleAllSelectors();
    if (gameArea) {
        gameArea->setIsPauseTheGame(true);
        // A chain still held when the round ends must not score once the end panel has read the
        // score.
        gameArea->abandonHeldTouch();
    }
    // The panel reads the balance just written, records the score and builds itself as it
    // enters the stage, here.
    if (GameOverLayer* panel = GameOverLayer::createGameOver(mode, score)) {
        panel->setPlayAgainCallback(this, &GameScene::restartGame);
        addChild(panel, kGameOverZOrder);
        panel->showGameOver();
    }
    // A score row the file would not take leaves the round unrecorded, not its dots, which the
    // panel already shows: undone with the row, they are credited again on their own.
    if (isRecordedTogether && !DBUtil::commitTransaction())
        DotBalance::credit(score);
    AudioUtil::shareAudioUtil()->playEffect("audio/ic_gameover.mp3");
}
