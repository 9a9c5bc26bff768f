// The tip line: where it drops to, which tips go by themselves, and a tip never lost to an older
// one's dismissal nor carried into the next round.
#include "Classes/round/GameScene.h"
#include "engine/scene/Label.h"
#include "tests/game/round/PropProbes.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

TEST(GameSceneTips, TheTipDropsInAtTheTopAndGoesUpAndHidesAfterTwoSeconds) {
    RoundFixture f(GameMode::kClassic);
    const engine::Label* tip = f.game->getTopTipsLabel();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->getZOrder(), 8);
    EXPECT_FLOAT_EQ(tip->getPositionY(), 898);
    tapProp(f, kStopTimeSpot);
    f.harness.advance(1.0f);
    EXPECT_EQ(tipText(f), "Time added for 5 seconds!");
    EXPECT_FLOAT_EQ(tip->getPositionX(), 320);
    EXPECT_FLOAT_EQ(tip->getPositionY(), 816);
    f.harness.advance(1.5f);
    EXPECT_EQ(tipText(f), "");
    EXPECT_FLOAT_EQ(tip->getPositionY(), 898);
}

TEST(GameSceneTips, ANewTipOutlastsTheOlderTipsDismissal) {
    const struct {
        const char* when;
        // Seconds after the stop-time tip at which the selection tip is shown.
        float after;
    } cases[] = {{"while the old tip waits for its dismissal", 1.0f},
                 {"while the old tip is going up", 2.1f}};
    for (const auto& c : cases) {
        RoundFixture f(GameMode::kClassic);
        tapProp(f, kStopTimeSpot);
        f.harness.advance(c.after);
        tapProp(f, kEliminateOneDotSpot);
        f.harness.advance(4.0f);
        EXPECT_EQ(tipText(f), "Select a dot to shrink off the board.") << c.when;
        EXPECT_FLOAT_EQ(f.game->getTopTipsLabel()->getPositionY(), 816) << c.when;
    }
}

TEST(GameSceneTips, TheTipGoesWhenThePausePanelOpens) {
    RoundFixture f(GameMode::kClassic);
    tapProp(f, kEliminateOneColorSpot);
    f.harness.advance(1.0f);
    f.pause();
    EXPECT_EQ(tipText(f), "");
}

TEST(GameSceneTips, NoTipIsCarriedIntoTheNextRound) {
    // The round ends with a selection tip up; play again starts the next round without it.
    RoundFixture f(GameMode::kClassic);
    tapProp(f, kEliminateOneDotSpot);
    f.harness.advance(61.0f);
    ASSERT_TRUE(f.game->getIsPaused());
    f.game->restartGame();
    f.harness.advance(0.5f);
    EXPECT_EQ(tipText(f), "");
    EXPECT_FLOAT_EQ(f.game->getTopTipsLabel()->getPositionY(), 898);
}

} // namespace
