#pragma once

#include "engine/platform/AudioDevice.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound device that stands in until the one that plays is handed to it, for a page whose
// browser lets sound start only after the player's first touch: opening the real device before
// then would hold up the start for nothing. Until then no effect plays, the effects preloaded
// are remembered and the music keeps the state a real device would report. From then on every
// request goes to the real device, the music asked for starts on it, and the remembered effects
// are handed over one at a time with `preloadNext`; an effect played before its turn is decoded
// by the real device as it plays.
class DeferredAudioDevice final : public platform::AudioDevice {
public:
    void attach(std::unique_ptr<platform::AudioDevice> device);
    bool attached() const { return device_ != nullptr; }
    // Hands the next remembered effect to the real device; false when none is left or there is
    // no real device yet.
    bool preloadNext();

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path) override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;

private:
    void forget(const std::string& effect);

    std::unique_ptr<platform::AudioDevice> device_;
    std::deque<std::string> effects_;
    std::vector<std::string> musicPreloads_;
    // The music asked for before the real device came: empty when none is on.
    std::string music_;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
};

} // namespace engine
