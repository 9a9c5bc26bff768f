#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Texture;
} // namespace engine

// The first screen for now: it does the splash screen's loading (the sound effects, the
// database's place, every texture, all before its first frame) and then shows the game
// background with one board, so the game already plays as a board.
class StartLayer : public engine::Layer {
public:
    static engine::Scene* scene();
    static StartLayer* create();

    // Loads everything, then builds the picture.
    void onEnter() override;

    // Texture loads that have completed.
    int getLoadedCount() const { return loadedCount; }

private:
    StartLayer() = default;

    void loadGameResource();
    void singleResourceLoadedCallback(engine::Texture* texture);
    void createComponent();
    void createBg();
    void createGameArea();

    int loadedCount = 0;
};
