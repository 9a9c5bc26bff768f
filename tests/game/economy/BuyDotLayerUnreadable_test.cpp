// A balance that cannot be read when the panel opens (the file held by another writer, or not a
// database at all) is not a balance of 0: the panel shows "?", sells nothing, collects no award,
// and never writes a balance below the stored one. Once the file can be read again, it goes on
// from the stored balance.
#include "Classes/economy/BuyDotLayer.h"

#include "tests/game/economy/EconomyStage.h"
#include "tests/support/GameHarness.h"
#include "tests/support/OtherConnection.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace economy_testing;

namespace {

constexpr float kOnePoll = 3.1f;
const char* const kUnknownBalance = "You have - ? dots";

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BuyDotLayerUnreadable, ABalanceLockedAwayOnEnteringIsReadOnceTheLockGoes) {
    EconomyStage stage;
    // Another process's writer in the middle of a commit: its exclusive lock keeps every reader
    // out.
    testing_support::OtherConnection lock(stage.databasePath(), "BEGIN EXCLUSIVE");
    stage.harness.hostMethods().setAwardDots(300);
    stage.open(1);

    EXPECT_EQ(stage.balanceText(), kUnknownBalance);
    EXPECT_TRUE(stage.log.contains("[read] the balance cannot be read"));
    stage.harness.tap(kBuyButton);
    stage.harness.advance(kOnePoll);
    EXPECT_TRUE(stage.playScreen->reports.empty()) << "nothing sold";
    EXPECT_EQ(stage.dialog(), nullptr) << "too few dots is not what the player has";
    EXPECT_EQ(stage.harness.hostMethods().count("resetAwardDots"), 0) << "the award waits";
    EXPECT_EQ(stage.balanceText(), kUnknownBalance);

    lock.release();
    EXPECT_EQ(stage.storedBalance(), 1000);
    stage.harness.advance(kOnePoll);
    EXPECT_EQ(stage.balanceText(), balanceLine(1300));
    EXPECT_EQ(stage.storedBalance(), 1300);
    EXPECT_EQ(stage.harness.hostMethods().count("resetAwardDots"), 1);

    stage.harness.tap(kBuyButton);
    EXPECT_EQ(stage.playScreen->reports, std::vector<int>{1});
    EXPECT_EQ(stage.storedBalance(), 800);
}

TEST(BuyDotLayerUnreadable, ABuyPressReadsALockedBalanceAgain) {
    EconomyStage stage;
    testing_support::OtherConnection lock(stage.databasePath(), "BEGIN EXCLUSIVE");
    stage.open(1);
    ASSERT_EQ(stage.balanceText(), kUnknownBalance);

    lock.release();
    stage.harness.tap(kBuyButton);
    EXPECT_EQ(stage.playScreen->reports, std::vector<int>{1});
    EXPECT_EQ(stage.balanceText(), balanceLine(500));
    EXPECT_EQ(stage.storedBalance(), 500);
}

TEST(BuyDotLayerUnreadable, AFileThatIsNotADatabaseIsLeftAsItIs) {
    EconomyStage stage;
    const std::string path = stage.databasePath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << std::string(4096, '\x5a') << "not a database";
    const std::string garbage = bytesOf(path);
    stage.harness.hostMethods().setAwardDots(300);
    stage.open(0);

    stage.harness.tap(kBuyButton);
    stage.harness.advance(2 * kOnePoll);
    EXPECT_EQ(stage.balanceText(), kUnknownBalance);
    EXPECT_TRUE(stage.playScreen->reports.empty());
    EXPECT_EQ(stage.dialog(), nullptr);
    EXPECT_EQ(stage.harness.hostMethods().count("resetAwardDots"), 0);
    EXPECT_TRUE(stage.log.contains("[buyButtonClickedCallback] the balance cannot be read"));
    EXPECT_EQ(bytesOf(path), garbage);
}

// A dot_info without its row holds no balance to show or to spend, and an award written to it
// would change nothing on disk: the award stays with the host and the file is left as it was.
TEST(BuyDotLayerUnreadable, ADotInfoWithoutItsRowSellsAndCollectsNothing) {
    EconomyStage stage;
    const std::string path = stage.databasePath();
    ASSERT_TRUE(testing_support::SqliteFile(path).exec("delete from dot_info"));
    const std::string before = bytesOf(path);
    stage.harness.hostMethods().setAwardDots(300);
    stage.open(1);

    EXPECT_EQ(stage.balanceText(), kUnknownBalance);
    stage.harness.tap(kBuyButton);
    stage.harness.advance(2 * kOnePoll);
    EXPECT_EQ(stage.balanceText(), kUnknownBalance);
    EXPECT_TRUE(stage.playScreen->reports.empty()) << "nothing sold";
    EXPECT_EQ(stage.dialog(), nullptr) << "too few dots is not what the player has";
    EXPECT_EQ(stage.harness.hostMethods().count("resetAwardDots"), 0) << "the award waits";
    EXPECT_TRUE(stage.log.contains("dot_info has no row"));
    EXPECT_TRUE(bytesOf(path) == before) << "the file was changed";
}

} // namespace
