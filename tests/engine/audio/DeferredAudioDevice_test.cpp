/*
 * Checks what a DeferredAudioDevice remembers before its real device arrives and what it passes on
 * afterwards. The tests make requests, attach a recording device and compare what that device
 * heard. Effects to preload wait in a queue that preloadNext() works off one per call, while the
 * music's state is handed over by attach() itself.
 */
#include "engine/audio/DeferredAudioDevice.h"

#include "engine/backends/headless/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::DeferredAudioDevice;
using engine::backends::RecordingAudioDevice;
using Kind = RecordingAudioDevice::Kind;
using Request = RecordingAudioDevice::Request;

namespace {

// The real device handed over, watched through the pointer kept here.
RecordingAudioDevice* attachRecorder(DeferredAudioDevice& deferred) {
    // The plain pointer is taken before ownership moves to the deferred device, and may be used
    // only while that device keeps the recorder.
    auto device = std::make_unique<RecordingAudioDevice>();
    RecordingAudioDevice* watched = device.get();
    deferred.attach(std::move(device));
    return watched;
}

TEST(DeferredAudioDevice, PlaysNothingBeforeTheRealDeviceAndHandsThePreloadsOverOneATime) {
    DeferredAudioDevice deferred;
    deferred.preloadEffect("a.mp3");
    deferred.preloadEffect("b.mp3");
    // Asking twice queues a.mp3 once, and unloading c.mp3 below takes it out again, so a.mp3 and
    // b.mp3 remain in that order.
    deferred.preloadEffect("a.mp3");
    deferred.preloadEffect("c.mp3");
    deferred.unloadEffect("c.mp3");
    EXPECT_EQ(deferred.playEffect("a.mp3"), 0u);
    // With no device to hand them to, the waiting preloads stay queued.
    EXPECT_FALSE(deferred.preloadNext());

    RecordingAudioDevice* device = attachRecorder(deferred);
    // Attaching alone preloads no effect; each one needs its own preloadNext().
    EXPECT_TRUE(device->requests().empty());
    EXPECT_TRUE(deferred.preloadNext());
    EXPECT_EQ(device->preloadedEffects(), std::vector<std::string>{"a.mp3"});
    EXPECT_TRUE(deferred.preloadNext());
    EXPECT_FALSE(deferred.preloadNext());
    EXPECT_EQ(device->preloadedEffects(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

TEST(DeferredAudioDevice, AnEffectPlayedBeforeItsTurnPlaysAtOnceAndIsNotPreloadedAgain) {
    DeferredAudioDevice deferred;
    deferred.preloadEffect("a.mp3");
    deferred.preloadEffect("b.mp3");
    RecordingAudioDevice* device = attachRecorder(deferred);
    EXPECT_EQ(deferred.playEffect("b.mp3"), 1u);
    // Asked for once the device is there, d.mp3 reaches it ahead of a.mp3, which has been waiting
    // since before.
    deferred.preloadEffect("d.mp3");
    while (deferred.preloadNext()) {
    }
    EXPECT_EQ(device->requests(), (std::vector<Request>{{Kind::PlayEffect, "b.mp3"},
                                                        {Kind::PreloadEffect, "d.mp3"},
                                                        {Kind::PreloadEffect, "a.mp3"}}));
}

// What the music asked for before the real device came, what it reports meanwhile and what the
// real device hears when it comes.
struct MusicCase {
    const char* name;
    void (*ask)(DeferredAudioDevice&);
    bool playingBefore;
    std::vector<Request> heard;
};

const MusicCase kMusicCases[] = {
    {"played",
     [](DeferredAudioDevice& d) { d.playMusic("m.mp3", true); },
     true,
     {{Kind::PlayMusic, "m.mp3", true}}},
    {"paused",
     [](DeferredAudioDevice& d) {
         d.playMusic("m.mp3", false);
         d.pauseMusic();
     },
     false,
     {{Kind::PlayMusic, "m.mp3", false}, {Kind::PauseMusic, ""}}},
    {"resumed",
     [](DeferredAudioDevice& d) {
         d.playMusic("m.mp3", true);
         // The pause and resume cancel out, so the device hears just the play.
         d.pauseMusic();
         d.resumeMusic();
     },
     true,
     {{Kind::PlayMusic, "m.mp3", true}}},
    {"stopped",
     [](DeferredAudioDevice& d) {
         // The stop drops the play that was waiting but not this preload, which the device still
         // hears.
         d.preloadMusic("m.mp3");
         d.playMusic("m.mp3", true);
         d.stopMusic();
     },
     false,
     {{Kind::PreloadMusic, "m.mp3"}}},
    {"paused before any play", [](DeferredAudioDevice& d) { d.pauseMusic(); }, false, {}},
};

TEST(DeferredAudioDevice, TheMusicAskedForStartsOnTheRealDeviceInTheStateItWasLeftIn) {
    for (const MusicCase& c : kMusicCases) {
        SCOPED_TRACE(c.name);
        DeferredAudioDevice deferred;
        c.ask(deferred);
        EXPECT_EQ(deferred.isMusicPlaying(), c.playingBefore);
        RecordingAudioDevice* device = attachRecorder(deferred);
        // The device gets the state the music ended in, not a replay of every call.
        EXPECT_EQ(device->requests(), c.heard);
        EXPECT_EQ(deferred.isMusicPlaying(), device->isMusicPlaying());
    }
}

} // namespace
