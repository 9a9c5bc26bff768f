#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"
#include "engine/platform/Runtime.h"

#include <algorithm>

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    return *Runtime::current().pool_;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // A release may run a destructor that autoreleases more objects: those wait for the next drain.
    std::vector<Ref*> draining;
    draining.swap(objects_);
    for (Ref* object : draining)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
