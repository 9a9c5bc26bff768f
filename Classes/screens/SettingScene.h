#pragma once

#include "engine/scene/Layer.h"

// The settings screen.
class SettingScene : public engine::Layer {
public:
    static SettingScene* create();
};
