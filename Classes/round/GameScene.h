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
// left and the score at the top, the props along the bottom, and the pause panel. Split by job:
// GameScene.cpp builds the screen, GameSceneRound.cpp runs the clock, the move counter, the score
// and the round's end, GameSceneProps.cpp the prop buttons, their counts and their use,
// GameSceneTips.cpp the tip line, GameScenePurchase.cpp the purchase panel, GameScenePause.cpp the
// pause panel, restart and the back key.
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

    // The prop buttons (PropKind) along the bottom, their count labels, the buy-dots button.
    void createEliminateOneColor();
    void createEliminateOneDot();
    // Classic: the stop-time button; arcade: the move-add button, in the same place.
    void createStopTime();
    void createRefreshButton();
    void createRefreshToTwoColorButton();
    void createBuyDotsButton();
    void createBuyDotsLable();
    // Each count label reads its prop's count from the database.
    void createEliminateOneColorDotLabel();
    void createEliminateOneDotLabel();
    void createStopTimeLabel();
    void createMoveAddLabel();
    void createRefreshPropCountLabel();
    void createRefreshToTwoColorDotPropCountLabel();
    void createTopTipsLabel();

    // Each stores a prop's new count, writes it to the database and shows it on its label.
    void seteliminateOneColorLabel(int count);
    void setEliminateOneDotLabel(int count);
    void setStopTimeLabel(int count);
    void setRefreshPropLabelCount(int count);
    void setRefreshToTwoColorDotPropLabelCount(int count);
    void setMoveAddLabelCount(int count);

    // The prop buttons: use the prop, or open the purchase panel for it.
    void eliminateOneColorCallback();
    void eliminateOneDotCallback();
    void stopTimeCallback();
    void moveTimesAddCallback();
    void refreshButtonCallback();
    void refreshToTwoColorButtonCallback();
    void buyDotsCallback();

    // The board: a prop of `kind` has taken effect.
    void costDotByProp(int kind);
    // The board: an armed tool has been applied.
    void dismissTipsCallback();
    // The purchase panel: `kind` bought, or −1 when its done button closed it.
    void buyPropSuccesfullyCallback(int kind);
    // The purchase panel: the purchase of `kind` just credited did not reach the file.
    void buyPropUndoneCallback(int kind);
    // Opens the purchase panel for `kind` in place of an open one; the round pauses.
    void showBuyDotLayer(int kind);

    // The tip line at the top: drops in with `text`, and goes up again after 2 s with
    // `autoDismiss`.
    void showTopTipsLabel(const char* text, bool autoDismiss);
    void dismissTopTipsLabel(float dt = 0);
    void cleanTopTipsCallback();

    // What the screen holds, for inspection.
    int getMode() const { return mode; }
    int getRemaining() const { return remaining; }
    int getScore() const { return score; }
    bool getIsPaused() const { return isPaused; }
    GameAreaLayer* getGameArea() const { return gameArea; }
    engine::Label* getTopTipsLabel() const { return topTipsLabel; }

private:
    explicit GameScene(int roundMode) : mode(roundMode) {}

    // The picture of that name, loaded now when the splash has not delivered it yet (the last
    // of its loads arrive after the home menu is up); null when it cannot be had.
    static engine::Texture* cachedTexture(const char* fileName);
    // A button of this screen, two frames stacked; null without its picture.
    static KdTiledButton* createButton(engine::Texture* texture);
    static engine::Label* createHudLabel(const char* text);
    static void showNumber(engine::Label* label, int value);
    // Hides the board and makes it refuse new touches; a chain or tool tap under way is dropped.
    void freezeBoard();
    void unfreezeBoard();
    void setPauseButtonsClickable(bool clickable);
    // A prop button of this screen at `position`, calling `callback` when tapped.
    void addPropButton(engine::Texture* texture, const engine::Point& position,
                       void (GameScene::*callback)());
    // A count label at `position` showing `count`, read from the database into its field.
    engine::Label* addCountLabel(const engine::Point& position, int& count, int (*read)());
    // A pack credited in memory and on the label taken back, nothing written.
    void takeBackPack(int& count, engine::Label* label, int pack);
    // Stores, writes with `statement` and shows a prop's count; a prop without its label here.
    void storePropCount(int& field, engine::Label* label, const char* statement, int count);
    // The start of every prop button: the click, then, with a purchase panel open or the round
    // paused, the purchase panel for `kind` instead (true); once the round is over, nothing more
    // (true).
    bool opensPurchaseInstead(int kind);
    // The stop-time or move-add prop: five more seconds or moves, once a round.
    void useExtraTimeProp(int kind, void (GameScene::*setCount)(int), const char* tip);
    // No seconds or moves left: the round has ended (a restart gives them back).
    bool isRoundOver() const { return remaining <= 0; }
    // What the player owns of `kind`: the count read with its label, else the stored one.
    int ownedCount(int kind) const;
    // The tip line up and hidden at once, nothing pending: a new round starts without a tip.
    void clearTopTips();

    int eliminateOneDotPropCount = 0;
    int eliminateOneColorPropCount = 0;
    int stopTimePropCount = 0;
    int moveAddPropCount = 0;
    int refreshPropCount = 0;
    int refreshToTwoColorPropCount = 0;
    int remaining = GameMode::kClassicSeconds;
    int mode;
    // The children are kept alive by the layer's child list.
    GameAreaLayer* gameArea = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* stopTimeLabel = nullptr;
    engine::Label* buyDotsLabel = nullptr;
    engine::Label* eliminateOneDotLabel = nullptr;
    engine::Label* eliminateOneColorLabel = nullptr;
    engine::Label* refreshPropCountLabel = nullptr;
    // The round offers no refresh-to-two-colours prop: this stays null.
    engine::Label* refreshToTwoColorPropCountLabel = nullptr;
    engine::Label* moveAddLabel = nullptr;
    bool isPaused = false;
    int score = 0;
    // Stop-time or move-add used in this round (a round has one of them).
    bool isTimePropUsed = false;
    engine::Label* topTipsLabel = nullptr;
    int refreshUseCount = 0;
    int refreshToTwoColorUseCount = 0;
    // The arcade round's last move has been reported and waits for that chain's points.
    bool isLastMoveScorePending = false;
};
