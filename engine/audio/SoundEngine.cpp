#include "engine/audio/SoundEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/FileUtils.h"

#include <string>

namespace engine {

namespace {

platform::AudioDevice* device() {
    return platform::current().audio;
}

// The full path of a name that is about to be preloaded, logging a name that finds no file so
// that a misspelt sound shows up once at start rather than as silence later.
std::string preloadPath(const char* name) {
    const FileUtils& files = FileUtils::instance();
    std::string path = files.fullPathForFilename(name);
    if (!files.isFileExist(path))
        log("SoundEngine: no file for %s (looked for %s)", name, path.c_str());
    return path;
}

} // namespace

SoundEngine& SoundEngine::instance() {
    return *Runtime::current().sound_;
}

void SoundEngine::preloadEffect(const char* name) {
    if (name && device())
        device()->preloadEffect(preloadPath(name));
}

void SoundEngine::unloadEffect(const char* name) {
    if (name && device())
        device()->unloadEffect(FileUtils::instance().fullPathForFilename(name));
}

unsigned int SoundEngine::playEffect(const char* name, bool /*loop*/) {
    if (!name || !device())
        return 0;
    return device()->playEffect(FileUtils::instance().fullPathForFilename(name));
}

void SoundEngine::preloadBackgroundMusic(const char* name) {
    if (name && device())
        device()->preloadMusic(preloadPath(name));
}

void SoundEngine::playBackgroundMusic(const char* name, bool loop) {
    if (name && device())
        device()->playMusic(FileUtils::instance().fullPathForFilename(name), loop);
}

void SoundEngine::pauseBackgroundMusic() {
    if (device())
        device()->pauseMusic();
}

void SoundEngine::resumeBackgroundMusic() {
    if (device())
        device()->resumeMusic();
}

void SoundEngine::stopBackgroundMusic() {
    if (device())
        device()->stopMusic();
}

bool SoundEngine::isBackgroundMusicPlaying() const {
    return device() && device()->isMusicPlaying();
}

} // namespace engine
