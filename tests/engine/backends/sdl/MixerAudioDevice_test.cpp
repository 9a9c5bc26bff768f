/*
 * Plays real effects through SDL_mixer and asks the mixer itself whether a channel is sounding.
 * Preloading queues a decode, and the tests play, unload or fail an effect around that queue,
 * where the order of events matters most. Each test makes a Runtime before it opens the device,
 * and the device, declared last, is destroyed first.
 */
#include "engine/backends/sdl/MixerAudioDevice.h"

#include "engine/platform/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <fstream>
#include <string>
#include <vector>

using engine::backends::MixerAudioDevice;

namespace {

// The game's own effects, as the splash preloads them: all queued, none waited for.
std::vector<std::string> gameEffects() {
    const std::string audio = std::string(HUE_RESOURCES_DIR) + "/audio/";
    std::vector<std::string> paths;
    for (const char* name : {"ic_button.mp3", "ic_dot_1.mp3", "ic_dot_2.mp3"})
        paths.push_back(audio + name);
    return paths;
}

// Whether the effect started on a channel, with the chunk of the whole decoded sound.
bool isHeard(unsigned int played) {
    // A play result is the mixer channel plus one, which leaves 0 to mean that nothing was
    // started. Result 1 is therefore looked up as channel 0.
    if (played == 0 || Mix_Playing(int(played) - 1) == 0)
        return false;
    // A channel can be busy with an empty chunk, so the length of the decoded sound is checked as
    // well.
    const Mix_Chunk* chunk = Mix_GetChunk(int(played) - 1);
    return chunk && chunk->alen > 0;
}

} // namespace

TEST(MixerAudioDevice, AnEffectPlayedBeforeItsPreloadedDecodeEndsIsHeard) {
    engine::Runtime runtime;
    const std::unique_ptr<engine::platform::AudioDevice> device = MixerAudioDevice::open();
    // open() returns the general interface; the cast stops the test if the device behind it is not
    // the mixer's.
    ASSERT_NE(dynamic_cast<MixerAudioDevice*>(device.get()), nullptr);
    const std::vector<std::string> effects = gameEffects();
    for (const std::string& path : effects)
        device->preloadEffect(path);
    // The last one queued is the one least likely to be decoded yet.
    EXPECT_TRUE(isHeard(device->playEffect(effects.back())));
    // The first one queued may be decoded by now, and must be heard all the same.
    EXPECT_TRUE(isHeard(device->playEffect(effects.front())));
}

TEST(MixerAudioDevice, AnEffectUnloadedWhileItsDecodeIsQueuedIsDecodedAgainWhenPlayed) {
    engine::Runtime runtime;
    const std::unique_ptr<engine::platform::AudioDevice> device = MixerAudioDevice::open();
    ASSERT_NE(dynamic_cast<MixerAudioDevice*>(device.get()), nullptr);
    const std::vector<std::string> effects = gameEffects();
    for (const std::string& path : effects)
        device->preloadEffect(path);
    // Unloading must not leave the path marked as loaded or failed: the play below has to start a
    // sound from the file again.
    device->unloadEffect(effects.back());
    EXPECT_TRUE(isHeard(device->playEffect(effects.back())));
}

TEST(MixerAudioDevice, AFileThatIsNoSoundIsLoggedOnceAndStaysSilent) {
    engine::Runtime runtime;
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    const std::string path = dir.file("noise.mp3");
    std::ofstream(path) << "not a sound at all";
    const std::unique_ptr<engine::platform::AudioDevice> device = MixerAudioDevice::open();
    ASSERT_NE(dynamic_cast<MixerAudioDevice*>(device.get()), nullptr);
    device->preloadEffect(path);
    // Playing a broken file reports 0, the same result isHeard() takes as not played.
    EXPECT_EQ(device->playEffect(path), 0u);
    EXPECT_EQ(device->playEffect(path), 0u);
    // One preload and two plays ask for the same broken file, yet only one line is logged.
    EXPECT_EQ(log.count("sound: cannot decode " + path), 1);
}
