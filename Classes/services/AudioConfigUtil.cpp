/*
 * Keeps the player's preferences under fixed keys in the engine's shared settings store. The
 * getters and savers first make sure the defaults have been written, and the savers then set their
 * key and flush. The objects hold no values of their own, so a fresh AudioConfigUtil sees what
 * another one saved.
 */
#include "Classes/services/AudioConfigUtil.h"

#include "Classes/kit/KdLog.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/StoredSettings.h"

namespace {

// These keys tie the code to files already stored. After a rename the old value is no longer read,
// and a renamed marker would count as a first run and put every default back.
const char* const kMarker = "isXMLFileExist";
const char* const kPlayEffect = "isShouldPlayEffectAudio";
const char* const kPlayBackground = "isShouldPlayBackgroundAudio";
const char* const kDotColorType = "dot_color_type";
const char* const kNickName = "player_nick_name";
const char* const kVibration = "is_should_vibration";
const char* const kBuyDotCount = "buy_dot_count";

// Each default is used in two ways: written to the store on the first run, and, for most
// preferences, returned directly by the getter that triggered that run.
const bool kDefaultPlayEffect = true;
const bool kDefaultPlayBackground = true;
const int kDefaultDotColorType = 0;
const char* const kDefaultNickName = "Player";
const bool kDefaultVibration = false;
const int kDefaultBuyDotCount = 0;

engine::StoredSettings& store() {
    return engine::StoredSettings::instance();
}

// A preference is on disk before its saver returns.
void saveBool(const char* key, bool value) {
    store().setBoolForKey(key, value);
    store().flush();
}
void saveInteger(const char* key, int value) {
    store().setIntegerForKey(key, value);
    store().flush();
}
void saveString(const char* key, const std::string& value) {
    store().setStringForKey(key, value);
    store().flush();
}

} // namespace

// True just for the call that wrote the defaults. The marker is set by then, so later calls return
// false and the getters read the store.
bool AudioConfigUtil::initialiseIfFirstRun() {
    if (store().getBoolForKey(kMarker))
        return false;
    // The copy has to come first, because the flush in initAudioData replaces the file's contents.
    keepFileWithoutMarker();
    initAudioData();
    return true;
}

// The defaults are about to replace every preference the file holds; a file the store could not
// read was copied aside as it was read, and this keeps one whose marker was lost or mangled.
void AudioConfigUtil::keepFileWithoutMarker() {
    const std::string path = store().getFilePath();
    // A failed copy is logged but does not hold back the defaults, and an outcome other than Kept
    // or Failed logs nothing.
    const engine::SetAside aside = engine::setAside(path);
    if (aside == engine::SetAside::Kept)
        KdLog("%s     %s", "AudioConfigUtil",
              ("[initAudioData] the preferences have no first-run marker; the file is kept as " +
               engine::setAsidePath(path) + " and the defaults are written")
                  .c_str());
    else if (aside == engine::SetAside::Failed)
        KdLog("%s     %s", "AudioConfigUtil",
              ("[initAudioData] the preferences have no first-run marker and no copy could be "
               "kept as " +
               engine::setAsidePath(path) + "; the defaults are written")
                  .c_str());
}

// Called on its own it resets every preference, with no copy of the file made first.
void AudioConfigUtil::initAudioData() {
    store().setBoolForKey(kMarker, true);
    store().setBoolForKey(kPlayEffect, kDefaultPlayEffect);
    store().setBoolForKey(kPlayBackground, kDefaultPlayBackground);
    store().setIntegerForKey(kDotColorType, kDefaultDotColorType);
    store().setStringForKey(kNickName, kDefaultNickName);
    store().setBoolForKey(kVibration, kDefaultVibration);
    store().setIntegerForKey(kBuyDotCount, kDefaultBuyDotCount);
    store().flush();
}

bool AudioConfigUtil::isShouldPlayEffectAudio() {
    if (initialiseIfFirstRun())
        return kDefaultPlayEffect;
    return store().getBoolForKey(kPlayEffect);
}

bool AudioConfigUtil::isShouldPlayBackgroundAudio() {
    if (initialiseIfFirstRun())
        return kDefaultPlayBackground;
    return store().getBoolForKey(kPlayBackground);
}

void AudioConfigUtil::savePlayEffectStatus(bool play) {
    // Without this, a value saved on a new store would be lost: the next call would find no marker
    // and write the default over it.
    initialiseIfFirstRun();
    saveBool(kPlayEffect, play);
}

void AudioConfigUtil::savePlayBackgroundMusicStatus(bool play) {
    initialiseIfFirstRun();
    saveBool(kPlayBackground, play);
}

void AudioConfigUtil::saveDotColorStyle(int style) {
    initialiseIfFirstRun();
    saveInteger(kDotColorType, style);
}

int AudioConfigUtil::getDotColorStyle() {
    if (initialiseIfFirstRun())
        return kDefaultDotColorType;
    return store().getIntegerForKey(kDotColorType);
}

void AudioConfigUtil::saveVibrationStatus(bool vibrate) {
    initialiseIfFirstRun();
    saveBool(kVibration, vibrate);
}

bool AudioConfigUtil::getVibrationStatus() {
    if (initialiseIfFirstRun())
        return kDefaultVibration;
    return store().getBoolForKey(kVibration);
}

// Stores the name as given, even an empty one; the nickname editor puts in the default before it
// calls this.
void AudioConfigUtil::savePlayerNickName(const std::string& name) {
    initialiseIfFirstRun();
    saveString(kNickName, name);
}

std::string AudioConfigUtil::getPlayerNickName() {
    if (initialiseIfFirstRun())
        return kDefaultNickName;
    return store().getStringForKey(kNickName);
}

// Replaces the stored count and does not add to it: saving 5 over 3 leaves 5.
void AudioConfigUtil::saveBuyDots(int count) {
    initialiseIfFirstRun();
    saveInteger(kBuyDotCount, count);
}

// Unlike the other getters it reads its key after initialising, which then holds the default.
int AudioConfigUtil::getBudyDots() {
    initialiseIfFirstRun();
    return store().getIntegerForKey(kBuyDotCount);
}
