#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* shared = nullptr;
} // namespace

Application* Application::sharedApplication() {
    return shared;
}

Application::Application() {
    if (shared) {
        log("application: one application exists already; this one is ignored");
        return;
    }
    shared = this;
}

Application::~Application() {
    if (shared == this)
        shared = nullptr;
}

bool Application::run() {
    return applicationDidFinishLaunching();
}

} // namespace engine
