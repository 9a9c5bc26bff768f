#include "engine/backends/sdl/MixerAudioDevice.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/backends/sdl/MutedAlsaMessages.h"
#include "engine/base/Log.h"

#include <filesystem>

namespace engine::backends {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kChunkSize = 1024;
// Short effects follow each other fast; enough channels that none cuts off the one before.
constexpr int kChannels = 16;
} // namespace

std::unique_ptr<platform::AudioDevice> MixerAudioDevice::open() {
    // Without a sound card alsa-lib prints its own lines while SDL probes it; the one line
    // below says what they mean.
    const MutedAlsaMessages quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("sound: no audio subsystem (%s); playing silently", SDL_GetError());
        return std::make_unique<SilentAudioDevice>();
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        log("sound: MP3 decoding unavailable (%s)", Mix_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        log("sound: no sound device (%s); playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudioDevice>();
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<platform::AudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, effect] : effects_)
        if (Mix_Chunk* loaded = effect.decoded.get().chunk)
            Mix_FreeChunk(loaded);
    for (auto& [path, loaded] : music_)
        Mix_FreeMusic(loaded);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunk(const std::string& path) {
    preloadEffect(path);
    Effect& effect = effects_[path];
    const DecodedEffect& decoded = effect.decoded.get();
    // A file that failed stays null, so it is not decoded again on every play.
    std::error_code ignored;
    // A missing file has been named by the sound engine as it was preloaded.
    if (!decoded.chunk && !effect.failureLogged && std::filesystem::exists(path, ignored)) {
        effect.failureLogged = true;
        log("sound: cannot decode %s (%s)", path.c_str(), decoded.error.c_str());
    }
    return decoded.chunk;
}

Mix_Music* MixerAudioDevice::music(const std::string& path) {
    const auto found = music_.find(path);
    if (found != music_.end())
        return found->second;
    Mix_Music* loaded = Mix_LoadMUS(path.c_str());
    if (!loaded)
        log("sound: cannot open music %s (%s)", path.c_str(), Mix_GetError());
    music_[path] = loaded;
    return loaded;
}

void MixerAudioDevice::preloadEffect(const std::string& path) {
    if (effects_.find(path) == effects_.end())
        effects_[path].decoded = decodes_.decode(path);
}

void MixerAudioDevice::unloadEffect(const std::string& path) {
    if (effects_.find(path) == effects_.end())
        return;
    if (Mix_Chunk* loaded = chunk(path)) {
        // A chunk may not be freed while a channel still plays it.
        for (int channel = 0; channel < kChannels; ++channel)
            if (Mix_GetChunk(channel) == loaded)
                Mix_HaltChannel(channel);
        Mix_FreeChunk(loaded);
    }
    effects_.erase(path);
}

unsigned int MixerAudioDevice::playEffect(const std::string& path) {
    Mix_Chunk* loaded = chunk(path);
    if (!loaded)
        return 0;
    const int channel = Mix_PlayChannel(-1, loaded, 0);
    return channel < 0 ? 0 : unsigned(channel) + 1;
}

void MixerAudioDevice::preloadMusic(const std::string& path) {
    music(path);
}

void MixerAudioDevice::playMusic(const std::string& path, bool loop) {
    Mix_Music* loaded = music(path);
    if (loaded && Mix_PlayMusic(loaded, loop ? -1 : 1) != 0)
        log("sound: cannot play music %s (%s)", path.c_str(), Mix_GetError());
}

void MixerAudioDevice::pauseMusic() {
    Mix_PauseMusic();
}

void MixerAudioDevice::resumeMusic() {
    Mix_ResumeMusic();
}

void MixerAudioDevice::stopMusic() {
    Mix_HaltMusic();
}

bool MixerAudioDevice::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

} // namespace engine::backends
