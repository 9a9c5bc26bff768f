// Touches that break off or overlap: cancels, second fingers, props and the round's end during a
// chain, vibration, and a screen that is not 2 : 3.
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/services/AudioConfigUtil.h"
#include "engine/director/Director.h"
#include "tests/game/board/BoardMaps.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Probes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace board_testing;
using engine::Point;

namespace {

// Breaks chains off or disturbs them in the middle of a touch, then checks that nothing
// half-finished stays behind. This helper defines that state: no selected dots, no current dot, no
// trailing segment and no segment children. After the disturbance the finger usually goes on
// moving and lifts, since the board must ignore the rest of a touch it has let go of. A following
// chain or tap then shows that the board accepts new touches.
bool isIdle(const BoardFixture& f) {
    return f.board->getSelectedDots().empty() && f.board->getCurrentDot() == nullptr &&
           f.board->getSelectedDotConnection() == nullptr && f.segmentChildren() == 0;
}

TEST(GameAreaLayerTouchFaults, ACancelledTouchAbandonsItsChainEntirely) {
    BoardFixture f(kPlayground);
    testing_support::LogCapture log;
    // Kept so that the end of the test can prove these very sprites are still in place, not equal
    // ones that took over their cells.
    const std::vector<GameDotSprite*> abandoned = {f.dotAt(0, 0), f.dotAt(0, 1), f.dotAt(0, 2)};
    f.down({0, 0});
    f.moveTo({0, 1});
    f.moveTo({0, 2});
    f.harness.touchCancel(0, BoardFixture::centre(0, 2));
    f.harness.frame();
    EXPECT_TRUE(log.contains("GameAreaLayer     [onTouchCancelled]"));
    EXPECT_TRUE(isIdle(f));
    EXPECT_TRUE(f.journal.events.empty());

    // Scores 2 only if the three cancelled dots have left the selection. The chain lies above row
    // 0, so its own removal cannot move them either.
    f.drag({{2, 0}, {2, 1}});
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:2"}));
    for (std::size_t i = 0; i < abandoned.size(); ++i)
        EXPECT_EQ(f.dotAt(0, int(i)), abandoned[i]) << "nothing of the abandoned chain went";
}

TEST(GameAreaLayerTouchFaults, ASecondFingerNeverJoinsTheChain) {
    BoardFixture f(kPlayground);
    std::vector<std::string> journal;
    auto* behind = testing_support::TouchProbe::create("behind", &journal, true);
    engine::Director::instance().getTouchDispatcher().addTargetedDelegate(behind, 0, true);
    f.down({0, 0}, 0);
    f.moveTo({0, 1}, 0);
    f.down({2, 0}, 1);
    f.moveTo({2, 1}, 1);
    // Only finger 1 appears: the board keeps finger 0 to itself and lets the other one pass to
    // what lies behind.
    EXPECT_EQ(journal, (std::vector<std::string>{"behind:began:1", "behind:moved:1"}));
    EXPECT_EQ(f.board->getSelectedDots().size(), 2u);
    EXPECT_EQ(f.board->getCurrentDot(), f.dotAt(0, 1));
    f.moveTo({0, 2}, 0);
    // Lifting the second finger first must not end the chain of the first.
    f.up({2, 1}, 1);
    EXPECT_TRUE(f.journal.events.empty());
    f.up({0, 2}, 0);
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:3"}));
    // Uses finger 1 to show that the board is no longer tied to finger 0. The first chain lowered
    // columns 0 and 1 by a row, so this pair stood in row 3 before.
    f.drag({{2, 0}, {2, 1}}, 1);
    EXPECT_EQ(f.journal.points, (std::vector<int>{3, 2})) << "the board takes a new touch again";
    engine::Director::instance().getTouchDispatcher().removeDelegate(behind);
}

TEST(GameAreaLayerTouchFaults, AReshuffleDuringAChainAbandonsIt) {
    for (bool twoColors : {false, true}) {
        BoardFixture f(kPlayground);
        f.down({0, 0});
        f.moveTo({0, 1});
        if (twoColors)
            f.board->refreshDotsToTwoSameColor();
        else
            f.board->refreshDots();
        f.harness.frame();
        EXPECT_TRUE(isIdle(f));
        // The same finger carries on after the reshuffle; neither these moves nor the release may
        // start or score a chain on the new dots.
        f.moveTo({0, 2});
        f.moveTo({0, 3});
        f.up({0, 3});
        EXPECT_EQ(f.journal.events, (std::vector<std::string>{twoColors ? "cost:4" : "cost:3"}));
        EXPECT_TRUE(isIdle(f));
        f.settle();
        EXPECT_EQ(f.liveDotChildren(), 36);
        EXPECT_EQ(f.board->getChildrenCount(), 36u);
    }
}

TEST(GameAreaLayerTouchFaults, AToolArmedDuringAChainAbandonsItAndWaitsForANewTap) {
    for (bool colorTool : {false, true}) {
        BoardFixture f(kPlayground);
        f.down({0, 0});
        f.moveTo({0, 1});
        if (colorTool)
            f.board->eliminateOneColorDot();
        else
            f.board->eliminateOneDot();
        EXPECT_TRUE(isIdle(f));
        // The touch that began as a chain must not count as the tool's tap when it ends, or arming
        // in mid-drag would remove a dot unasked.
        f.moveTo({0, 2});
        f.up({0, 2});
        EXPECT_TRUE(f.journal.events.empty());
        EXPECT_EQ(f.board->getStatus(), colorTool ? 2 : 1) << "still armed";
        f.tap({0, 4});
        // Counts dismiss, cost and score without their order, which differs between the two tools.
        EXPECT_EQ(f.journal.events.size(), 3u);
        EXPECT_EQ(f.board->getStatus(), 0);
    }
}

TEST(GameAreaLayerTouchFaults, ADisarmedToolLetsGoOfItsTap) {
    BoardFixture f(kPlayground);
    f.board->eliminateOneDot();
    f.down({0, 0});
    // The second call disarms while the finger is still down. The touch then belongs to nothing
    // and may not turn into a chain either.
    f.board->eliminateOneDot();
    f.moveTo({0, 1});
    f.moveTo({0, 2});
    f.up({0, 2});
    EXPECT_TRUE(f.journal.events.empty());
    EXPECT_TRUE(isIdle(f));
}

TEST(GameAreaLayerTouchFaults, ADragUnderWayWhenTheRoundEndsIsStillScored) {
    BoardFixture f(kPlayground);
    f.down({0, 0});
    f.moveTo({0, 1});
    // Pausing blocks chains that have not begun yet; the one under way can still grow by a dot and
    // be scored.
    f.board->setIsPauseTheGame(true);
    f.moveTo({0, 2});
    f.up({0, 2});
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:3"}));
    f.drag({{2, 0}, {2, 1}});
    EXPECT_EQ(f.journal.events.size(), 2u) << "no new chain after the end";
}

TEST(GameAreaLayerTouchFaults, AChainThatEndsTheRoundFromItsMoveStillScoresInFull) {
    BoardFixture f(kPlayground);
    // The move event comes before the score, so the round ends in the middle of the removal.
    f.journal.onMove = [&f] { f.board->setIsPauseTheGame(true); };
    // Returning to the first dot closes a loop of four: 6 points plus the bonus of 10.
    f.drag({{2, 0}, {2, 1}, {3, 1}, {3, 0}, {2, 0}});
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:16"}));
    EXPECT_EQ(f.labelChildren(), 1);
    EXPECT_TRUE(isIdle(f));
    f.settle();
    EXPECT_EQ(f.liveDotChildren(), 36);
}

TEST(GameAreaLayerTouchFaults, AMoveListenerThatReshufflesCannotSpoilTheScore) {
    BoardFixture f(kPlayground);
    // Replaces all dots between the move and the score events. The 6 points still belong to the
    // four dots of the chain, so the score must not depend on dots looked up after the callback.
    f.journal.onMove = [&f] { f.board->refreshDots(); };
    f.drag({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "cost:3", "score:6"}));
    f.settle();
    EXPECT_EQ(f.liveDotChildren(), 36);
    EXPECT_EQ(f.board->getChildrenCount(), 36u);
}

