#pragma once

#include "engine/platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace engine::backends {

// Effects and music through SDL2_mixer (MP3 among others). Effects are decoded once into chunks
// and kept until unloaded; music streams from its file.
class MixerAudioDevice final : public platform::AudioDevice {
public:
    // A device on the machine's speaker, or a silent one (logged) when no sound device opens.
    static std::unique_ptr<platform::AudioDevice> open();
    // Frees every chunk and the music, and closes the device.
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // A file that cannot be decoded is logged once and stays silent.
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    // The channel number plus one, so that 0 keeps meaning "did not start".
    unsigned int playEffect(const std::string& path) override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;

private:
    MixerAudioDevice() = default;
    // The chunk of the file, decoded now when it is not yet; null when it cannot be.
    Mix_Chunk* chunk(const std::string& path);
    Mix_Music* music(const std::string& path);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
};

} // namespace engine::backends
