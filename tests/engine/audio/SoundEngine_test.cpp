/*
 * Checks how SoundEngine turns its calls into requests to the platform's audio device and, in the
 * last tests, how the recording device keeps its own music state. The fixture writes small files
 * to a temporary folder, makes that folder the resource root and installs a platform whose audio
 * is the recorder. The engine tests then compare the recorded requests, with their resolved paths,
 * and the captured log.
 */
#include "engine/audio/SoundEngine.h"

#include "engine/backends/headless/RecordingAudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace engine::backends {
// Readable failure messages for request lists.
void PrintTo(const RecordingAudioDevice::Request& request, std::ostream* out) {
    *out << "{kind " << static_cast<int>(request.kind) << ", \"" << request.path << "\", loop "
         << request.loop << "}";
}
} // namespace engine::backends

using engine::FileUtils;
using engine::SoundEngine;
using engine::backends::RecordingAudioDevice;
using Kind = RecordingAudioDevice::Kind;
namespace fs = std::filesystem;

namespace {

// Member order matters: runtime comes first and is thus destroyed last, after the device, and temp
// must exist before root copies its path.
class SoundEngineTest : public ::testing::Test {
protected:
    // A fresh engine for each test; it ends with the fixture.
    engine::Runtime runtime;
    void SetUp() override {
        // The tests look at paths and requests, never at sound, so any text will do as the
        // content. Names are joined to root without a separator, so root has to end in one.
        for (const char* name : {"audio/ic_button.mp3", "audio/theme.mp3", "images/bg.png"}) {
            fs::create_directories(fs::path(root + name).parent_path());
            std::ofstream(root + name) << "sound";
        }
        savedPlatform = engine::platform::current();
        // Works on a copy, so the platform's other services stay as they were and only the audio
        // is replaced.
        engine::platform::Platform withDevice = savedPlatform;
        withDevice.audio = &device;
        engine::platform::install(withDevice);
        FileUtils::instance().setResourceRoot(root);
        // A second place to look, which must not change how names under "audio/" resolve.
        FileUtils::instance().addSearchPath("images");
    }
    // Runs before the members are destroyed, so the installed platform never points at a device
    // that is gone.
    void TearDown() override { engine::platform::install(savedPlatform); }

    static SoundEngine& sound() { return SoundEngine::instance(); }

