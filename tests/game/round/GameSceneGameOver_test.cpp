// The play screen's end of a round: the dots credited before the end panel reads them, the panel
// shielding the screen beneath, play again on the same screen, back to the first screen, and the
// database open for every write of the screen and closed once when it leaves.
#include "Classes/kit/KdTiledButton.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameOverLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Scene.h"
#include "tests/game/round/GameOverFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace round_testing;

namespace {

constexpr int kChainDots = 4;
constexpr float kFadeAndMore = 1.0f;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameSceneGameOver, TheRoundsPointsAreCreditedBeforeThePanelReadsTheBalance) {
    for (int mode : {GameMode::kClassic, GameMode::kArcade}) {
        SCOPED_TRACE(mode);
        GameOverFixture f(mode);
        f.setDotCountOnDisk(500);
        f.endRound(kChainDots);
        // In the arcade round the last chain's points are in too.
        const int score = GameOverFixture::plannedScore(mode, kChainDots);
        ASSERT_EQ(f.game->getScore(), score);
        EXPECT_EQ(f.dotCountOnDisk(), 500 + score);
        EXPECT_EQ(f.panelText({320, 786}), "You  have  " + std::to_string(500 + score) + "  dots");
        EXPECT_EQ(f.effectCount("ic_gameover"), 1);
    }
}

// Another writer holding the file as the clock runs out: the balance cannot be read, so the
// round's dots are not added to a balance of 0 and written over the stored one, and the panel
// does not tell the player they have 0 dots.
TEST(GameSceneGameOver, ABalanceLockedAwayAsTheRoundEndsIsKeptAndNotShownAsZero) {
    GameOverFixture f(GameMode::kClassic);
    f.setDotCountOnDisk(500);
    f.chain({{0, 0}, {0, 1}, {0, 2}});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DBUtil::sqliteFullPath.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    f.harness.advance(61.0f);
    ASSERT_NE(f.panel(), nullptr);
    EXPECT_EQ(f.panelText({320, 786}), "You  have  ?  dots");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(f.dotCountOnDisk(), 500);
}

// Another copy of the game reading the file past the wait as the round ends: the round's dots
// and its score row reach the file together or not at all, so neither does, and that is logged;
// the dots tried again on their own meet the same reader.
TEST(GameSceneGameOver, TheRoundsDotsAndItsScoreRowAreKeptTogether) {
    GameOverFixture f(GameMode::kClassic);
    testing_support::LogCapture log;
    f.setDotCountOnDisk(500);
    f.fillTable("best_score", std::vector<int>(10, 0));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DBUtil::sqliteFullPath.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "BEGIN; select count(*) from best_score", nullptr, nullptr, nullptr),
        SQLITE_OK);
    f.endRound(kChainDots);
    ASSERT_NE(f.panel(), nullptr);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(log.contains("[commitTransaction] nothing of the transaction is kept"));
    EXPECT_EQ(f.dotCountOnDisk(), 500);
    EXPECT_EQ(f.rowsOf("best_score").size(), 10u);
}

// A score row the file will not take leaves the round unrecorded, and only that: the dots the
// panel shows are on the disk.
TEST(GameSceneGameOver, AScoreRowTheFileWillNotTakeKeepsTheRoundsDots) {
    GameOverFixture f(GameMode::kClassic);
    testing_support::LogCapture log;
    f.setDotCountOnDisk(500);
    ASSERT_TRUE(testing_support::SqliteFile(DBUtil::sqliteFullPath).exec("drop table best_score"));
    f.endRound(kChainDots);
    ASSERT_NE(f.panel(), nullptr);
    const int score = GameOverFixture::plannedScore(GameMode::kClassic, kChainDots);
    EXPECT_TRUE(log.contains("no such table: best_score"));
    EXPECT_EQ(f.dotCountOnDisk(), 500 + score);
    EXPECT_EQ(f.panelText({320, 786}), "You  have  " + std::to_string(500 + score) + "  dots");
}

TEST(GameSceneGameOver, ABalanceAtTheLargestStaysThereInsteadOfTurningNegative) {
    GameOverFixture f(GameMode::kClassic);
    f.setDotCountOnDisk(INT_MAX - 1);
    f.endRound(kChainDots);
    ASSERT_NE(f.panel(), nullptr);
    EXPECT_EQ(f.dotCountOnDisk(), INT_MAX);
}

// A dot_info without its row holds no balance: the round's end credits nothing, the panel does
// not tell the player they have 0 dots, and the file is left byte for byte as it was.
TEST(GameSceneGameOver, ADotInfoWithoutItsRowIsCreditedNothingAndLeftAsItWas) {
    GameOverFixture f(GameMode::kClassic);
    f.fillTable(GameOverFixture::tableOf(GameMode::kClassic), std::vector<int>(10, 5000));
    ASSERT_TRUE(testing_support::SqliteFile(DBUtil::sqliteFullPath).exec("delete from dot_info"));
    const std::string before = bytesOf(DBUtil::sqliteFullPath);
    f.endRound(kChainDots);
    ASSERT_NE(f.panel(), nullptr);
    EXPECT_EQ(f.panelText({320, 786}), "You  have  ?  dots");
    EXPECT_TRUE(bytesOf(DBUtil::sqliteFullPath) == before) << "the file was changed";
}

