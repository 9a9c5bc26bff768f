/*
 * Turns a screen choice into a new scene. The two round choices share one helper that differs only
 * in the mode it passes on.
 */
#include "Classes/app/HandOverScreen.h"

#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameMode.h"
#include "Classes/round/GameScene.h"
#include "Classes/screens/HighScoreScene.h"
#include "engine/scene/Scene.h"

namespace {
engine::Scene* roundScene(int mode) {
    engine::Scene* scene = engine::Scene::create();
    // If no play screen could be made, the scene is still returned, but empty.
    if (GameScene* game = GameScene::createGameScene(mode))
        scene->addChild(game);
    return scene;
}
} // namespace

engine::Scene* handOverScene(HandOverScreen screen) {
    switch (screen) {
    case HandOverScreen::ClassicRound:
        return roundScene(GameMode::kClassic);
    case HandOverScreen::ArcadeRound:
        return roundScene(GameMode::kArcade);
    case HandOverScreen::HighScores:
        return HighScoreScene::scene();
    case HandOverScreen::Home:
        // Home leaves the switch and shares the final return, so a value outside the enumeration
        // opens the home menu too.
        break;
    }
    return HomeLayer::scene();
}
