#include "desktop/AppLifecycle.h"

#include "app/GameApplication.h"
#include "board/GameDotSprite.h"
#include "director/Director.h"
#include "platform/Application.h"
#include "resources/TextureCache.h"
#include "scene/Scene.h"

namespace {
// Dots undo the exact-fit stretch when they are made; after the stretch changes, the dots
// already on screen get the same correction again so that none turns oval.
void makeDotsRound(engine::Node* node) {
    if (!node)
        return;
    auto* dot = dynamic_cast<GameDotSprite*>(node);
    if (dot && dot->getDotState() != GameDotSprite::kEliminated)
        dot->correctAspect();
    for (engine::Node* child : node->getChildren())
        makeDotsRound(child);
}
} // namespace

AppLifecycle::AppLifecycle() = default;

AppLifecycle::~AppLifecycle() = default;

void AppLifecycle::surfaceReady(int width, int height) {
    engine::Director::instance().setFrameSize(float(width), float(height));
    if (isLaunched()) {
        engine::TextureCache::instance().reloadAllTextures();
        return;
    }
    application_ = std::make_unique<GameApplication>();
    engine::Application::sharedApplication()->run();
}

void AppLifecycle::surfaceResized(int width, int height) {
    engine::Director& director = engine::Director::instance();
    director.setFrameSize(float(width), float(height));
    makeDotsRound(director.getRunningScene());
}

void AppLifecycle::minimised() {
    if (background_ || !isLaunched())
        return;
    background_ = true;
    engine::Application::sharedApplication()->applicationDidEnterBackground();
}

void AppLifecycle::restored() {
    if (!background_)
        return;
    background_ = false;
    engine::Application::sharedApplication()->applicationWillEnterForeground();
}
