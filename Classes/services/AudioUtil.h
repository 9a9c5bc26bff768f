#pragma once

class AudioConfigUtil;

// The game's one way to sound: it asks the stored preferences on every play, so a sound switched
// off in the settings is never heard.
class AudioUtil {
public:
    // The shared instance, made with its own preferences accessor on the first call.
    static AudioUtil* shareAudioUtil();
    // Destroys the shared instance, if any; the next shareAudioUtil() makes a new one.
    static void endAudioUtil();

    virtual ~AudioUtil();
    AudioUtil(const AudioUtil&) = delete;
    AudioUtil& operator=(const AudioUtil&) = delete;

    // Starts the music when music is allowed and none plays; music already playing is left alone.
    virtual void playBackgroundMusic(const char* file, bool loop);
    // Plays the effect once when effects are on.
    virtual void playEffect(const char* file);
    // The same as playEffect(file); `other` is ignored.
    virtual void playEffect(const char* file, const char* other);
    virtual void disablePlayEffectAudio();
    virtual void enablePlayEffectAudio();
    // Stores "off" and stops the music.
    virtual void disablePlayBackgroundMusic();
    // Stores "on" and starts `file` looping, whether or not music plays.
    virtual void enablePlayBackgroundMusic(const char* file);
    // The stored preference; true without an accessor.
    virtual bool isCouldPlayBackgroundMusic();
    virtual bool isCouldPlayEffectAudio();
    // Loads the effect whatever the preferences say.
    virtual void preLoadEffect(const char* file);
    virtual void preLoadBackgroundMusic(const char* file);
    // Stops the music (a stop, not a pause: it starts from the beginning next time).
    virtual void pauseBackgroundMusic();

    int getBuyDots();
    void saveBuyDots(int count);

private:
    AudioUtil() = default;

    // Owned: given by shareAudioUtil() right after construction, deleted with the service.
    AudioConfigUtil* audioConfig = nullptr;
};
