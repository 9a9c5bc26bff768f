/*
 * Runs the engine's actions on a node in a live scene and checks its state after a counted number
 * of frames. The fixture's one Recorder is both the node acted on and the target of the
 * call-backs, so its marks tell in which frame each call-back ran. Durations are chosen to end on
 * whole frames at 1/60 s, such as 0.5 s for 30 frames, which lets a test look one frame before an
 * end and again right on it. The long-frame test instead gives the scheduler a single large step.
 */
#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testing_support::Harness;

namespace {

// Records when its call-backs run, in frames since the start of the test.
class Recorder : public Node {
public:
    // The node comes back autoreleased, so one that has no parent yet must be retained to last
    // across frames.
    static Recorder* create() {
        auto* r = new Recorder();
        r->autorelease();
        return r;
    }
    void mark() { marks.push_back(frame); }
    void markNode(Node* node) { nodes.push_back(node); }
    // Reads the int when the call-back runs, so the variable pointed to must still be alive then.
    void markData(Node*, void* value) { data.push_back(*static_cast<int*>(value)); }
    // Passing true also cleans the node up, which ends the actions running on it.
    void removeNode(Node* n) { n->removeFromParentAndCleanup(true); }

    int frame = 0;
    std::vector<int> marks;
    std::vector<Node*> nodes;
    std::vector<int> data;

private:
    Recorder() = default;
};

class Actions : public ::testing::Test {
protected:
    void SetUp() override {
        h.run(Scene::create());
        node = Recorder::create();
        h.runningScene()->addChild(node);
    }
    // Steps frames at 1/60 s, counting them on the recorder.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so a call-back in the first frame records 1 and one due
            // after 0.5 s records 30.
            ++node->frame;
            h.frame();
        }
    }

    Harness h;
    Recorder* node = nullptr;
};

// One row of the end-value table: prepare sets the starting state, make then builds the action and
// check looks at the node once it has ended.
struct EndCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node*)> prepare;
    std::function<void(Node*)> check;
};

} // namespace

// The ends are compared exactly, since adding up a float start and a scaled difference can miss
// the target by a rounding error. Rotation is not wrapped either: 10 plus 360 must read 370.
TEST_F(Actions, EveryIntervalActionEndsExactlyOnItsTargetValue) {
    const std::vector<EndCase> cases = {
        {"move-to",
         [] {
             return MoveTo::create(0.7f, {0.3f, 123.456f});
         },
         [](Node* n) { n->setPosition(0.1f, 0.2f); },
         [](Node* n) {
             EXPECT_EQ(n->getPositionX(), 0.3f);
             EXPECT_EQ(n->getPositionY(), 123.456f);
         }},
        {"move-by",
         [] {
             // From the prepared (79, 252) this ends at (79 - 96, 252 + 96), which is (-17, 348).
             return MoveBy::create(0.35f, {-96, 96});
         },
         [](Node* n) { n->setPosition(79, 252); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(-17, 348)); }},
        {"scale-to", [] { return ScaleTo::create(0.3f, 1.4f, 0.75f); },
         [](Node* n) { n->setScale(0.33f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 1.4f);
             EXPECT_EQ(n->getScaleY(), 0.75f);
         }},
        {"rotate-by", [] { return RotateBy::create(0.2f, 360); },
         [](Node* n) { n->setRotation(10); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 370); }},
        {"fade-out", [] { return FadeOut::create(0.25f); }, [](Node*) {},
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade-in", [] { return FadeIn::create(0.25f); }, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"bounce-out move",
         [] {
             return EaseBounceOut::create(MoveTo::create(0.5f, {320, 616}));
         },
         [](Node* n) { n->setPosition(-140, 596); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(320, 616)); }},
    };
    // All rows share one node, so a row sets the property it starts from. Fade-out can leave this
    // out because no row before it touches the opacity.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(node);
        node->runAction(c.make());
        // One second outlasts the longest row, 0.7 s or 42 frames, so the spare frames also show
        // that a finished action leaves its target value alone.
        frames(60);
        c.check(node);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(Actions, BounceOutOvershootsNothingAndStartsAtZero) {
    EXPECT_EQ(EaseBounceOut::bounce(0), 0);
    EXPECT_EQ(EaseBounceOut::bounce(1), 1);
    // The loop stays below 1; both end points are checked exactly above.
    for (float t = 0; t < 1; t += 0.01f)
        EXPECT_LE(EaseBounceOut::bounce(t), 1.0f);
}