TEST(GameAreaLayerTouchFaults, VibratesOncePerRemovalOnlyWhenThePlayerWantsIt) {
    for (bool wanted : {true, false}) {
        BoardFixture f(kPlayground);
        // Saved after the board exists, so the board has to pick up the setting later than its
        // construction.
        AudioConfigUtil preferences;
        preferences.saveVibrationStatus(wanted);
        f.drag({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
        // One vibration for the whole chain, not one for each column that loses a dot.
        EXPECT_EQ(f.vibrations, wanted ? 1 : 0) << "a chain over four columns";
        f.settle();
        f.board->eliminateOneDot();
        f.tap({3, 3});
        EXPECT_EQ(f.vibrations, wanted ? 2 : 0) << "the single-dot tool";
        f.settle();
        f.board->eliminateOneColorDot();
        f.tap({5, 0});
        EXPECT_EQ(f.vibrations, wanted ? 3 : 0) << "the colour tool";
        f.board->refreshDots();
        // With no tool armed, a tap on a single dot removes nothing, so the count stays at the
        // three removals so far.
        f.tap({0, 0});
        EXPECT_EQ(f.vibrations, wanted ? 3 : 0) << "a reshuffle and a single dot do not";
    }
}

TEST(GameAreaLayerTouchFaults, ThePulseKeepsATouchedDotRoundOnATallScreen) {
    BoardFixture f(kPlayground, 1, {1080, 1920});
    GameDotSprite* dot = f.dotAt(2, 2);
    const float restX = dot->getScaleX();
    const engine::Rect restBox = dot->touchBoundingBox();
    // The screen stretches x by 1080 / 640 = 1.6875 and y by 1920 / 960 = 2. A dot at rest is
    // widened by 2 / 1.6875, about 1.185, to look round.
    EXPECT_FLOAT_EQ(restX, 2.0f / 1.6875f);
    f.down({2, 2});
    f.harness.advance(0.25f);
    // The ratio of the two scales stays at its resting value only if the pulse multiplies both
    // axes by the same factor.
    EXPECT_NEAR(dot->getScaleX() / dot->getScaleY(), restX, 1e-3) << "round at its largest";
    // After 0.55 s in all the pulse is over, and scale and touch box must be back exactly, or
    // repeated touches would slowly change the dot.
    f.harness.advance(0.3f);
    EXPECT_FLOAT_EQ(dot->getScaleX(), restX);
    EXPECT_FLOAT_EQ(dot->getScaleY(), 1);
    EXPECT_EQ(dot->touchBoundingBox(), restBox);
    f.up({2, 2});
}

} // namespace
