#include "engine/platform/Platform.h"

namespace engine::platform {

namespace {
Platform& instance() {
    static Platform platform;
    return platform;
}
} // namespace

Platform& current() {
    return instance();
}

void install(const Platform& platform) {
    instance() = platform;
}

} // namespace engine::platform
