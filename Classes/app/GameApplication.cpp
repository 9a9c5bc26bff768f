/*
 * Configures the director, runs the splash scene, and turns the move to the background and back
 * into stopping and starting the director's animation.
 */
#include "Classes/app/GameApplication.h"

#include "Classes/app/DesignSize.h"
#include "Classes/app/SplashScene.h"
#include "engine/director/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    // The host has already given the director its drawing surface (the frame size).
    director.setDesignResolutionSize(float(kDesignSize.width), float(kDesignSize.height));
    // Set before the splash scene runs, because pictures are asked for by bare file name, such as
    // "ic_splash_bg.jpg".
    engine::FileUtils::instance().setSearchPaths({"images"});
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(SplashScene::scene(handOverScreen));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
}
