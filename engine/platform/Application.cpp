/*
 * Registers the first application built in the current runtime, starts the game through it and
 * unregisters it on destruction.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"
#include "engine/platform/Runtime.h"

namespace engine {

Application* Application::sharedApplication() {
    return Runtime::current().application_;
}

Application::Application() {
    Application*& shared = Runtime::current().application_;
    if (shared) {
        log("application: one application exists already; this one is ignored");
        return;
    }
    shared = this;
}

Application::~Application() {
    // Runtime::current() would abort the process here.
    if (!Runtime::isAlive())
        return;
    Application*& shared = Runtime::current().application_;
    // An ignored second application leaves the first registered.
    if (shared == this)
        shared = nullptr;
}

bool Application::run() {
    return applicationDidFinishLaunching();
}

} // namespace engine
