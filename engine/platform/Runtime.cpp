#include "engine/platform/Runtime.h"

#include "engine/audio/SoundEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/StoredSettings.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

Runtime* alive = nullptr;

[[noreturn]] void stop(const char* why) {
    std::fprintf(stderr, "engine: %s\n", why);
    std::fflush(stderr);
    std::abort();
}

// Ends a service while its accessor still leads to it: what its destructor releases may ask for
// it on the way out (a node leaving the scheduler, a text field leaving the keyboard).
template <class T> void end(std::unique_ptr<T>& service) {
    delete service.get();
    static_cast<void>(service.release());
}

} // namespace

Runtime::Runtime() {
    if (alive)
        stop("a second engine runtime was created while one is alive");
    alive = this;
    pool_.reset(new AutoreleasePool());
    files_.reset(new FileUtils());
    settings_.reset(new StoredSettings());
    ime_.reset(new IMEDispatcher());
    sound_.reset(new SoundEngine());
    textures_.reset(new TextureCache());
    director_.reset(new Director());
}

Runtime::~Runtime() {
    director_->leaveStage();
    pool_->drain();
    textures_->removeAllTextures();
    pool_->drain();
    end(director_);
    pool_->drain();
    end(textures_);
    platform_ = {};
    end(sound_);
    end(ime_);
    end(settings_);
    end(files_);
    end(pool_);
    logSink_ = {};
    alive = nullptr;
}

bool Runtime::isAlive() {
    return alive != nullptr;
}

Runtime& Runtime::current() {
    if (!alive)
        stop("no engine runtime is alive: create an engine::Runtime before using the engine");
    return *alive;
}

} // namespace engine
