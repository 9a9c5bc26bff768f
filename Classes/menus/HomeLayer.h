#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The home menu.
class HomeLayer : public engine::Layer {
public:
    // A new scene holding a new home menu.
    static engine::Scene* scene();
    static HomeLayer* create();

private:
    HomeLayer() = default;
};
