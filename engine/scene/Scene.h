#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on screen: the design size, positioned from its lower-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace engine
