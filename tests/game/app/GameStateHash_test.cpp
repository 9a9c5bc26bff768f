// The state a run ends in: the round's board read cell by cell from the bottom left, its score
// and moves, and the database's rows, with what cannot be read told apart from a stored 0.
#include "Classes/app/GameStateHash.h"

#include "Classes/services/DBUtil.h"
#include "tests/game/round/RoundFixture.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

TEST(GameStateHash, TellsTheRoundsBoardScoreAndMovesAndTheDatabasesRows) {
    RoundFixture f(GameMode::kArcade);
    const std::string start = gameStateText();
    const std::uint64_t startHash = gameStateHash();
    // kPlayground, bottom row first, each row from the left.
    EXPECT_EQ(start.rfind("mode 1 left 30 score 0 board "
                          "000013000043221434221343434343343434; balance 1000 props 2 3 3 2 1 3 "
                          "classic 200:Ruby,180:Amber,",
                          0),
              0u)
        << start;
    EXPECT_NE(start.find(" arcade 150:Ruby,135:Amber,"), std::string::npos) << start;

    f.chain({{0, 0}, {0, 1}});
    EXPECT_EQ(gameStateText().rfind("mode 1 left 29 score 2 board ", 0), 0u) << gameStateText();
    EXPECT_NE(gameStateHash(), startHash);
}

TEST(GameStateHash, ABalanceThatCannotBeReadIsNotTakenForAStoredValue) {
    RoundFixture f(GameMode::kClassic);
    const std::uint64_t before = gameStateHash();
    ASSERT_TRUE(testing_support::SqliteFile(DBUtil::sqliteFullPath).exec("drop table dot_info"));
    EXPECT_NE(gameStateText().find("balance ? props ? ? ? ? ? ?"), std::string::npos)
        << gameStateText();
    EXPECT_NE(gameStateHash(), before);
}

} // namespace
