#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Point& location) {
    auto* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Point& location) {
    previous_ = location_;
    location_ = location;
}

} // namespace engine
