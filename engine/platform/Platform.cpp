/*
 * Reads and replaces the borrowed platform set stored in the live runtime.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Runtime.h"

namespace engine::platform {

Platform& current() {
    return Runtime::current().platform_;
}

void install(const Platform& platform) {
    Runtime::current().platform_ = platform;
}

void tellSavedFilesChanged() {
    // The runtime is checked first, as current() aborts without one.
    if (Runtime::isAlive() && current().host)
        current().host->savedFilesChanged();
}

} // namespace engine::platform
