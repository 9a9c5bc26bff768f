/*
 * Shows the splash picture and starts the loading as soon as the layer enters the stage. Each
 * background load reports back to the same callback, whose counter alone decides when the next
 * scene replaces this one. No timer is involved, so the picture stays up until enough loads have
 * reported.
 */
#include "Classes/app/SplashScene.h"

#include "Classes/app/GameResources.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseCheck.h"
#include "Classes/services/DatabaseFile.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

engine::Scene* SplashScene::scene(HandOverScreen next) {
    engine::Scene* scene = engine::Scene::create();
    if (SplashScene* layer = create(next))
        scene->addChild(layer);
    return scene;
}

SplashScene* SplashScene::create(HandOverScreen next) {
    return engine::autoreleased(new SplashScene(next), &SplashScene::init);
}

void SplashScene::onEnter() {
    engine::Layer::onEnter();
    // The picture is added before the loading starts, so it is already in place while the loads
    // are under way.
    createComponent();
    loadGameResource();
}

void SplashScene::createComponent() {
    createBg();
}

void SplashScene::createBg() {
    if (engine::Sprite* background = engine::Sprite::create("ic_splash_bg.jpg")) {
        // The middle of the 640 × 960 design area.
        background->setPosition(320, 480);
        addChild(background);
    }
}

void SplashScene::loadGameResource() {
    for (const char* effect : GameResources::soundEffects)
        AudioUtil::shareAudioUtil()->preLoadEffect(effect);
    // Done before the check at the end of this method, which looks at the database that this call
    // puts in its place.
    DBUtil::initDB("images", DatabaseFile::kFileName);
    for (const char* fileName : GameResources::preloadTextures)
        loadSingleResource(fileName);
    // Silent over a sound file; one line for the player when the saves will not hold. Looked
    // at while the pictures decode.
    DatabaseCheck::logProblemAtStart();
}

void SplashScene::loadSingleResource(const char* fileName) {
    engine::TextureCache::instance().addImageAsync(fileName, this,
                                                   &SplashScene::singleResourceLoadedCallback);
}

void SplashScene::singleResourceLoadedCallback(engine::Texture* /*texture*/) {
    // Tested for equality so that the hand-over happens once: arrival 62 replaces the scene, while
    // arrivals 63 to 77 only raise the counter.
    if (++loadedCount == kHandOverCount)
        totalResourceLoadedCallback();
}

void SplashScene::totalResourceLoadedCallback() {
    engine::Director::instance().replaceScene(handOverScene(handOverScreen));
}
