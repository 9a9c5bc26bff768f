#pragma once

#include <string>

// The player's preferences in the engine's stored settings. The first use on a store without the
// first-run marker writes every default; every change is flushed before the saver returns.
class AudioConfigUtil {
public:
    AudioConfigUtil() = default;
    virtual ~AudioConfigUtil() = default;
    AudioConfigUtil(const AudioConfigUtil&) = delete;
    AudioConfigUtil& operator=(const AudioConfigUtil&) = delete;

    // Writes the marker and the six preferences with their defaults, then flushes once.
    virtual void initAudioData();
    virtual bool isShouldPlayEffectAudio();
    virtual bool isShouldPlayBackgroundAudio();
    virtual void savePlayEffectStatus(bool play);
    virtual void savePlayBackgroundMusicStatus(bool play);
    // Style 0 to 3, the dots' picture family.
    virtual void saveDotColorStyle(int style);
    virtual int getDotColorStyle();
    virtual void saveVibrationStatus(bool vibrate);
    virtual bool getVibrationStatus();
    virtual void savePlayerNickName(const std::string& name);
    virtual std::string getPlayerNickName();

    void saveBuyDots(int count);
    int getBudyDots();

private:
    // Writes the defaults when the marker is missing; true when it had to.
    bool initialiseIfFirstRun();
    // Copies aside, and logs, a settings file that holds anything but the marker.
    void keepFileWithoutMarker();
};
