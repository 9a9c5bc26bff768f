#pragma once

#include "engine/backends/sdl/EffectDecodeQueue.h"
#include "engine/platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace engine::backends {

// Effects and music through SDL2_mixer (MP3 among others). Effects are decoded once into chunks
// and kept until unloaded, a preloaded one on a worker thread while the caller goes on; music
// streams from its file.
class MixerAudioDevice final : public platform::AudioDevice {
public:
    // A device on the machine's speaker, or a silent one (logged) when no sound device opens.
    static std::unique_ptr<platform::AudioDevice> open();
    // Frees every chunk and the music, and closes the device.
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // Queues the decode and returns; a file that cannot be decoded is logged once, when the
    // effect is first played or unloaded, and stays silent.
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    // The channel number plus one, so that 0 keeps meaning "did not start". An effect whose
    // decode is still under way is waited for, so it is heard.
    unsigned int playEffect(const std::string& path) override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;

private:
    struct Effect {
        std::shared_future<DecodedEffect> decoded;
        bool failureLogged = false;
    };

    MixerAudioDevice() = default;
    // The chunk of the file once its decode has ended, queued now when it was never asked for;
    // null when it cannot be decoded.
    Mix_Chunk* chunk(const std::string& path);
    Mix_Music* music(const std::string& path);

    // Declared first, so that its worker outlives the effects: the device waits for every
    // queued decode to end before it frees the chunks and closes.
    EffectDecodeQueue decodes_;
    std::map<std::string, Effect> effects_;
    std::map<std::string, Mix_Music*> music_;
};

} // namespace engine::backends
