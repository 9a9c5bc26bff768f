#pragma once

#include "Classes/app/HandOverScreen.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Texture;
} // namespace engine

// The first screen: a full-screen picture while the sound effects are preloaded, the database is
// put in its place and the game's pictures load in the background. At the 62nd arrival it gives
// way to the home menu (or the screen asked for instead); the last 15 pictures arrive behind it.
// It takes no touch and no back key.
class SplashScene : public engine::Layer {
public:
    // The arrival that hands over; the later ones are only counted.
    static constexpr int kHandOverCount = 62;

    // A new scene holding a new splash screen that hands over to `next`.
    static engine::Scene* scene(HandOverScreen next = HandOverScreen::Home);
    static SplashScene* create(HandOverScreen next = HandOverScreen::Home);

    // Builds the picture, then starts the loading.
    void onEnter() override;

    void createComponent();
    void createBg();
    // The sound effects, the database's place, then every background load in the list's order.
    void loadGameResource();
    // Asks the texture cache for the picture in the background, this screen waiting for it.
    void loadSingleResource(const char* fileName);
    // Counts one arrival (a failed load too) and hands over at the 62nd.
    void singleResourceLoadedCallback(engine::Texture* texture);
    // Replaces the running scene by the next screen at once, with no transition.
    void totalResourceLoadedCallback();

    // Background loads that have arrived.
    int getLoadedCount() const { return loadedCount; }

private:
    explicit SplashScene(HandOverScreen next) : handOverScreen(next) {}

    int loadedCount = 0;
    HandOverScreen handOverScreen;
};
