/*
 * Loads the sounds, the database and the pictures while the layer enters, then replaces itself
 * with a play screen once its entry is complete. Unlike the splash screen it blocks until the
 * pictures are in, so the counter here only feeds the log line and decides nothing. The round mode
 * is carried from scene() through the constructor to openGameScene.
 */
#include "Classes/app/StartLayer.h"

#include "Classes/app/GameResources.h"
#include "Classes/kit/KdLog.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseCheck.h"
#include "Classes/services/DatabaseFile.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;
constexpr float kBackFadeSeconds = 0.6f;

// The floating-point duration keeps fractions, so 1500 microseconds give 1.5 rather than 1.
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
} // namespace

engine::Scene* StartLayer::scene(int roundMode) {
    engine::Scene* scene = engine::Scene::create();
    if (StartLayer* layer = create(roundMode))
        scene->addChild(layer);
    return scene;
}

StartLayer* StartLayer::create(int roundMode) {
    return engine::autoreleased(new StartLayer(roundMode), &StartLayer::init);
}

void StartLayer::fadeBackToStart() {
    // scene() is called without a mode, so the round that follows is classic even after an arcade
    // one.
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(kBackFadeSeconds, scene()));
}

void StartLayer::onEnter() {
    engine::Layer::onEnter();
    loadGameResource();
}

void StartLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // Waiting for the end of the transition keeps this replacement from cutting into the fade that
    // fadeBackToStart runs.
    openGameScene();
}

void StartLayer::loadGameResource() {
    const Clock::time_point start = Clock::now();
    for (const char* effect : GameResources::soundEffects)
        AudioUtil::shareAudioUtil()->preLoadEffect(effect);
    // Taken right after its own step, and the next start is read afterwards, so the three times do
    // not overlap.
    const double sounds = millisecondsSince(start);

    const Clock::time_point databaseStart = Clock::now();
    DBUtil::initDB("images", DatabaseFile::kFileName);
    DatabaseCheck::logProblemAtStart();
    const double database = millisecondsSince(databaseStart);

    // Requested in the background so the decodes share the worker threads, then awaited: the
    // board needs every picture before its first frame.
    const Clock::time_point imagesStart = Clock::now();
    engine::TextureCache& cache = engine::TextureCache::instance();
    for (const char* texture : GameResources::preloadTextures)
        cache.addImageAsync(texture, this, &StartLayer::singleResourceLoadedCallback);
    // The log line below reads loadedCount, so the wait has to come before it.
    cache.waitForPendingLoads();
    const double images = millisecondsSince(imagesStart);

    KdLog("%s     %s sounds %.1f ms, database %.1f ms, images %.1f ms (%d of %zu)", "StartLayer",
          "[loadGameResource]", sounds, database, images, loadedCount,
          GameResources::preloadTextures.size());
}

void StartLayer::singleResourceLoadedCallback(engine::Texture* /*texture*/) {
    // The texture is not examined; the count alone is kept.
    ++loadedCount;
}

void StartLayer::openGameScene() {
    engine::Scene* scene = engine::Scene::create();
    // The scene replaces this one even when no play screen could be made; it is then empty.
    if (GameScene* game = GameScene::createGameScene(roundMode))
        scene->addChild(game);
    engine::Director::instance().replaceScene(scene);
}
