/*
 * Makes autoreleased touches and moves them on, keeping the last location beside the current one.
 */
#include "engine/input/Touch.h"

#include "engine/base/Autoreleased.h"

namespace engine {

Touch* Touch::create(int id, const Point& location) {
    return autoreleased(new Touch(id, location));
}

void Touch::moveTo(const Point& location) {
    previous_ = location_;
    location_ = location;
}

} // namespace engine
