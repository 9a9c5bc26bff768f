#include "Classes/menus/HomeLayer.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Scene.h"

engine::Scene* HomeLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HomeLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

HomeLayer* HomeLayer::create() {
    return engine::autoreleased(new HomeLayer(), &HomeLayer::init);
}
