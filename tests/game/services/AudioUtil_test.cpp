/*
 * Checks which sound requests the shared AudioUtil passes on to a recording device, and how the
 * stored preferences decide that. A test calls the shared instance, then compares the device's
 * list of requests, in order and with full paths, or reads the settings store. The harness
 * supplies device and store, and the fixture ends the shared instance after each test so that none
 * carries over. Expected lists are exact, so an extra request fails a test just as a lost one
 * does.
 */
#include "Classes/app/GameResources.h"
#include "Classes/services/AudioConfigUtil.h"
#include "Classes/services/AudioUtil.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = engine::backends::RecordingAudioDevice::Kind;
using Request = engine::backends::RecordingAudioDevice::Request;

const char* const kButton = "audio/ic_button.mp3";
const char* const kDot = "audio/ic_dot_3.mp3";
const char* const kMusic = "audio/ic_gameover.mp3";
const char* const kOtherMusic = "audio/ic_time_tick.mp3";

// The device records resolved paths, so expectations go through the same lookup as the short names
// handed to AudioUtil.
std::string path(const char* name) {
    return engine::FileUtils::instance().fullPathForFilename(name);
}

class AudioUtilTest : public ::testing::Test {
protected:
    // The destructor body runs before the harness member is destroyed, so the shared instance ends
    // while the device and the store still exist.
    ~AudioUtilTest() override { AudioUtil::endAudioUtil(); }

    // Asks for the instance on each call instead of keeping a pointer, which would dangle after
    // endAudioUtil.
    AudioUtil* audio() { return AudioUtil::shareAudioUtil(); }
    // Returns a copy, so a later clear on the device does not change a list already taken.
    std::vector<Request> requests() { return device().requests(); }
    engine::backends::RecordingAudioDevice& device() { return harness.audio(); }
    bool effectsOnDisk() {
        engine::StoredSettings::instance().reload();
        return engine::StoredSettings::instance().getBoolForKey("isShouldPlayEffectAudio");
    }

    testing_support::GameHarness harness;
};

// What the settings screen does when its sound toggle is pressed.
void pressSoundToggle(AudioUtil* audio) {
    // The click is requested before the setting flips. With effects on it is heard and they then
    // go off; with effects off it is refused and they then come on.
    audio->playEffect(kButton);
    if (audio->isCouldPlayEffectAudio())
        audio->disablePlayEffectAudio();
    else
        audio->enablePlayEffectAudio();
}

} // namespace

TEST_F(AudioUtilTest, OneSharedInstanceUntilItIsEnded) {
    AudioUtil* first = audio();
    EXPECT_EQ(audio(), first);
    AudioUtil::endAudioUtil();
    // The second call finds no instance and must do nothing.
    AudioUtil::endAudioUtil();
    // The new instance is judged by a sound it plays, not by its address, since the allocator may
    // hand out the old address again.
    audio()->playEffect(kButton);
    EXPECT_EQ(harness.playedEffects(), std::vector<std::string>{path(kButton)});
}

TEST_F(AudioUtilTest, OnAFreshInstallTheFirstEffectWritesTheDefaultsAndPlays) {
    audio()->playEffect(kDot);
    EXPECT_EQ(requests(), (std::vector<Request>{{Kind::PlayEffect, path(kDot)}}));
    engine::StoredSettings::instance().reload();
    EXPECT_TRUE(engine::StoredSettings::instance().getBoolForKey("isXMLFileExist"));
    EXPECT_EQ(engine::StoredSettings::instance().getStringForKey("player_nick_name"), "Player");
}

TEST_F(AudioUtilTest, WithEffectsOffNothingPlaysButEveryEffectIsStillPreloaded) {
    audio()->disablePlayEffectAudio();
    for (const char* effect : GameResources::soundEffects)
        audio()->preLoadEffect(effect);
    audio()->playEffect(kButton);
    // The first argument names the file to play; the second changes nothing in what is requested.
    audio()->playEffect(kDot, "ignored");
    EXPECT_TRUE(harness.playedEffects().empty());
    // Has to be an ASSERT, because the loop below indexes the device's list by the size of the
    // game's list.
    ASSERT_EQ(device().preloadedEffects().size(), GameResources::soundEffects.size());
    for (std::size_t i = 0; i < GameResources::soundEffects.size(); ++i)
        EXPECT_EQ(device().preloadedEffects()[i], path(GameResources::soundEffects[i]));
}

