// The classic round's clock: one second a tick, the last six aloud, lost while paused, and the
// round's end at 0.
#include "Classes/board/GameAreaLayer.h"
#include "Classes/round/GameScene.h"
#include "tests/game/round/RoundFixture.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

// The checks fall half a second between ticks, so none depends on which side of a tick it lands.
TEST(GameSceneClock, ARoundLeftAloneEndsAtZeroWithSixTicksAloud) {
    RoundFixture f(GameMode::kClassic);
    f.harness.advance(1.0f);
    EXPECT_EQ(f.timeText(), "59");
    // 54.5 s have passed, which is 54 ticks: 60 - 54 = 6, and the 6 itself is silent.
    f.harness.advance(53.5f);
    EXPECT_EQ(f.timeText(), "6");
    EXPECT_EQ(f.effectCount("ic_time_tick"), 0);
    // Five more ticks sound at 5, 4, 3, 2 and 1. The sixth comes with the 0 that ends the round.
    f.harness.advance(5.0f);
    EXPECT_EQ(f.timeText(), "1");
    EXPECT_EQ(f.effectCount("ic_time_tick"), 5);
    EXPECT_FALSE(f.game->getIsPaused());

    f.harness.advance(1.0f);
    EXPECT_EQ(f.timeText(), "0");
    EXPECT_EQ(f.effectCount("ic_time_tick"), 6);
    EXPECT_EQ(f.effectCount("ic_gameover"), 1);
    EXPECT_TRUE(f.game->getIsPaused());
    EXPECT_TRUE(f.game->getGameArea()->getIsPauseTheGame()) << "the board takes no more chains";
    EXPECT_EQ(f.dotCountOnDisk(), 1000) << "a round of no points credits nothing";

    f.harness.advance(3.0f);
    EXPECT_EQ(f.timeText(), "0") << "the clock stopped with the round";
    EXPECT_EQ(f.effectCount("ic_time_tick"), 6);
    EXPECT_EQ(f.effectCount("ic_gameover"), 1);
}

TEST(GameSceneClock, TheRoundsPointsAreCreditedAsDotsWhenTheClockRunsOut) {
    RoundFixture f(GameMode::kClassic, kOneColor);
    f.chain({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    const int score = f.game->getScore();
    ASSERT_GT(score, 0);
    // The chain has already used some of the round, so 60 s more are enough to reach 0.
    f.harness.advance(60.0f);
    EXPECT_TRUE(f.game->getIsPaused());
    EXPECT_EQ(f.dotCountOnDisk(), 1000 + score);
}

// Paused time is not caught up afterwards: 3.5 s leave 57, ten paused seconds change nothing, and
// one second after resuming gives 56.
TEST(GameSceneClock, SecondsSpentPausedAreLostAndTheClockGoesOnFromWhereItStood) {
    RoundFixture f(GameMode::kClassic);
    f.harness.advance(3.5f);
    EXPECT_EQ(f.timeText(), "57");
    f.pause();
    f.harness.advance(10.0f);
    EXPECT_EQ(f.timeText(), "57");
    f.choose(GameScene::kResumeButtonTag);
    EXPECT_EQ(f.timeText(), "57");
    EXPECT_FALSE(f.game->getIsPaused());
    f.harness.advance(1.0f);
    EXPECT_EQ(f.timeText(), "56");
}

} // namespace
