/*
 * Sizes a scene from the director's window size when it is created.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    return autoreleased(new Scene(), &Scene::init);
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    // Position ignores this anchor, but scaling and rotation still turn about the centre.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

} // namespace engine
