#pragma once

#include "Classes/services/ScoreInfo.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <vector>

class ScoreListLayer;

namespace engine {
class Label;
class Scene;
} // namespace engine

// The local top scores of both modes, one list at a time: the classic list first, the arcade
// list after a swipe to the left, the classic one again after a swipe to the right. A button
// opens the host's global leaderboard; the back button and the back key lead to the home menu.
class HighScoreScene : public engine::Layer {
public:
    // Behind the buttons (−128), so a touch on a button never starts a swipe.
    static constexpr int kTouchPriority = -127;
    // A swipe switches the list once the finger is further than this across from where it
    // started, or from where the last switch fired.
    static constexpr float kSwipeDistance = 50;

    static engine::Scene* scene();
    static HighScoreScene* create();
    // Deletes the records of both lists.
    ~HighScoreScene() override;

    // Opens the database, builds the screen and takes every touch no button takes; the back key
    // works a second later.
    void onEnter() override;
    // Closes the database.
    void onExit() override;
    void keyBackClicked() override;

    // The swipe: measured from where the finger came down, switched as it moves.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

    void createComponent();
    // Both modes' tables, best first.
    void loadScoreInfo();
    // The finger at `point` is far enough across from the swipe's start.
    bool isMoveAction(const engine::Point& point) const;
    // Left to the arcade list, right to the classic one; a switch starts the next measure here.
    void dealMoveAction(const engine::Point& point);
    // The click, then a fade of 1.0 s into a new home menu; from then on the back key is deaf.
    void backButtonClickedCallback();
    void globalScoreCallback();
    void enableKeybackForAndroid(float dt);

    // What the screen holds, for inspection: 0 the classic list on show, 1 the arcade one.
    int getCurrentListIndex() const { return currentListIndex; }
    engine::Label* getScoreTitleLabel() const { return scoreTitleLabel; }
    ScoreListLayer* getClassicListLayer() const { return classicListLayer; }
    ScoreListLayer* getArcadeListLayer() const { return arcadeListLayer; }

private:
    HighScoreScene() = default;

    void createBg();
    void createHighscoreTitle();
    void createScoreTitle();
    void createBackButton();
    void createYourScoreInfo();
    void createGlobalScore();
    // Both lists slide to their x; the title names the list on show.
    void showList(int index, float classicX, float arcadeX, const char* title);

    // The children are kept alive by the layer's child list.
    engine::Label* scoreTitleLabel = nullptr;
    ScoreListLayer* classicListLayer = nullptr;
    ScoreListLayer* arcadeListLayer = nullptr;
    int currentListIndex = 0;
    // Owned.
    std::vector<ScoreInfo*> classicScores;
    std::vector<ScoreInfo*> arcadeScores;
    engine::Point swipeStartPoint;
};
