#pragma once

#include "Classes/services/ScoreInfo.h"
#include "engine/base/Listener.h"
#include "engine/scene/Layer.h"

#include <vector>

class KdTiledButton;

// The end panel of a round: it records the score in the mode's top ten, submits a new best to
// the host's leaderboard and shows the round's score, the best, the dot balance and the first
// seven of the top scores, with a way back and a play-again button. While it is up it takes
// every touch, so nothing of the play screen beneath reacts; its own two buttons get theirs
// from it.
class GameOverLayer : public engine::Layer {
public:
    // Ahead of every button of the play screen (−128), so none of them sees a touch.
    static constexpr int kTouchPriority = -129;

    // A panel for a round of `mode` (GameMode) that ended with `score`; autoreleased.
    static GameOverLayer* createGameOver(int mode, int score);
    ~GameOverLayer() override;

    template <class T> void setPlayAgainCallback(T* target, void (T::*operation)()) {
        playAgainTarget = target;
        playAgainCallback = engine::Listener<>(target, operation);
    }

    // Builds the panel (recording the score on the way), then asks for the advertisements.
    void onEnter() override;

    void createComponent();
    // Reads the mode's top ten, records and submits the score where it beats them, reads again.
    void loadScoreInfo();
    // The panel grows from its centre with a bounce.
    void showGameOver();
    void playAgainClickedCallback();
    void backButtonClickedCallback();

    // Every touch is the panel's: one that lands on its buttons is passed on to that button.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    GameOverLayer(int roundMode, int roundScore) : mode(roundMode), score(roundScore) {}
    bool init() override;

    void createBg();
    void createGameOverTitle();
    void createBackButton();
    void createUserDotsLabel();
    void createThisRoundScore();
    void createBestScore();
    void createYourScoreInfo();
    void createPlayAgainButton();

    // The score of the row at `index`; a row the table does not have counts as 0.
    int scoreOfRow(std::size_t index) const;
    void clearTopScores();
    // The touch is the one a button of the panel holds.
    bool isButtonTouch(const engine::Touch* touch) const;

    void* playAgainTarget = nullptr;
    engine::Listener<> playAgainCallback;
    int mode;
    int score;
    // Owned: emptied and destroyed with the panel.
    std::vector<ScoreInfo*> topScores;
    // The panel's buttons, children of the panel; the one a touch in progress began on.
    KdTiledButton* backButton = nullptr;
    KdTiledButton* playAgainButton = nullptr;
    KdTiledButton* touchedButton = nullptr;
    int buttonTouchId = 0;
};
