// The power lost at points spread over every write and sync of a scripted classic round, played
// in-process on the headless stage over the file layer that cuts the power: the single-dot tool
// spent three times, the purchase panel collecting the day's dots and selling a pack, chains, the
// clock running out into the end panel, which credits the round's dots and records its score.
// After each cut the file is whole and holds what the game had written up to the gesture under
// way, with or without that gesture's own write: never dots paid without their props, never the
// round's dots without its score row.
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "tests/game/round/PropProbes.h"
#include "tests/game/services/PowerCutVfs.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace round_testing;
using services_test::PowerCutVfs;

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Gesture = std::function<void(RoundFixture&)>;

constexpr int kAwardedDots = 100;

// dot_info and the classic table as the file holds them.
std::string savedState() {
    const testing_support::SqliteFile file(DBUtil::sqliteFullPath);
    std::string state = testing::PrintToString(file.query("select * from dot_info"));
    state += testing::PrintToString(file.query("select * from best_score order by rowid"));
    return state;
}

void tapCell(RoundFixture& f, int row, int column) {
    f.harness.tap(board_testing::BoardFixture::centre(row, column));
    f.harness.advance(1.0f);
}

// The scripted round, one gesture after another; each makes at most one commit.
std::vector<Gesture> gestures() {
    std::vector<Gesture> script;
    for (int use = 0; use < 3; ++use) {
        script.push_back([](RoundFixture& f) {
            tapProp(f, kEliminateOneDotSpot);
            f.harness.frame();
        });
        script.push_back([use](RoundFixture& f) { tapCell(f, 2, use); });
    }
    // None left: the button opens the panel, which collects the day's dots.
    script.push_back([](RoundFixture& f) {
        tapProp(f, kEliminateOneDotSpot);
        f.harness.frame();
    });
    script.push_back([](RoundFixture& f) { tapBuy(f); });
    script.push_back([](RoundFixture& f) {
        tapDone(f);
        f.harness.advance(0.5f);
    });
    // Rows of six: enough points for the round to enter the top ten.
    for (int row = 0; row < 4; ++row)
        script.push_back([row](RoundFixture& f) {
            f.chain({{row, 0}, {row, 1}, {row, 2}, {row, 3}, {row, 4}, {row, 5}});
        });
    script.push_back([](RoundFixture& f) { f.harness.advance(float(f.game->getRemaining()) + 1); });
    return script;
}

// A classic round on one colour, the day's dots waiting at the host.
void startRound(RoundFixture& f) {
    f.scriptedColors.nextColors.assign(5000, 0);
    f.harness.hostMethods().setAwardDots(kAwardedDots);
}

} // namespace

TEST(GameScenePowerCut, EveryCutLeavesAWholeFileWithWhatTheGameHadWritten) {
    const std::vector<Gesture> script = gestures();
    // The file after each gesture of a run with the power on; [0] before the first.
    std::vector<std::string> saved;
    // The layer's writes, syncs and truncations from the round's opening to its end.
    long total = 0;
    {
        PowerCutVfs vfs;
        RoundFixture f(GameMode::kClassic, kOneColor);
        startRound(f);
        const long opened = vfs.operations();
        saved.push_back(savedState());
        for (const Gesture& gesture : script) {
            gesture(f);
            saved.push_back(savedState());
        }
        total = vfs.operations() - opened;
        ASSERT_EQ(f.timeText(), "0") << "the round has ended";
        ASSERT_NE(saved.back().find("\"Player\""), std::string::npos) << "its score recorded";
    }
    ASSERT_GT(total, 1);
    const long cuts = std::min(total, 120L);
    for (long cut = 0; cut < cuts; ++cut) {
        const long lostAt = 1 + cut * (total - 1) / (cuts - 1);
        SCOPED_TRACE("power lost at operation " + std::to_string(lostAt) + " of " +
                     std::to_string(total));
        PowerCutVfs vfs;
        RoundFixture f(GameMode::kClassic, kOneColor);
        startRound(f);
        vfs.losePowerAfter(vfs.operations() + lostAt);
        const long opened = vfs.operations();
        std::size_t underWay = 0;
        while (underWay < script.size() && vfs.operations() - opened < lostAt)
            script[underWay++](f);
        while (DBUtil::pDB)
            DBUtil::closeDB();
        vfs.cut();
        ASSERT_EQ(
            testing_support::SqliteFile(DBUtil::sqliteFullPath).query("PRAGMA integrity_check"),
            (Rows{{"ok"}}));
        const std::string found = savedState();
        // The gesture under way when the power went may have kept its write or not.
        const std::string& before = saved[underWay == 0 ? 0 : underWay - 1];
        EXPECT_TRUE(found == before || found == saved[underWay])
            << "after gesture " << underWay << ": " << found << "\nexpected " << before << "\nor "
            << saved[underWay];
    }
}
