#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class KdTiledButton;

namespace engine {
class Node;
class Scene;
class Sprite;
} // namespace engine

// The home menu: the background, the title logo and the buttons of a classic round, an arcade
// round, the leaderboard and the settings. The logo and the buttons fly in when the menu is shown
// and fly back out before it hands over to the screen chosen; neither a button nor the back key
// works while they move. The back key ends the game.
class HomeLayer : public engine::Layer {
public:
    // A new scene holding a new home menu.
    static engine::Scene* scene();
    static HomeLayer* create();

    // Builds the menu, asks for the banner and flies the logo and the buttons in.
    void onEnter() override;
    // The back key goes off.
    void onExit() override;
    // Plays the click and ends the game, once.
    void keyBackClicked() override;

    void createComponent();
    void createBg();
    void createTitleLogo();
    void createCalssicButton();
    void createArcadeButton();
    void createLeaderboardButton();
    void createSettings();
    void disableAllButtonClickFunction();
    void enableAllButtonClickFunction();
    void enableKeybackForAndroid();

    // After 0.3 s, a bouncing move of 1 s to `point`, then moveActionFinishCallback.
    void showMoveAction(engine::Node* node, const engine::Point& point);
    // The fly-in is over: the back key and the buttons work.
    void moveActionFinishCallback();
    // Every element flies back to where it was made.
    void showDismissAction();
    // A plain move of 0.3 s to `point`, then moveToDismissFinishCallback.
    void showMoveToDismissAction(engine::Node* node, const engine::Point& point);
    // Once every element is out, the chosen screen fades in over 0.3 s.
    void moveToDismissFinishCallback();

    void classicButtonCallback();
    void arcadeButtonCallback();
    void leaderboardButtonCallback();
    void settingsCallback();

private:
    HomeLayer() = default;

    // A button switched off, clicking `callback`, at `position`, added to the layer.
    KdTiledButton* createMenuButton(const char* fileName, const engine::Point& position,
                                    void (HomeLayer::*callback)());
    // The scene of the screen `nextScreen` names.
    engine::Scene* nextScene() const;

    // The screen the fly-out ends in: 1 a classic round, 2 an arcade round, 4 the settings.
    int nextScreen = 1;
    KdTiledButton* classicButton = nullptr;
    KdTiledButton* arcadeButton = nullptr;
    KdTiledButton* leaderboardButton = nullptr;
    KdTiledButton* settingsButton = nullptr;
    engine::Sprite* titleLogo = nullptr;
    // Elements back at their creation points in this fly-out.
    int flownOutCount = 0;
};
