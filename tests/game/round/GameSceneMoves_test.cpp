// The arcade round's move counter: one move per removed chain, none for a prop's removal or a
// reshuffle, and the end on the 30th chain with that chain's points counted.
#include "Classes/board/BoardTables.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/round/GameScene.h"
#include "tests/game/round/RoundFixture.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

// A board of one colour that stays so: every new dot has that colour too.
struct OneColorRound : RoundFixture {
    OneColorRound() : RoundFixture(GameMode::kArcade, kOneColor) {
        scriptedColors.nextColors.assign(2000, 0);
    }
};

TEST(GameSceneMoves, TheRoundEndsOnThe30thChainWithThatChainsPointsCredited) {
    OneColorRound f;
    for (int move = 1; move < 30; ++move)
        f.chain({{0, 0}, {0, 1}});
    EXPECT_EQ(f.timeText(), "1");
    EXPECT_FALSE(f.game->getIsPaused());
    EXPECT_EQ(f.effectCount("ic_gameover"), 0);
    const int before = f.game->getScore();

    // Three dots, so the last chain's points differ from a chain of two.
    const int last = BoardTables::pointsForDots(3);
    f.chain({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(f.timeText(), "0");
    EXPECT_TRUE(f.game->getIsPaused());
    EXPECT_EQ(f.effectCount("ic_gameover"), 1);
    EXPECT_EQ(f.game->getScore(), before + last);
    EXPECT_EQ(f.scoreText(), std::to_string(before + last));
    EXPECT_EQ(f.dotCountOnDisk(), 1000 + before + last)
        << "the last chain's points were not credited";

    f.chain({{0, 0}, {0, 1}});
    EXPECT_EQ(f.game->getScore(), before + last) << "the board takes no chain after the end";
    EXPECT_EQ(f.effectCount("ic_gameover"), 1);
}

TEST(GameSceneMoves, PropRemovalsAndReshufflesAreNoMoves) {
    OneColorRound f;
    GameAreaLayer* board = f.game->getGameArea();
    board->refreshDots();
    board->refreshDotsToTwoSameColor();
    f.harness.advance(1.5f);
    board->eliminateOneDot();
    f.harness.tap(board_testing::BoardFixture::centre(2, 2));
    f.harness.advance(1.0f);
    board->eliminateOneColorDot();
    f.harness.tap(board_testing::BoardFixture::centre(2, 2));
    f.harness.advance(1.0f);
    EXPECT_GT(f.game->getScore(), 0) << "the props did remove dots";
    EXPECT_EQ(f.timeText(), "30");

    f.chain({{0, 0}, {0, 1}});
    EXPECT_EQ(f.timeText(), "29");
}

TEST(GameSceneMoves, InClassicModeChainsAreNoMoves) {
    RoundFixture f(GameMode::kClassic, kOneColor);
    f.drag({{0, 0}, {0, 1}});
    EXPECT_EQ(f.game->getRemaining(), 60);
    EXPECT_EQ(f.timeText(), "60");
}

} // namespace
