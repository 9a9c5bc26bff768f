/*
 * Checks when timers fire by counting the callbacks of one node, the ticker, that sits in a
 * running scene. The fixture puts the scene and the ticker on the stage before each test, since a
 * node off the stage gets no ticks. Tests then schedule a callback and let time pass, either in
 * 1/60 s frames through the Harness or as one long step given straight to the scheduler.
 */
#include "engine/actions/BasicActions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using testing_support::Harness;

namespace {

class Ticker : public Node {
public:
    static Ticker* create() {
        auto* t = new Ticker();
        t->autorelease();
        return t;
    }
    void tick(float dt) {
        ticks.push_back(dt);
        // The current tick is already in the list, so a stopAfter of 2 unschedules from within the
        // second call. Zero means the timer is not stopped.
        if (stopAfter > 0 && int(ticks.size()) == stopAfter)
            unschedule(&Ticker::tick);
    }
    void once(float) { ++onces; }
    void everyFrame(float) { ++frames; }

    std::vector<float> ticks;
    int onces = 0;
    int frames = 0;
    int stopAfter = 0;

private:
    Ticker() = default;
};

class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        h.run(Scene::create());
        ticker = Ticker::create();
        h.runningScene()->addChild(ticker);
    }
    Harness h;
    // Not owned: the scene keeps the ticker alive, so a test that takes it off the stage has to
    // retain it first.
    Ticker* ticker = nullptr;
};

} // namespace

TEST_F(Timers, AnIntervalTimerFiresOnTheFrameItsIntervalElapses) {
    ticker->schedule(&Ticker::tick, 1.0f);
    // 59 steps, one short of the interval. The step after it completes the second.
    h.advance(59.0f / 60);
    EXPECT_TRUE(ticker->ticks.empty());
    h.frame();
    EXPECT_EQ(ticker->ticks.size(), 1u) << "sixty steps of 1/60 s make one second";
    h.advance(2);
    EXPECT_EQ(ticker->ticks.size(), 3u);
}

TEST_F(Timers, AOnceTimerFiresOnceAfterItsDelay) {
    ticker->scheduleOnce(&Ticker::once, 0.3f);
    h.advance(0.28f);
    EXPECT_EQ(ticker->onces, 0);
    h.advance(0.02f);
    EXPECT_EQ(ticker->onces, 1);
    h.advance(1);
    EXPECT_EQ(ticker->onces, 1);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::once));
}

TEST_F(Timers, AnIntervalOfZeroFiresEveryFrame) {
    ticker->schedule(&Ticker::everyFrame);
    // Half a second is 30 frames of 1/60 s, one call for each.
    h.advance(0.5f);
    EXPECT_EQ(ticker->frames, 30);
}

TEST_F(Timers, UnschedulingInsideTheCallbackStopsItForGood) {
    ticker->stopAfter = 2;
    ticker->schedule(&Ticker::tick, 0.1f);
    h.advance(1);
    EXPECT_EQ(ticker->ticks.size(), 2u);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tick));
}

TEST_F(Timers, ALongFrameFiresOncePerElapsedInterval) {
    ticker->schedule(&Ticker::tick, 0.1f);
    // Bypasses the Harness to get a single step of 0.35 s. Three intervals fit, and each call is
    // given the interval of 0.1 s rather than the length of the step.
    Director::instance().getScheduler().update(0.35f);
    EXPECT_EQ(ticker->ticks, std::vector<float>({0.1f, 0.1f, 0.1f}));
    // The kept 0.05 s and this 0.05 s add up to the fourth interval.
    Director::instance().getScheduler().update(0.05f);
    EXPECT_EQ(ticker->ticks.size(), 4u) << "the leftover 0.05 s is kept";
}

TEST_F(Timers, ANodeOffTheStageIsFrozenAndUnscheduleAllStopsEverything) {
    ticker->schedule(&Ticker::tick, 0.1f);
    ticker->schedule(&Ticker::everyFrame);
    // Removal drops the scene's hold on the ticker, so this reference carries it until it is added
    // again.
    ticker->retain();
    // False keeps the timers. They stand still while the node is off the stage and go on when it
    // returns.
    ticker->removeFromParentAndCleanup(false);
    h.advance(1);
    EXPECT_TRUE(ticker->ticks.empty());
    h.runningScene()->addChild(ticker);
    ticker->release();
    // One tick in 0.1 s shows that the second spent off the stage was not counted.
    h.advance(0.1f);
    EXPECT_EQ(ticker->ticks.size(), 1u);
    ticker->unscheduleAllSelectors();
    h.advance(1);
    EXPECT_EQ(ticker->ticks.size(), 1u);
}

TEST_F(Timers, TimeUntilDueIsTheSoonestLiveTimersWaitAndNoneWhileAnythingRunsEveryFrame) {
    Scheduler& scheduler = Director::instance().getScheduler();
    EXPECT_TRUE(std::isinf(scheduler.secondsUntilDue())) << "no timer";

    ticker->schedule(&Ticker::tick, 1.0f);
    ticker->scheduleOnce(&Ticker::once, 0.5f);
    h.advance(0.2f);
    // The once timer has 0.5 - 0.2 = 0.3 s left, the interval timer 0.8 s.
    EXPECT_NEAR(scheduler.secondsUntilDue(), 0.3, 1e-4) << "the once timer is due first";
    h.advance(0.4f);
    // After 0.6 s the once timer has fired and no longer counts, which leaves 1.0 - 0.6 = 0.4 s.
    EXPECT_NEAR(scheduler.secondsUntilDue(), 0.4, 1e-4) << "then the interval timer";
    EXPECT_EQ(ticker->onces, 1);

    ticker->pauseSchedulerAndActions();
    EXPECT_TRUE(std::isinf(scheduler.secondsUntilDue())) << "a paused timer waits for nothing";
    ticker->resumeSchedulerAndActions();

    ticker->runAction(MoveBy::create(0.1f, {10, 0}));
    EXPECT_EQ(scheduler.secondsUntilDue(), 0) << "an action runs every frame";
    h.advance(0.2f);
    // The action has ended, so the wait is again that of the interval timer.
    EXPECT_GT(scheduler.secondsUntilDue(), 0);

    ticker->schedule(&Ticker::everyFrame);
    EXPECT_EQ(scheduler.secondsUntilDue(), 0) << "a timer of every frame";
}
