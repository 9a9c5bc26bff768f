#pragma once

#include <functional>
#include <utility>

namespace engine {

// How every factory ends. Constructors stay private to their class, so that only its factories
// make one; a factory makes the object with `new` and hands it over here.

// Gives the new object's first reference to the autorelease pool and answers the object: it
// lives until the end of the frame unless something keeps it.
template <class T> T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Runs `init` on the new object (a member operation, or anything callable with a T&, answering
// whether the object is ready) and then answers it autoreleased; an object that is not ready is
// deleted and the answer is null.
template <class T, class Init> T* autoreleased(T* object, Init&& init) {
    if (!std::invoke(std::forward<Init>(init), *object)) {
        delete object;
        return nullptr;
    }
    return autoreleased(object);
}

} // namespace engine
