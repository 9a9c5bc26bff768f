#pragma once

#include "Classes/round/GameMode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Texture;
} // namespace engine

// The first screen for now: it does the splash screen's loading (the sound effects, the
// database's place, every texture, all before its first frame) and then opens a play screen, so
// the game already plays rounds. The way back from a round leads here too.
class StartLayer : public engine::Layer {
public:
    // A scene whose play screen, once open, runs a round of `roundMode` (GameMode).
    static engine::Scene* scene(int roundMode = GameMode::kClassic);
    static StartLayer* create(int roundMode = GameMode::kClassic);
    // The way back from a round: the running scene replaced by a new first screen (which opens a
    // classic round) through a fade of 0.6 s.
    static void fadeBackToStart();

    // Loads everything.
    void onEnter() override;
    // Once on the stage for good (after the fade that brought it), opens the play screen.
    void onEnterTransitionDidFinish() override;

    // Texture loads that have completed.
    int getLoadedCount() const { return loadedCount; }

private:
    explicit StartLayer(int mode) : roundMode(mode) {}

    void loadGameResource();
    void singleResourceLoadedCallback(engine::Texture* texture);
    void openGameScene();

    int roundMode;
    int loadedCount = 0;
};
