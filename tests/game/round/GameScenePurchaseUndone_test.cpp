// A purchase the file does not keep, bought from the round: the dots paid and the props credited
// go back together, in the file, on the panel and on the play screen, and nothing of the pack can
// be used. The file takes the next purchase once it can.
#include "Classes/board/BoardStatus.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "tests/game/round/PropProbes.h"
#include "tests/game/services/PowerCutVfs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OtherConnection.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace round_testing;
using services_test::PowerCutVfs;

namespace {

const PropSpot& kTools = kEliminateOneDotSpot;

bool shows(const RoundFixture& f, const std::string& text) {
    const std::vector<std::string> texts = f.harness.visibleLabelTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A round whose player has 600 dots and no single-dot tools, with the purchase panel for them
// open (the prop's button pressed with none left).
void openPanelWithoutTools(RoundFixture& f) {
    // Written in the game's own journal, so that a power cut later keeps it.
    reopen(f, GameMode::kClassic,
           "PRAGMA journal_mode=TRUNCATE; update dot_info set dot_count=600, "
           "eliminate_one_dot_prop=0");
    tapProp(f, kTools);
    f.harness.frame();
    ASSERT_NE(purchasePanel(f), nullptr);
}

// What the player sees and what the file holds after a purchase that was not kept.
void expectNothingBought(RoundFixture& f) {
    EXPECT_TRUE(shows(f, "You have - 600 dots"));
    EXPECT_EQ(propLabelText(f, kTools), "0");
    EXPECT_EQ(storedCount("dot_count"), 600);
    EXPECT_EQ(storedCount(kTools.column), 0);
}

// The round holds no tool of the pack either: after done, the tool's button opens the panel
// again instead of arming the tool.
void expectNoToolToUse(RoundFixture& f) {
    tapDone(f);
    f.harness.advance(0.5f);
    ASSERT_EQ(purchasePanel(f), nullptr);
    tapProp(f, kTools);
    f.harness.frame();
    EXPECT_NE(purchasePanel(f), nullptr);
    EXPECT_EQ(f.game->getGameArea()->getStatus(), BoardStatus::kNormalPlay);
}

TEST(GameScenePurchaseUndone, APurchaseTheFileDoesNotKeepBuysNothingAnywhere) {
    const struct {
        const char* name;
        // Stops the purchase from being kept; what it answers takes that away again.
        std::function<std::function<void()>(PowerCutVfs&)> stop;
        const char* logged;
    } cases[] = {
        {"another copy reading past the wait: the commit fails",
         [](PowerCutVfs&) {
             auto reader = std::make_shared<testing_support::OtherConnection>(
                 DBUtil::sqliteFullPath, "BEGIN; select dot_count from dot_info");
             return std::function<void()>([reader]() mutable { reader.reset(); });
         },
         "[buyButtonClickedCallback] the purchase cannot be kept; nothing was bought"},
        {"another copy writing: the begin fails",
         [](PowerCutVfs&) {
             auto writer = std::make_shared<testing_support::OtherConnection>(
                 DBUtil::sqliteFullPath, "BEGIN IMMEDIATE");
             return std::function<void()>([writer]() mutable { writer.reset(); });
         },
         "[buyButtonClickedCallback] the purchase cannot begin; nothing was bought"},
        {"a full disk: the balance is not written",
         [](PowerCutVfs& vfs) {
             vfs.setFreeSpace(0);
             return std::function<void()>([&vfs] { vfs.setFreeSpace(-1); });
         },
         "[buyButtonClickedCallback] the balance cannot be written; nothing was bought"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PowerCutVfs vfs;
        RoundFixture f(GameMode::kClassic);
        testing_support::LogCapture log;
        openPanelWithoutTools(f);
        std::function<void()> allow = c.stop(vfs);

        tapBuy(f);
        EXPECT_TRUE(log.contains(c.logged)) << testing::PrintToString(log.lines());
        allow();
        expectNothingBought(f);
        expectNoToolToUse(f);

        tapBuy(f);
        EXPECT_EQ(propLabelText(f, kTools), "5");
        EXPECT_TRUE(shows(f, "You have - 100 dots"));
        EXPECT_EQ(storedCount("dot_count"), 100);
        EXPECT_EQ(storedCount(kTools.column), 5);
    }
}

// The power lost at each write and sync of a purchase: the player sees nothing bought, and after
// the cut the file holds the balance and the tools of before, whole.
TEST(GameScenePurchaseUndone, APowerCutAnywhereInAPurchaseBuysNothing) {
    long purchaseOperations = 0;
    {
        PowerCutVfs vfs;
        RoundFixture f(GameMode::kClassic);
        openPanelWithoutTools(f);
        const long before = vfs.operations();
        tapBuy(f);
        purchaseOperations = vfs.operations() - before;
        ASSERT_EQ(storedCount(kTools.column), 5);
    }
    ASSERT_GT(purchaseOperations, 2);
    for (long lostAt = 1; lostAt <= purchaseOperations; ++lostAt) {
        SCOPED_TRACE("power lost at operation " + std::to_string(lostAt) + " of " +
                     std::to_string(purchaseOperations));
        PowerCutVfs vfs;
        RoundFixture f(GameMode::kClassic);
        openPanelWithoutTools(f);
        vfs.losePowerAfter(vfs.operations() + lostAt);

        tapBuy(f);
        EXPECT_TRUE(shows(f, "You have - 600 dots"));
        EXPECT_EQ(propLabelText(f, kTools), "0");
        while (DBUtil::pDB)
            DBUtil::closeDB();
        vfs.cut();
        EXPECT_TRUE(testing_support::SqliteFile(DBUtil::sqliteFullPath).isIntact());
        EXPECT_EQ(storedCount("dot_count"), 600);
        EXPECT_EQ(storedCount(kTools.column), 0);
    }
}

} // namespace