    testing_support::TempDir temp;
    const std::string root = temp.path();
    RecordingAudioDevice device;
    engine::platform::Platform savedPlatform;
};

TEST_F(SoundEngineTest, RequestsReachTheDeviceInOrderWithResolvedPaths) {
    const std::string button = root + "audio/ic_button.mp3";
    const std::string theme = root + "audio/theme.mp3";
    // Captures from before the first call, so the check at the end covers every request: files
    // that are found log nothing.
    testing_support::LogCapture log;

    sound().preloadEffect("audio/ic_button.mp3");
    // The ids must be nonzero, as 0 stands for an effect that did not play, and must differ
    // between two plays of the same file.
    const unsigned first = sound().playEffect("audio/ic_button.mp3");
    const unsigned second = sound().playEffect("audio/ic_button.mp3", true);
    sound().unloadEffect("audio/ic_button.mp3");
    sound().preloadBackgroundMusic("audio/theme.mp3");
    sound().playBackgroundMusic("audio/theme.mp3", true);
    EXPECT_TRUE(sound().isBackgroundMusicPlaying());
    sound().pauseBackgroundMusic();
    EXPECT_FALSE(sound().isBackgroundMusicPlaying());
    sound().resumeBackgroundMusic();
    EXPECT_TRUE(sound().isBackgroundMusicPlaying());
    sound().stopBackgroundMusic();
    EXPECT_FALSE(sound().isBackgroundMusicPlaying());

    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    // Pause, resume and stop name no file, so their path is empty. Reading
    // isBackgroundMusicPlaying() leaves no entry.
    const std::vector<RecordingAudioDevice::Request> expected = {
        {Kind::PreloadEffect, button}, {Kind::PlayEffect, button},  {Kind::PlayEffect, button},
        {Kind::UnloadEffect, button},  {Kind::PreloadMusic, theme}, {Kind::PlayMusic, theme, true},
        {Kind::PauseMusic, ""},        {Kind::ResumeMusic, ""},     {Kind::StopMusic, ""},
    };
    EXPECT_EQ(device.requests(), expected);
    EXPECT_EQ(device.playedEffects(), (std::vector<std::string>{button, button}));
    EXPECT_EQ(device.preloadedEffects(), std::vector<std::string>{button});
    EXPECT_TRUE(log.lines().empty());
}

// A missing file does not hold the request back: the device is still asked, with the path the name
// would have under the resource root.
TEST_F(SoundEngineTest, APreloadThatFindsNoFileIsLoggedAndStillAsked) {
    testing_support::LogCapture log;
    sound().preloadEffect("audio/ic_dot_10.mp3");
    sound().preloadBackgroundMusic("audio/none.mp3");
    EXPECT_EQ(log.count("SoundEngine: no file for audio/ic_dot_10.mp3 (looked for " + root +
                        "audio/ic_dot_10.mp3)"),
              1);
    EXPECT_EQ(log.count("SoundEngine: no file for audio/none.mp3"), 1);
    EXPECT_EQ(device.preloadedEffects(), std::vector<std::string>{root + "audio/ic_dot_10.mp3"});
}

// A null name stops in the engine: nothing reaches the device, and playEffect() answers 0.
TEST_F(SoundEngineTest, NullNamesAreIgnored) {
    sound().preloadEffect(nullptr);
    sound().unloadEffect(nullptr);
    EXPECT_EQ(sound().playEffect(nullptr), 0u);
    sound().preloadBackgroundMusic(nullptr);
    sound().playBackgroundMusic(nullptr, true);
    EXPECT_TRUE(device.requests().empty());
    EXPECT_FALSE(sound().isBackgroundMusicPlaying());
}

TEST_F(SoundEngineTest, WithoutADeviceEverythingIsSilent) {
    // Starts from the fixture's platform and clears just the audio; TearDown puts back the one
    // saved before the test.
    engine::platform::Platform noDevice = engine::platform::current();
    noDevice.audio = nullptr;
    engine::platform::install(noDevice);
    testing_support::LogCapture log;

    // The file does not exist, yet nothing is logged, unlike the same call with a device
    // installed.
    sound().preloadEffect("audio/missing.mp3");
    sound().unloadEffect("audio/ic_button.mp3");
    EXPECT_EQ(sound().playEffect("audio/ic_button.mp3"), 0u);
    sound().preloadBackgroundMusic("audio/theme.mp3");
    sound().playBackgroundMusic("audio/theme.mp3", true);
    EXPECT_FALSE(sound().isBackgroundMusicPlaying());
    sound().pauseBackgroundMusic();
    sound().resumeBackgroundMusic();
    sound().stopBackgroundMusic();

    EXPECT_FALSE(sound().isBackgroundMusicPlaying());
    // The recorder still exists but is no longer installed, so any entry here would mean the
    // engine had kept its old pointer.
    EXPECT_TRUE(device.requests().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST(RecordingAudioDevice, MusicStateFollowsPlayPauseResumeAndStop) {
    struct Step {
        void (*act)(RecordingAudioDevice&);
        bool playingAfter;
    };
    // These lambdas capture nothing, which lets them convert to the plain function pointer in
    // Step.
    const auto play = [](RecordingAudioDevice& d) { d.playMusic("/m.mp3", false); };
    const auto pause = [](RecordingAudioDevice& d) { d.pauseMusic(); };
    const auto resume = [](RecordingAudioDevice& d) { d.resumeMusic(); };
    const auto stop = [](RecordingAudioDevice& d) { d.stopMusic(); };
    // Besides the usual order, the steps cover calls that must change nothing: resume and pause
    // before any play, a second pause or resume, and resume after a stop, which must not bring the
    // music back.
    const std::vector<Step> steps = {
        {resume, false}, {pause, false}, {play, true},    {pause, false},  {pause, false},
        {resume, true},  {resume, true}, {stop, false},   {resume, false}, {play, true},
        {stop, false},   {pause, false}, {resume, false},
    };
    RecordingAudioDevice device;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act(device);
        EXPECT_EQ(device.isMusicPlaying(), steps[i].playingAfter) << "after step " << i;
    }
    // The two plays are steps 2 and 9; neither resume counts as a new play.
    EXPECT_EQ(device.pathsOf(Kind::PlayMusic), (std::vector<std::string>{"/m.mp3", "/m.mp3"}));
    // The stop at step 10 also forgets the track, and the pause and resume after it do not restore
    // it.
    EXPECT_EQ(device.currentMusic(), "");
}

TEST(RecordingAudioDevice, ClearForgetsRequestsButNotTheMusic) {
    RecordingAudioDevice device;
    EXPECT_EQ(device.playEffect("/a.mp3"), 1u);
    device.playMusic("/m.mp3", true);
    // Empties the list of requests but leaves the playing track and the effect ids alone, so a
    // test can drop its setup calls without disturbing the state.
    device.clear();
    EXPECT_TRUE(device.requests().empty());
    EXPECT_TRUE(device.isMusicPlaying());
    EXPECT_EQ(device.currentMusic(), "/m.mp3");
    // The ids go on from the effect played before clear(), so this one is 2 and cannot be mistaken
    // for the first.
    EXPECT_EQ(device.playEffect("/b.mp3"), 2u);
    EXPECT_EQ(device.playedEffects(), std::vector<std::string>{"/b.mp3"});
}

} // namespace