TEST(GameSceneGameOver, NothingOfThePlayScreenBeneathThePanelReacts) {
    GameOverFixture f(GameMode::kClassic);
    f.endRound(kChainDots);
    ASSERT_NE(f.panel(), nullptr);
    const int score = f.game->getScore();
    const float resumeX = f.pauseButton(GameScene::kResumeButtonTag)->getPosition().x;
    const int clicks = f.effectCount("ic_button");

    f.tap(f.timeButton());
    f.tap(f.scoreButton());
    f.chain({{2, 2}, {2, 3}, {2, 4}});
    f.harness.advance(0.6f);
    EXPECT_EQ(f.effectCount("ic_button"), clicks) << "a button beneath the panel heard a tap";
    EXPECT_EQ(f.pauseButton(GameScene::kResumeButtonTag)->getPosition().x, resumeX);
    EXPECT_EQ(f.game->getScore(), score);
    EXPECT_NE(f.panel(), nullptr);
}

TEST(GameSceneGameOver, AChainHeldAsTheClockRunsOutScoresNothing) {
    GameOverFixture f(GameMode::kClassic);
    f.setDotCountOnDisk(500);
    f.harness.advance(59.5f);
    f.harness.touchDown(0, board_testing::BoardFixture::centre(0, 0));
    f.harness.frame();
    f.harness.touchMove(0, board_testing::BoardFixture::centre(0, 1));
    f.harness.frame();
    f.harness.touchMove(0, board_testing::BoardFixture::centre(0, 2));
    f.harness.advance(1.0f);
    ASSERT_NE(f.panel(), nullptr);
    f.harness.touchUp(0, board_testing::BoardFixture::centre(0, 2));
    f.harness.advance(1.0f);
    EXPECT_EQ(f.game->getScore(), 0);
    EXPECT_EQ(f.scoreText(), "0");
    EXPECT_EQ(f.dotCountOnDisk(), 500);
}

TEST(GameSceneGameOver, NothingOfTheRoundStaysScheduledOnceItIsOver) {
    // A pending dismissal of a tip, like the clock, would otherwise reach into the next round.
    for (int mode : {GameMode::kClassic, GameMode::kArcade}) {
        SCOPED_TRACE(mode);
        GameOverFixture f(mode);
        f.endRound(kChainDots);
        ASSERT_NE(f.panel(), nullptr);
        EXPECT_EQ(engine::Director::instance().getScheduler().timerCount(), 0u);
    }
}

TEST(GameSceneGameOver, PlayAgainStartsANewRoundOnTheSameScreen) {
    const struct {
        int mode;
        const char* remaining;
        const char* afterAWhile;
    } cases[] = {{GameMode::kClassic, "60", "59"}, {GameMode::kArcade, "30", "30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        GameOverFixture f(c.mode);
        f.endRound(kChainDots);
        const int clicks = f.effectCount("ic_button");
        f.tap(f.playAgainButton());
        f.harness.frame();
        EXPECT_EQ(f.panel(), nullptr);
        EXPECT_EQ(f.effectCount("ic_button"), clicks + 1);
        EXPECT_EQ(f.harness.hostMethods().count("dismissAds"), 1);
        EXPECT_FALSE(f.game->getIsPaused());
        EXPECT_EQ(f.timeText(), c.remaining);
        EXPECT_EQ(f.scoreText(), "0");
        f.harness.advance(1.2f);
        EXPECT_EQ(f.timeText(), c.afterAWhile);
        f.chain({{1, 0}, {1, 1}});
        EXPECT_GT(f.game->getScore(), 0) << "the new board takes chains";
    }
}

TEST(GameSceneGameOver, TheDatabaseStaysOpenAfterPlayAgainAndClosesOnceWhenTheScreenLeaves) {
    GameOverFixture f(GameMode::kClassic);
    engine::RefPtr<GameScene> game(f.game);
    // One open of the test's own: a close too many by the screen would end it.
    DBUtil::openSqlite();
    f.setDotCountOnDisk(500);
    f.fillTable("best_score", {});
    f.endRound(kChainDots);
    f.tap(f.playAgainButton());
    f.harness.frame();
    const int first = GameOverFixture::plannedScore(GameMode::kClassic, kChainDots);
    f.endRound(2);
    const int second = GameOverFixture::plannedScore(GameMode::kClassic, 2);
    EXPECT_EQ(f.dotCountOnDisk(), 500 + first + second) << "a write of the second round was lost";
    EXPECT_EQ(f.rowsOf("best_score").size(), 2u) << "a score of the second round was lost";

    engine::Director::instance().replaceScene(engine::Scene::create());
    f.harness.frame();
    EXPECT_FALSE(game->isRunning());
    EXPECT_NE(DBUtil::pDB, nullptr) << "the connection was closed once too often";
    DBUtil::closeDB();
    EXPECT_EQ(DBUtil::pDB, nullptr) << "the play screen left the connection open";
}

TEST(GameSceneGameOver, BackFadesToTheHomeMenuAndThePlayScreenLeaves) {
    GameOverFixture f(GameMode::kClassic);
    engine::RefPtr<GameScene> game(f.game);
    f.endRound(kChainDots);
    const int clicks = f.effectCount("ic_button");
    f.tap(f.backButton());
    f.harness.frame();
    EXPECT_EQ(f.effectCount("ic_button"), clicks + 1);
    auto* fade = dynamic_cast<engine::TransitionFade*>(f.harness.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_NE(f.harness.find<HomeLayer>(fade->getInScene()), nullptr);
    // The play screen leaves with its panel; the home menu is all that is left.
    DBUtil::openSqlite();
    f.harness.advance(kFadeAndMore);
    EXPECT_FALSE(game->isRunning());
    EXPECT_EQ(f.harness.find<GameScene>(), nullptr);
    EXPECT_NE(f.harness.find<HomeLayer>(), nullptr);
    // The test's open is left: the old screen closed its own only.
    DBUtil::closeDB();
    EXPECT_EQ(DBUtil::pDB, nullptr);
}

} // namespace
