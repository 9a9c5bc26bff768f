// A database that takes no writes (the game's connection made read-only by SQLite, or the file
// held by another writer) loses nothing: no purchase without its balance on disk, and an award
// stays with the host until the balance that holds it is.
#include "Classes/economy/BuyDotLayer.h"

#include "Classes/services/DBUtil.h"
#include "tests/game/economy/EconomyStage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

using namespace economy_testing;

namespace {

constexpr float kOnePoll = 3.1f;

// Stops writes until it goes.
using WriteStop = std::function<std::function<void()>(const EconomyStage&)>;

struct Way {
    const char* name;
    WriteStop stop;
};

const Way kWays[] = {
    {"the game's connection read-only (query_only)",
     [](const EconomyStage&) {
         EXPECT_EQ(sqlite3_exec(DBUtil::pDB, "PRAGMA query_only=1", nullptr, nullptr, nullptr),
                   SQLITE_OK);
         return std::function<void()>(
             [] { sqlite3_exec(DBUtil::pDB, "PRAGMA query_only=0", nullptr, nullptr, nullptr); });
     }},
    {"the file held by another writer (a reserved lock)",
     [](const EconomyStage& stage) {
         sqlite3* other = nullptr;
         EXPECT_EQ(sqlite3_open(stage.databasePath().c_str(), &other), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
         return std::function<void()>([other] {
             sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(other);
         });
     }},
};

TEST(BuyDotLayerReadOnly, APurchaseWhoseBalanceIsNotWrittenIsNoPurchase) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        EconomyStage stage;
        stage.setStoredBalance(600);
        const int countBefore = stage.storedCount(1);
        stage.open(1);
        std::function<void()> allow = way.stop(stage);

        stage.harness.tap(kBuyButton);

        EXPECT_TRUE(stage.playScreen->reports.empty()) << "no prop credited";
        EXPECT_EQ(stage.balanceText(), balanceLine(600));
        // The purchase's transaction takes the write lock first: neither way lets it begin.
        EXPECT_TRUE(stage.log.contains(
            "[buyButtonClickedCallback] the purchase cannot begin; nothing was bought"));
        allow();
        EXPECT_EQ(stage.storedBalance(), 600);
        EXPECT_EQ(stage.storedCount(1), countBefore);
        EXPECT_EQ(stage.dialog(), nullptr);

        // The panel's own balance went back too: the next purchase takes 500 of 600.
        stage.harness.tap(kBuyButton);
        EXPECT_EQ(stage.playScreen->reports, std::vector<int>{1});
        EXPECT_EQ(stage.storedBalance(), 100);
        EXPECT_EQ(stage.storedCount(1), countBefore + 5);
    }
}

TEST(BuyDotLayerReadOnly, AnAwardStaysWithTheHostUntilItsBalanceIsWritten) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        EconomyStage stage;
        stage.open(1);
        std::function<void()> allow = way.stop(stage);
        stage.harness.hostMethods().setAwardDots(300);

        stage.harness.advance(2 * kOnePoll);

        EXPECT_EQ(stage.balanceText(), balanceLine(1000));
        EXPECT_EQ(stage.harness.hostMethods().count("resetAwardDots"), 0);
        EXPECT_TRUE(stage.log.contains("the awarded dots wait for the next poll"));
        allow();
        EXPECT_EQ(stage.storedBalance(), 1000);

        stage.harness.advance(kOnePoll);
        EXPECT_EQ(stage.balanceText(), balanceLine(1300));
        EXPECT_EQ(stage.storedBalance(), 1300);
        EXPECT_EQ(stage.harness.hostMethods().count("resetAwardDots"), 1);
        stage.harness.advance(2 * kOnePoll);
        EXPECT_EQ(stage.storedBalance(), 1300);
    }
}

} // namespace
