/*
 * Appends each request to requests_ in call order, and lets the music requests also update
 * currentMusic_ and musicPlaying_. A pause keeps currentMusic_ while a stop empties it, which is
 * how resumeMusic tells the two apart.
 */
#include "engine/backends/headless/RecordingAudioDevice.h"

namespace engine::backends {

void RecordingAudioDevice::preloadEffect(const std::string& path) {
    record(Kind::PreloadEffect, path);
}

void RecordingAudioDevice::unloadEffect(const std::string& path) {
    record(Kind::UnloadEffect, path);
}

unsigned int RecordingAudioDevice::playEffect(const std::string& path) {
    record(Kind::PlayEffect, path);
    // Incremented before it is returned, so the first play gives 1, not 0. clear() leaves the
    // count alone: after two plays and a clear, the next play returns 3.
    return ++effectsPlayed_;
}

void RecordingAudioDevice::preloadMusic(const std::string& path) {
    record(Kind::PreloadMusic, path);
}

void RecordingAudioDevice::playMusic(const std::string& path, bool loop) {
    record(Kind::PlayMusic, path, loop);
    currentMusic_ = path;
    musicPlaying_ = true;
}

void RecordingAudioDevice::pauseMusic() {
    record(Kind::PauseMusic);
    musicPlaying_ = false;
}

void RecordingAudioDevice::resumeMusic() {
    record(Kind::ResumeMusic);
    musicPlaying_ = !currentMusic_.empty();
}

void RecordingAudioDevice::stopMusic() {
    record(Kind::StopMusic);
    currentMusic_.clear();
    musicPlaying_ = false;
}

// Repeats are kept, so an effect played twice is listed twice.
std::vector<std::string> RecordingAudioDevice::pathsOf(Kind kind) const {
    std::vector<std::string> paths;
    for (const Request& request : requests_)
        if (request.kind == kind)
            paths.push_back(request.path);
    return paths;
}

void RecordingAudioDevice::record(Kind kind, const std::string& path, bool loop) {
    requests_.push_back({kind, path, loop});
}

} // namespace engine::backends
