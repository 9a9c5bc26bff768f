/*
 * Puts the stored sound preferences between the callers and the sound engine. The play calls ask
 * AudioConfigUtil first and reach the engine only if it agrees, while preloading, stopping and
 * switching music on go to the engine directly. The bought-dots count passes through the same
 * accessor. Without an accessor, plays are dropped and nothing is stored.
 */
#include "Classes/services/AudioUtil.h"

#include "Classes/services/AudioConfigUtil.h"
#include "engine/audio/SoundEngine.h"

namespace {

AudioUtil* sharedAudioUtil = nullptr;

engine::SoundEngine& sound() {
    return engine::SoundEngine::instance();
}

} // namespace

AudioUtil* AudioUtil::shareAudioUtil() {
    if (!sharedAudioUtil) {
        sharedAudioUtil = new AudioUtil();
        sharedAudioUtil->audioConfig = new AudioConfigUtil();
    }
    return sharedAudioUtil;
}

void AudioUtil::endAudioUtil() {
    // Deleting null is harmless, so a repeated call does nothing; pointers kept from
    // shareAudioUtil() dangle after this.
    delete sharedAudioUtil;
    sharedAudioUtil = nullptr;
}

AudioUtil::~AudioUtil() {
    delete audioConfig;
    audioConfig = nullptr;
}

void AudioUtil::playBackgroundMusic(const char* file, bool loop) {
    if (!file || !audioConfig)
        return;
    // While a track plays, a call naming another file changes neither the track nor its looping.
    if (audioConfig->isShouldPlayBackgroundAudio() && !sound().isBackgroundMusicPlaying())
        sound().playBackgroundMusic(file, loop);
}

void AudioUtil::playEffect(const char* file) {
    if (!file || !audioConfig)
        return;
    if (audioConfig->isShouldPlayEffectAudio())
        sound().playEffect(file, false);
}

void AudioUtil::playEffect(const char* file, const char* /*other*/) {
    if (!audioConfig)
        return;
    if (audioConfig->isShouldPlayEffectAudio() && file)
        sound().playEffect(file, false);
}

void AudioUtil::disablePlayEffectAudio() {
    if (audioConfig)
        audioConfig->savePlayEffectStatus(false);
}

void AudioUtil::enablePlayEffectAudio() {
    if (audioConfig)
        audioConfig->savePlayEffectStatus(true);
}

void AudioUtil::disablePlayBackgroundMusic() {
    if (audioConfig)
        audioConfig->savePlayBackgroundMusicStatus(false);
    // The stop does not depend on the accessor, and storing "off" first keeps a later
    // playBackgroundMusic() from restarting the music.
    sound().stopBackgroundMusic();
}

void AudioUtil::enablePlayBackgroundMusic(const char* file) {
    if (audioConfig)
        audioConfig->savePlayBackgroundMusicStatus(true);
    // Calls the engine rather than playBackgroundMusic(), which would ignore `file` while another
    // track plays.
    sound().playBackgroundMusic(file, true);
}

bool AudioUtil::isCouldPlayBackgroundMusic() {
    return audioConfig ? audioConfig->isShouldPlayBackgroundAudio() : true;
}

bool AudioUtil::isCouldPlayEffectAudio() {
    return audioConfig ? audioConfig->isShouldPlayEffectAudio() : true;
}

void AudioUtil::preLoadEffect(const char* file) {
    sound().preloadEffect(file);
}

void AudioUtil::preLoadBackgroundMusic(const char* file) {
    sound().preloadBackgroundMusic(file);
}

void AudioUtil::pauseBackgroundMusic() {
    sound().stopBackgroundMusic();
}

int AudioUtil::getBuyDots() {
    return audioConfig ? audioConfig->getBudyDots() : 0;
}

void AudioUtil::saveBuyDots(int count) {
    if (audioConfig)
        audioConfig->saveBuyDots(count);
}
