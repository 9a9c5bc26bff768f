#pragma once

#include "Classes/round/GameMode.h"
#include "engine/scene/Layer.h"

class GameAreaLayer;
class KdAbstractButton;
class KdTiledButton;

namespace engine {
class Label;
class Node;
class Texture;
} // namespace engine

// The play screen: one round in one mode (GameMode) around the board, with the seconds or moves
// left and the score at the top, and the pause panel. Split by job: GameScene.cpp builds the
// screen, GameSceneRound.cpp runs the clock, the move counter, the score and the round's end,
// GameScenePause.cpp the pause panel, restart and the back key.
class GameScene : public engine::Layer {
public:
    // The tags of the pause panel's buttons.
    static constexpr int kResumeButtonTag = 7;
    static constexpr int kRestartButtonTag = 8;
    static constexpr int kExitToMenuButtonTag = 9;
    // The tag an open prop purchase panel carries.
    static constexpr int kBuyDotLayerTag = 10;

    // A screen for a round of `mode`; autoreleased. Nothing is built until it enters the stage.
    static GameScene* createGameScene(int mode);
    ~GameScene() override;

    // Opens the database, builds the screen, starts the round; the back key works 0.3 s later.
    void onEnter() override;
    // Closes the database.
    void onExit() override;
    // Pauses the round once the back key has been enabled.
    void keyBackClicked() override;

    void enableKeybackForAndroid(float dt);
    void createGameComponent();
    // Starts the clock in classic mode; asks the host for the play screen's advertisement.
    void startGame();
    // One second of the classic clock; lost while the round is paused.
    void gameTiming(float dt);
    // The board removed a chain: one move used in arcade mode.
    void dotMoveCallback();
    // The board scored `points`.
    void scoreAddedCallback(int points);
    // Ends the round: the dots credited, the clock stopped, the board frozen, the end panel up.
    void gameOver();

    void createBg();
    void createGameArea();
    void createTimeButton();
    void createScoreButton();
    void createTimeLabel();
    void createScoreLabel();

    // The time and score buttons and the back key: pauses a running round.
    void pauseCallback();
    void createPauseGameUI();
    void showPauseGameUI();
    // Slides the pause panel out, then runs the tapped button's action.
    void dismissPauseGameUI(KdAbstractButton* sender);
    // `data` carries the tag of the tapped button.
    void finishDismissPauseGameUICallback(engine::Node* node, void* data);
    // The pause panel's buttons off screen at once; the round stays as it is.
    void dimissPauseGameUIDirectly();
    void resumeGame();
    // A new round of the same mode on this screen, with a new board; the props are kept.
    void restartGame();
    void exitToMenuCallback();

    // What the screen holds, for inspection.
    int getMode() const { return mode; }
    int getRemaining() const { return remaining; }
    int getScore() const { return score; }
    bool getIsPaused() const { return isPaused; }
    GameAreaLayer* getGameArea() const { return gameArea; }

private:
    explicit GameScene(int roundMode) : mode(roundMode) {}

    // A button of this screen, two frames stacked; null without its picture.
    static KdTiledButton* createButton(engine::Texture* texture);
    static engine::Label* createHudLabel(const char* text);
    static void showNumber(engine::Label* label, int value);
    // Hides the board and makes it refuse new touches; a chain or tool tap under way is dropped.
    void freezeBoard();
    void unfreezeBoard();
    void setPauseButtonsClickable(bool clickable);

    int remaining = GameMode::kClassicSeconds;
    int mode;
    // The children are kept alive by the layer's child list.
    GameAreaLayer* gameArea = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    bool isPaused = false;
    int score = 0;
    // The arcade round's last move has been reported and waits for that chain's points.
    bool isLastMoveScorePending = false;
};
