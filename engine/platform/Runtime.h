#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

#include <memory>

namespace engine {

class Application;
class AutoreleasePool;
class Director;
class FileUtils;
class IMEDispatcher;
class SoundEngine;
class StoredSettings;
class TextureCache;

// The engine of one run. Every service the game reaches through the familiar accessors
// (Director::instance(), TextureCache::instance(), platform::current(), ...) lives here: a host
// shell, or a test's harness, creates one runtime before it touches the engine and drops it at
// the end, and a new runtime is a fresh engine. One runtime at a time; an accessor called while
// none is alive, or a second runtime, stops the process with a message saying so.
class Runtime {
public:
    Runtime();
    // Takes the running scene off the stage first, so every screen leaves as it would on a
    // quit, then ends the services in the order the others still need them.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool isAlive();

private:
    friend class Application;
    friend class AutoreleasePool;
    friend class Director;
    friend class FileUtils;
    friend class IMEDispatcher;
    friend class SoundEngine;
    friend class StoredSettings;
    friend class TextureCache;
    friend platform::Platform& platform::current();
    friend void platform::install(const platform::Platform& platform);
    friend void writeLogLine(std::string_view line);
    friend LogSink setLogSink(LogSink sink);

    static Runtime& current();

    std::unique_ptr<AutoreleasePool> pool_;
    std::unique_ptr<FileUtils> files_;
    std::unique_ptr<StoredSettings> settings_;
    std::unique_ptr<IMEDispatcher> ime_;
    std::unique_ptr<SoundEngine> sound_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Director> director_;
    platform::Platform platform_;
    LogSink logSink_;
    Application* application_ = nullptr;
};

} // namespace engine