TEST_F(AudioUtilTest, ANullFileTouchesNoSoundButTheTwoArgumentFormStillAsksThePreferences) {
    audio()->playEffect(nullptr);
    audio()->playBackgroundMusic(nullptr, true);
    // The marker is still unset, so the one-argument effect call and the music call returned on
    // null before asking the preferences.
    EXPECT_FALSE(engine::StoredSettings::instance().getBoolForKey("isXMLFileExist"));
    audio()->playEffect(nullptr, kDot);
    EXPECT_TRUE(engine::StoredSettings::instance().getBoolForKey("isXMLFileExist"));
    audio()->playEffect(kDot, nullptr);
    // Four calls were made, and just the one with a file in first place reached the device.
    EXPECT_EQ(requests(), (std::vector<Request>{{Kind::PlayEffect, path(kDot)}}));
}

TEST_F(AudioUtilTest, MusicThatPlaysIsLeftAloneUnlessEnablingStartsItAgain) {
    audio()->playBackgroundMusic(kMusic, false);
    audio()->playBackgroundMusic(kOtherMusic, true);
    audio()->playBackgroundMusic(kMusic, true);
    // Three calls leave one request, the first, with its loop flag still false. Neither another
    // track nor the same track with looping replaces music that is playing.
    EXPECT_EQ(requests(), (std::vector<Request>{{Kind::PlayMusic, path(kMusic), false}}));
    device().clear();

    audio()->enablePlayBackgroundMusic(kOtherMusic);
    // Enabling starts the given track in a loop although music is playing, and sends no stop
    // request first.
    EXPECT_EQ(requests(), (std::vector<Request>{{Kind::PlayMusic, path(kOtherMusic), true}}));
    EXPECT_TRUE(audio()->isCouldPlayBackgroundMusic());
    device().clear();

    audio()->disablePlayBackgroundMusic();
    EXPECT_FALSE(audio()->isCouldPlayBackgroundMusic());
    audio()->playBackgroundMusic(kMusic, true);
    audio()->preLoadBackgroundMusic(kMusic);
    // The play call is refused while music is off, but the preload still goes through, so the list
    // holds the stop and the preload alone.
    EXPECT_EQ(requests(),
              (std::vector<Request>{{Kind::StopMusic, ""}, {Kind::PreloadMusic, path(kMusic)}}));
}

TEST_F(AudioUtilTest, PausingTheMusicStopsIt) {
    audio()->playBackgroundMusic(kMusic, true);
    device().clear();
    audio()->pauseBackgroundMusic();
    // The device receives a stop with an empty path, not a pause.
    EXPECT_EQ(requests(), (std::vector<Request>{{Kind::StopMusic, ""}}));
    EXPECT_FALSE(device().isMusicPlaying());
}

TEST_F(AudioUtilTest, TheSoundToggleIsHeardWhenTurningOffAndSilentWhenTurningOn) {
    EXPECT_TRUE(audio()->isCouldPlayEffectAudio());
    pressSoundToggle(audio());
    EXPECT_FALSE(effectsOnDisk());
    audio()->playEffect(kDot);
    EXPECT_EQ(harness.playedEffects(), std::vector<std::string>{path(kButton)});

    // Emptying the list makes the second press stand alone: the dot is then the only effect, so
    // the click was not played.
    device().clear();
    pressSoundToggle(audio());
    EXPECT_TRUE(effectsOnDisk());
    audio()->playEffect(kDot);
    EXPECT_EQ(harness.playedEffects(), std::vector<std::string>{path(kDot)});
}

TEST_F(AudioUtilTest, ADecisionMadeElsewhereTakesEffectOnTheNextPlay) {
    audio()->playEffect(kDot);
    // This is a separate accessor object over the same store. The shared instance must therefore
    // ask the preferences at each play, as a remembered answer would let the second dot sound.
    AudioConfigUtil settingsScreen;
    settingsScreen.savePlayEffectStatus(false);
    audio()->playEffect(kDot);
    EXPECT_EQ(harness.playedEffects().size(), 1u);
}

TEST_F(AudioUtilTest, BoughtDotsGoThroughToTheStoredPreferences) {
    // On a fresh install the count comes from the default of buy_dot_count, which is 0.
    EXPECT_EQ(audio()->getBuyDots(), 0);
    audio()->saveBuyDots(25);
    AudioConfigUtil config;
    EXPECT_EQ(config.getBudyDots(), 25);
    EXPECT_EQ(audio()->getBuyDots(), 25);
}