TEST_F(Actions, ASequenceRunsItsPartsInTurnAndCallsBackAtTheRightFrame) {
    node->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create(node, &Recorder::mark),
                         MoveTo::create(0.5f, {10, 10}), CallFunc::create(node, &Recorder::mark)));
    // 29 frames are about 0.483 s, just short of the delay's 0.5 s; the next frame completes it.
    frames(29);
    EXPECT_TRUE(node->marks.empty());
    frames(1);
    EXPECT_EQ(node->marks, std::vector<int>({30}));
    frames(29);
    EXPECT_NE(node->getPosition(), Point(10, 10));
    frames(1);
    EXPECT_EQ(node->getPosition(), Point(10, 10));
    EXPECT_EQ(node->marks, std::vector<int>({30, 60}));
}

// The single step of 0.25 s pays for the move (0.1 s), leaves 0.15 s for the scale (0.1 s) and
// still has 0.05 s over, so both call-backs fall in the same frame.
TEST_F(Actions, ALongFrameCarriesLeftoverTimeThroughASequenceInOrder) {
    node->runAction(
        Sequence::create(MoveTo::create(0.1f, {5, 5}), CallFunc::create(node, &Recorder::mark),
                         ScaleTo::create(0.1f, 2), CallFunc::create(node, &Recorder::mark)));
    // Set by hand because this test steps the scheduler itself instead of calling frames().
    node->frame = 1;
    Director::instance().getScheduler().update(0.25f);
    EXPECT_EQ(node->marks, std::vector<int>({1, 1}));
    EXPECT_EQ(node->getPosition(), Point(5, 5));
    EXPECT_EQ(node->getScale(), 2);
}

// The move ends at frame 30 and the fade at frame 60, so the call-back after the spawn must wait
// for 60.
TEST_F(Actions, ASpawnRunsTogetherAndLastsAsLongAsItsLongestPart) {
    node->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.5f, {50, 0}), FadeOut::create(1.0f)),
                         CallFunc::create(node, &Recorder::mark)));
    frames(30);
    EXPECT_EQ(node->getPosition(), Point(50, 0));
    EXPECT_GT(node->getOpacity(), 0);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->marks, std::vector<int>({60}));
}

TEST_F(Actions, CallBacksPassTheNodeAndTheirData) {
    // A local is enough here, as the call-back reads it during the frame stepped below.
    int tag = 8;
    node->runAction(Sequence::create(CallFuncN::create(node, &Recorder::markNode),
                                     CallFuncND::create(node, &Recorder::markData, &tag)));
    frames(1);
    EXPECT_EQ(node->nodes, std::vector<Node*>({node}));
    EXPECT_EQ(node->data, std::vector<int>({8}));
}

// Five turns of 0.2 s take 60 frames, and their angles add up to 5 * -360 = -1800 instead of
// starting again from 0.
TEST_F(Actions, RepeatRunsNTimesFromWhereTheLastLeftOff) {
    node->runAction(Repeat::create(RotateBy::create(0.2f, -360), 5));
    frames(59);
    EXPECT_NE(node->getRotation(), -1800);
    frames(1);
    EXPECT_EQ(node->getRotation(), -1800);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, RepeatForeverGoesRoundEveryLoopAndStopsOnlyWhenStopped) {
    node->runAction(RepeatForever::create(Sequence::create(
        FadeOut::create(0.25f), FadeIn::create(0.25f), CallFunc::create(node, &Recorder::mark))));
    frames(90);
    EXPECT_EQ(node->marks, std::vector<int>({30, 60, 90}));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    // Two more loops would fit in these frames, so an action that was still running would add
    // marks at 120 and 150.
    frames(60);
    EXPECT_EQ(node->marks.size(), 3u);
}

TEST_F(Actions, ACallBackThatRemovesItsOwnNodeEndsTheSequenceThere) {
    Recorder* doomed = Recorder::create();
    h.runningScene()->addChild(doomed);
    // The second call-back targets the fixture's node, which outlives the doomed one, so a call
    // made by mistake would show up in its marks.
    doomed->runAction(Sequence::create(CallFuncN::create(doomed, &Recorder::removeNode),
                                       CallFunc::create(node, &Recorder::mark)));
    frames(2);
    EXPECT_TRUE(node->marks.empty()) << "the rest of a cleaned-up node's sequence never runs";
    EXPECT_EQ(h.runningScene()->getChildrenCount(), 1u);
}

TEST_F(Actions, ActionsOfANodeOffTheStageWaitUntilItEnters) {
    Recorder* waiting = Recorder::create();
    waiting->runAction(MoveTo::create(0.1f, {9, 9}));
    // Nothing else holds the node until it joins the scene, so this keeps it alive through the
    // frames below; the scene's own hold makes the later release possible.
    waiting->retain();
    // Longer than the move's 6 frames, so a node that did not wait would already have arrived.
    frames(10);
    EXPECT_EQ(waiting->getPosition(), Point(0, 0));
    h.runningScene()->addChild(waiting);
    waiting->release();
    frames(10);
    EXPECT_EQ(waiting->getPosition(), Point(9, 9));
}
