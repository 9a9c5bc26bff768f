#pragma once

#include "engine/platform/AudioDevice.h"

#include <string>
#include <vector>

namespace engine::backends {

// A sound device that plays nothing and remembers every request in order, so tests can assert on
// what the game asked to hear. It keeps the music state a real device would report.
class RecordingAudioDevice final : public platform::AudioDevice {
public:
    enum class Kind {
        PreloadEffect,
        UnloadEffect,
        PlayEffect,
        PreloadMusic,
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        StopMusic
    };
    struct Request {
        Kind kind;
        std::string path;  // empty for pause, resume and stop
        bool loop = false; // only PlayMusic carries one
        bool operator==(const Request&) const = default;
    };

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    // Returns 1, 2, 3... in the order of the plays.
    unsigned int playEffect(const std::string& path) override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    // Playing again when music was paused; a resume after a stop, or before any play, stays quiet.
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }

    const std::vector<Request>& requests() const { return requests_; }
    // Forgets the requests so far; the music state stays as it is.
    void clear() { requests_.clear(); }
    // The paths of the requests of one kind, in order.
    std::vector<std::string> pathsOf(Kind kind) const;
    std::vector<std::string> playedEffects() const { return pathsOf(Kind::PlayEffect); }
    std::vector<std::string> preloadedEffects() const { return pathsOf(Kind::PreloadEffect); }
    // The music last started and not stopped since; empty when none.
    const std::string& currentMusic() const { return currentMusic_; }

private:
    void record(Kind kind, const std::string& path = "", bool loop = false);

    std::vector<Request> requests_;
    std::string currentMusic_;
    bool musicPlaying_ = false;
    unsigned int effectsPlayed_ = 0;
};

} // namespace engine::backends
