#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger (or the mouse) on the screen, in design units.
class Touch : public Ref {
public:
    static Touch* create(int id, const Point& location);

    int getId() const { return id_; }
    const Point& getLocation() const { return location_; }
    const Point& getPreviousLocation() const { return previous_; }
    const Point& getStartLocation() const { return start_; }
    // The previous location becomes the old current one.
    void moveTo(const Point& location);

private:
    Touch(int id, const Point& location)
        : id_(id), location_(location), previous_(location), start_(location) {}

    int id_;
    Point location_;
    Point previous_;
    Point start_;
};

} // namespace engine
