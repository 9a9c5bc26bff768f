#pragma once

namespace engine {

// Sound effects and background music by resource name. Names resolve through FileUtils and go to
// the platform's audio device; without a device every request is silently dropped. A null name
// is ignored.
class SoundEngine {
public:
    static SoundEngine& instance();

    // Loads the effect ahead of its first play; a name that resolves to no file is logged.
    void preloadEffect(const char* name);
    void unloadEffect(const char* name);
    // Returns the device's id for the playing effect, 0 when none started. Devices play an
    // effect once: `loop` is accepted for callers' sake and not passed on.
    unsigned int playEffect(const char* name, bool loop = false);

    // Loads the music ahead of its first play; a name that resolves to no file is logged.
    void preloadBackgroundMusic(const char* name);
    // Starts the music from its beginning, replacing any music that plays.
    void playBackgroundMusic(const char* name, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    // False while paused, after a stop, and without a device.
    bool isBackgroundMusicPlaying() const;

private:
    friend class Runtime;
    SoundEngine() = default;
};

} // namespace engine
