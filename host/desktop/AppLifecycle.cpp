/*
 * Turns window events into calls on the director, the texture cache and the application. Until
 * surfaceReady has made the application, minimised does nothing, and restored acts only after a
 * minimise that was passed on.
 */
#include "host/desktop/AppLifecycle.h"

#include "Classes/app/GameApplication.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/resources/TextureCache.h"

AppLifecycle::AppLifecycle(HandOverScreen handOver) : handOver_(handOver) {}

// Defined here because unique_ptr needs GameApplication to be a complete type to delete it.
AppLifecycle::~AppLifecycle() = default;

void AppLifecycle::surfaceReady(int width, int height) {
    // Comes first on both paths, so launch and reload run with the new size set.
    engine::Director::instance().setFrameSize(float(width), float(height));
    if (isLaunched()) {
        engine::TextureCache::instance().reloadAllTextures();
        return;
    }
    application_ = std::make_unique<GameApplication>(handOver_);
    engine::Application::sharedApplication()->run();
}

void AppLifecycle::surfaceResized(int width, int height) {
    engine::Director::instance().setFrameSize(float(width), float(height));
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
