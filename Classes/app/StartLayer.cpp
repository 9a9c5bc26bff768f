#include "Classes/app/StartLayer.h"

#include "Classes/app/GameResources.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/kit/KdLog.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseFile.h"
#include "engine/base/Autoreleased.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
} // namespace

engine::Scene* StartLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (StartLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

StartLayer* StartLayer::create() {
    return engine::autoreleased(new StartLayer(), &StartLayer::init);
}

void StartLayer::onEnter() {
    engine::Layer::onEnter();
    loadGameResource();
    createComponent();
}

void StartLayer::loadGameResource() {
    const Clock::time_point start = Clock::now();
    for (const char* effect : GameResources::soundEffects)
        AudioUtil::shareAudioUtil()->preLoadEffect(effect);
    const double sounds = millisecondsSince(start);

    const Clock::time_point databaseStart = Clock::now();
    DBUtil::initDB("images", DatabaseFile::kFileName);
    const double database = millisecondsSince(databaseStart);

    // Requested in the background so the decodes share the worker threads, then awaited: the
    // board needs every picture before its first frame.
    const Clock::time_point imagesStart = Clock::now();
    engine::TextureCache& cache = engine::TextureCache::instance();
    for (const char* texture : GameResources::preloadTextures)
        cache.addImageAsync(texture, this, &StartLayer::singleResourceLoadedCallback);
    cache.waitForPendingLoads();
    const double images = millisecondsSince(imagesStart);

    KdLog("%s     %s sounds %.1f ms, database %.1f ms, images %.1f ms (%d of %zu)", "StartLayer",
          "[loadGameResource]", sounds, database, images, loadedCount,
          GameResources::preloadTextures.size());
}

void StartLayer::singleResourceLoadedCallback(engine::Texture* /*texture*/) {
    ++loadedCount;
}

void StartLayer::createComponent() {
    createBg();
    createGameArea();
}

void StartLayer::createBg() {
    if (engine::Sprite* background = engine::Sprite::create("ic_game_background.png")) {
        background->setPosition(320, 480);
        addChild(background);
    }
}

void StartLayer::createGameArea() {
    if (GameAreaLayer* board = GameAreaLayer::create())
        addChild(board);
}
