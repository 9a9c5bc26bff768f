/*
 * Checks sprite-sheet animation: single runs, loops, chosen frame orders, stopping, and playing
 * with no listener. The fixture cuts a generated sheet into frames and records the states the
 * sprite reports: 0 at the start, 1 at the end of a single run and 2 after each loop. Time moves
 * only when the harness advances it, so the tests can work out which frame is due at a given
 * moment.
 */
#include "Classes/kit/KdAnimateSprite.h"
#include "Classes/kit/ResourceUtil.h"
#include "tests/game/kit/KitStage.h"
#include "tests/support/LogCapture.h"

#include "engine/actions/BasicActions.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kDelay = 0.1f;

// The owner of an animation's listener: notes each state it is told.
class StateRecorder {
public:
    void changed(KdAnimateSprite* sprite, int state) {
        senders.push_back(sprite);
        states.push_back(state);
    }
    std::vector<KdAnimateSprite*> senders;
    std::vector<int> states;
};

class KdAnimateSpriteTest : public kit_testing::KitStage {
protected:
    // A 4 × 2 sheet of 32 × 32 frames, cut and listened to.
    KdAnimateSprite* sprite() {
        // The sheet holds 4 × 2 = 8 frames, numbered 0 to 7. The texture has to be set before the
        // frames are cut from it, and the listener is added before any animation starts, so that
        // state 0 is caught.
        const std::string file =
            kit_testing::writeTiledPng(harness.rootDir() + "/pictures/anim.png", 4, 2, 32, 32);
        auto* s = new KdAnimateSprite(32, 32, 4, 2);
        // Hands the new object to the autorelease pool; from then on the panel it is added to
        // keeps it alive.
        s->autorelease();
        EXPECT_TRUE(s->initWithTexture(ResourceUtil::getTexureFromCache(file.c_str())));
        s->setCurrentFrame(0);
        s->initAnimationFrame();
        s->setAnimationStateChangeListener(&owner, &StateRecorder::changed);
        panel->addChild(s);
        return s;
    }
    // The frame on show in the middle of each of the next `count` frame periods.
    std::vector<int> framesShown(KdAnimateSprite* s, int count) {
        std::vector<int> shown;
        // The half period puts each sample in the middle of a frame, away from the moment of
        // change where rounding could decide. With a delay of 0.1 the samples fall at 0.05, 0.15,
        // 0.25 and so on. After the last sample one more period passes, so a run of exactly
        // `count` frames has ended on return.
        harness.advance(kDelay / 2);
        for (int i = 0; i < count; ++i) {
            shown.push_back(s->getCurrentFrame());
            harness.advance(kDelay);
        }
        return shown;
    }

    StateRecorder owner;
};

TEST_F(KdAnimateSpriteTest, ASingleRunPlaysEveryFrameThenReportsItsEnd) {
    KdAnimateSprite* s = sprite();
    s->animate(kDelay);
    EXPECT_EQ(owner.states, std::vector<int>{0}) << "state 0 as soon as it starts";
    EXPECT_EQ(framesShown(s, 8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(owner.states, (std::vector<int>{0, 1}));
    EXPECT_EQ(owner.senders, (std::vector<KdAnimateSprite*>{s, s}));
    harness.advance(1);
    EXPECT_EQ(s->getCurrentFrame(), 7) << "the last frame stays";
    EXPECT_EQ(owner.states.size(), 2u);
}

TEST_F(KdAnimateSpriteTest, ALoopReportsEachLoopAndNeverAnEnd) {
    KdAnimateSprite* s = sprite();
    s->animate(kDelay, true);
    // This is 1.96 seconds. A loop takes 0.8, so two have ended at 1.6, and 0.36 into the third
    // the frame on show is number 3.
    harness.advance(8 * kDelay * 2.45f);
    EXPECT_EQ(owner.states, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(s->getCurrentFrame(), 3) << "well into the third loop";
}

TEST_F(KdAnimateSpriteTest, FourChosenFramesPlayInTheGivenOrder) {
    KdAnimateSprite* s = sprite();
    const int order[] = {7, 6, 5, 4};
    s->animate(order, kDelay);
    EXPECT_EQ(framesShown(s, 4), (std::vector<int>{7, 6, 5, 4}));
    EXPECT_EQ(owner.states, (std::vector<int>{0, 1}));

    owner.states.clear();
    s->animate(order, kDelay, true);
    // Eight samples cover two loops of four frames, which gives the two reports of state 2 below.
    EXPECT_EQ(framesShown(s, 8), (std::vector<int>{7, 6, 5, 4, 7, 6, 5, 4}));
    EXPECT_EQ(owner.states, (std::vector<int>{0, 2, 2}));
}

TEST_F(KdAnimateSpriteTest, AChosenFrameOutsideTheSheetIsLoggedAndNothingPlays) {
    KdAnimateSprite* s = sprite();
    // Index 8 is one past the last frame. The whole list is refused because of it, so not even the
    // valid frames before it play.
    const int order[] = {1, 2, 8, 3};
    testing_support::LogCapture log;
    s->animate(order, kDelay);
    EXPECT_EQ(log.count("HueChain: KdAnimateSprite     [animate]"), 1);
    EXPECT_TRUE(owner.states.empty());
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
}

TEST_F(KdAnimateSpriteTest, StoppingTheAnimationLeavesOtherNodesPlaying) {
    KdAnimateSprite* s = sprite();
    engine::Node* other = engine::Node::create();
    panel->addChild(other);
    other->runAction(engine::MoveTo::create(1, {100, 0}));
    s->animate(kDelay, true);
    harness.advance(0.25f);
    s->stopAnimation();
    // At 0.25 seconds the first loop is still running, so state 0 is the one report expected, and
    // the stop itself adds none.
    const int stoppedAt = s->getCurrentFrame();
    // The other node has now had 1.25 seconds for its one-second move, enough to arrive if the
    // stop left it alone.
    harness.advance(1);
    EXPECT_EQ(s->getCurrentFrame(), stoppedAt);
    EXPECT_EQ(owner.states, std::vector<int>{0});
    EXPECT_EQ(other->getPosition(), engine::Point(100, 0)) << "the other node's move went on";
}

TEST_F(KdAnimateSpriteTest, AnAnimationWithoutAListenerPlaysQuietly) {
    const std::string file =
        kit_testing::writeTiledPng(harness.rootDir() + "/pictures/quiet.png", 2, 1, 32, 32);
    auto* s = new KdAnimateSprite(32, 32, 2, 1);
    s->autorelease();
    ASSERT_TRUE(s->initWithTexture(ResourceUtil::getTexureFromCache(file.c_str())));
    s->initAnimationFrame();
    panel->addChild(s);
    s->animate(kDelay);
    // The two frames take 0.2 seconds, so the run is long over, and its start and end both passed
    // with no one to tell.
    harness.advance(1);
    EXPECT_EQ(s->getCurrentFrame(), 1);
}

} // namespace
