#pragma once

#include "engine/platform/AudioDevice.h"

namespace engine {

// The sound device of a machine without a speaker: every request is accepted and nothing plays,
// so the game starts and runs exactly as it would with sound.
class SilentAudioDevice final : public platform::AudioDevice {
public:
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    unsigned int playEffect(const std::string&) override { return 0; }
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    bool isMusicPlaying() const override { return false; }
};

} // namespace engine
