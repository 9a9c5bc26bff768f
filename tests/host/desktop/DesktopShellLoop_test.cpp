#include "host/desktop/DesktopShell.h"

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <pthread.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using engine::Director;

// How long the loop is watched on a still home menu, and how far ahead its timer is due
// (not a whole number of the longest sleep, which a loop that oversleeps would land on).
constexpr double kStillSeconds = 1.0;
constexpr float kTimerDelay = 0.6f;
// How often the probe looks whether the home menu has flown in and every picture has arrived,
// and how many looks it gives that before it ends the game unsettled.
constexpr float kSettleLook = 0.25f;
constexpr int kSettleLooks = 120;

double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// What the probe saw; the test's, since the probe goes with the game.
struct LoopWatch {
    bool settled = false;
    bool fired = false;
    double timerWall = 0;
    unsigned long timerFrames = 0;
    double timerCpu = 0;
    double stillCpu = 0;
    std::thread quitter;
};

// Rides on the game's own scheduler: once the home menu stands still it asks for one timer
// kTimerDelay ahead and notes when it fires, in wall time, in frames and in the main thread's
// processor time; then it leaves the game alone for a still second and quits it.
class LoopProbe : public engine::Node {
public:
    // Owned by the caller until the timer has fired, by the running scene after.
    static LoopProbe* create(LoopWatch* watch) {
        auto* probe = new LoopProbe(watch);
        probe->init();
        return probe;
    }

    void start() { scheduleOnMain(&LoopProbe::lookWhetherSettled, kSettleLook, true); }

private:
    explicit LoopProbe(LoopWatch* watch) : watch_(watch) {}

    void scheduleOnMain(void (LoopProbe::*operation)(float), float delay, bool repeats) {
        Director::instance().getScheduler().schedule(
            this, engine::Listener<float>(this, operation), repeats ? delay : 0,
            repeats ? engine::Node::kRepeatForever : 0, repeats ? 0 : delay, false);
    }

    static bool isGameStill() {
        Director& director = Director::instance();
        return director.getScheduler().getActionManager().hasNoActions() &&
               engine::TextureCache::instance().pendingLoadCount() == 0 &&
               !director.isSceneChangePending();
    }

    // The scene keeps the probe from here on, so that it goes before the engine does.
    void leaveToTheScene() {
        Director::instance().getRunningScene()->addChild(this);
        release();
    }

    void lookWhetherSettled(float) {
        Director& director = Director::instance();
        const bool still = isGameStill();
        if (!still && ++looks_ < kSettleLooks)
            return;
        director.getScheduler().unschedule(
            this, engine::Listener<float>(this, &LoopProbe::lookWhetherSettled));
        if (!still) {
            leaveToTheScene();
            director.end();
            return;
        }
        watch_->settled = true;
        asked_ = Clock::now();
        askedFrames_ = director.getTotalFrames();
        askedCpu_ = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        scheduleOnMain(&LoopProbe::timerFired, kTimerDelay, false);
    }

    void timerFired(float) {
        Director& director = Director::instance();
        watch_->fired = true;
        watch_->timerWall = secondsBetween(asked_, Clock::now());
        watch_->timerFrames = director.getTotalFrames() - askedFrames_;
        watch_->timerCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - askedCpu_;
        leaveToTheScene();
        clockid_t mainThread{};
        pthread_getcpuclockid(pthread_self(), &mainThread);
        watch_->quitter = std::thread([watch = watch_, mainThread] {
            const double before = cpuSeconds(mainThread);
            std::this_thread::sleep_for(std::chrono::duration<double>(kStillSeconds));
            watch->stillCpu = cpuSeconds(mainThread) - before;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    }

    LoopWatch* watch_;
    int looks_ = 0;
    Clock::time_point asked_;
    unsigned long askedFrames_ = 0;
    double askedCpu_ = 0;
};

struct LoopCase {
    const char* name;
    bool fixedStep;
};

class DesktopShellLoop : public ::testing::TestWithParam<LoopCase> {};

// A window (SDL's dummy driver) on the home menu: the loop sleeps while nothing changes and
// wakes for a timer in time; with a fixed step it never sleeps, so the timer, counted in frames,
// still fires when its half second has passed on the wall.
TEST_P(DesktopShellLoop, AStillWindowSleepsAndWakesForItsTimerInTime) {
    testing_support::TempDir data;
    DesktopOptions options;
    options.width = 320;
    options.height = 480;
    options.dataDir = data.file("game");
    options.fixedStep = GetParam().fixedStep;
    DesktopShell shell(options, Clock::now());
    LoopWatch watch;
    LoopProbe::create(&watch)->start();
    const int exitCode = shell.run();
    if (watch.quitter.joinable())
        watch.quitter.join();
    ASSERT_EQ(exitCode, 0);
    ASSERT_TRUE(watch.settled) << "the home menu never stood still";
    ASSERT_TRUE(watch.fired);

    const double interval = 1.0 / 60;
    EXPECT_GT(watch.timerWall, kTimerDelay - interval) << "fired early";
    if (GetParam().fixedStep) {
        // Every frame one interval on, paced but never slept through: a loop that slept like
        // a still window would take seconds over these frames.
        EXPECT_GE(watch.timerFrames, unsigned(kTimerDelay / interval) - 1);
        EXPECT_LT(watch.timerWall, 2 * kTimerDelay);
        return;
    }
    // Woken in time: a frame or two late at most, and one more for a busy machine.
    EXPECT_LT(watch.timerWall, kTimerDelay + 3 * interval);
    // Asleep until a frame before the timer: a handful of frames, not one every interval.
    EXPECT_LT(watch.timerFrames, unsigned(kTimerDelay / interval) / 2);
    // A loop that spins takes the whole processor; a sleeping one next to nothing.
    EXPECT_LT(watch.timerCpu, kTimerDelay / 4);
    EXPECT_LT(watch.stillCpu, kStillSeconds / 4);
}

INSTANTIATE_TEST_SUITE_P(Clocks, DesktopShellLoop,
                         ::testing::Values(LoopCase{"RealClock", false},
                                           LoopCase{"FixedStep", true}),
                         [](const ::testing::TestParamInfo<LoopCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
