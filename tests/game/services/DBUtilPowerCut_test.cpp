#include "tests/game/services/DBUtilTestSupport.h"
#include "tests/game/services/ForkedChild.h"
#include "tests/game/services/PowerCutVfs.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>

using services_test::DatabaseTest;
using services_test::ForkedChild;
using services_test::PowerCutVfs;

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// What the game has written, as far as the writes returned done.
struct Written {
    int dots = 1000;
    int stopTimeProps = 3;
    std::set<int> scores;
};

// What a returned write of `step` changed.
void record(int step, Written& written) {
    if (step % 3 == 0)
        written.dots = 2000 + step;
    else if (step % 3 == 1)
        written.stopTimeProps = step;
    else
        written.scores.insert(5000 + step);
}

// One write of a round's kind: the dot balance, a prop count or a recorded score, in turn.
bool gameWrite(int step, Written& written) {
    char sql[96];
    switch (step % 3) {
    case 0:
        std::snprintf(sql, sizeof sql, "update dot_info set dot_count='%d'", 2000 + step);
        DBUtil::updateData(sql);
        break;
    case 1:
        std::snprintf(sql, sizeof sql, "update dot_info set stop_time_prop_count='%d'", step);
        DBUtil::updateData(sql);
        break;
    default:
        std::snprintf(sql, sizeof sql, "insert into best_score (best_score, player) values (%d, ?)",
                      5000 + step);
        DBUtil::insertData(sql, {"O'Cut " + std::to_string(step)});
    }
    if (DBUtil::result != 0)
        return false;
    record(step, written);
    return true;
}

// The file after the cut or the kill: whole, with every returned write; the one write under way
// may be there or not.
void expectEveryReturnedWrite(const testing_support::SqliteFile& file, const Written& written,
                              std::optional<int> underWay) {
    ASSERT_EQ(file.query("PRAGMA integrity_check"), (Rows{{"ok"}}));
    Written withIt = written;
    if (underWay)
        record(*underWay, withIt);
    const std::string dots = file.query("select dot_count from dot_info")[0][0];
    EXPECT_TRUE(dots == std::to_string(written.dots) || dots == std::to_string(withIt.dots))
        << dots;
    const std::string props = file.query("select stop_time_prop_count from dot_info")[0][0];
    EXPECT_TRUE(props == std::to_string(written.stopTimeProps) ||
                props == std::to_string(withIt.stopTimeProps))
        << props;
    std::set<int> scores;
    for (const auto& row : file.query("select best_score from best_score where best_score >= 5000"))
        scores.insert(std::stoi(row[0]));
    EXPECT_TRUE(scores == written.scores || scores == withIt.scores) << scores.size();
}

} // namespace

// The machine loses its power at 200 points of a run of the game's writes: the file opens
// whole afterwards, and every write that had returned is in it.
TEST_F(DatabaseTest, APowerCutLosesNoWriteThatReturned) {
    const int steps = 30;
    const std::string starter = services_test::readBytes(databasePath());
    long operations = 0;
    {
        PowerCutVfs vfs;
        DBUtil::openSqlite();
        Written written;
        for (int step = 0; step < steps; ++step)
            ASSERT_TRUE(gameWrite(step, written));
        DBUtil::closeDB();
        operations = vfs.operations();
    }
    const int cuts = 200;
    int checked = 0;
    for (int cut = 0; cut < cuts; ++cut) {
        const long lostAt = 1 + cut * (operations - 1) / (cuts - 1);
        SCOPED_TRACE("power lost at operation " + std::to_string(lostAt));
        fs::remove(databasePath() + "-journal");
        services_test::writeBytes(databasePath(), starter);
        Written written;
        std::optional<int> underWay;
        {
            PowerCutVfs vfs;
            vfs.losePowerAfter(lostAt);
            DBUtil::openSqlite();
            for (int step = 0; step < steps && !underWay; ++step)
                if (!gameWrite(step, written))
                    underWay = step;
            DBUtil::closeDB();
            vfs.cut();
        }
        expectEveryReturnedWrite(file(), written, underWay);
        checked += int(written.scores.size()) + 2;
    }
    EXPECT_GT(checked, cuts);
}

// The game is killed at random points while it writes: after the restart every write it had
// reported done is there.
TEST_F(DatabaseTest, AKilledGameLosesNoWriteThatReturned) {
    std::mt19937 random(20240611);
    const int kills = 20;
    int writesChecked = 0;
    const std::string starter = services_test::readBytes(databasePath());
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        fs::remove(databasePath() + "-journal");
        services_test::writeBytes(databasePath(), starter);
        ForkedChild game([](ForkedChild& child) -> int {
            DBUtil::openSqlite();
            Written written;
            for (int step = 0;; ++step)
                if (gameWrite(step, written))
                    child.send(step);
        });
        const int before = int(random() % 12);
        Written written;
        int last = -1;
        for (int i = 0; i < before; ++i) {
            const int reported = game.receive();
            ASSERT_GE(reported, 0) << "the game stopped writing";
            record(last = reported, written);
        }
        game.kill();
        ASSERT_EQ(game.wait(), 128 + SIGKILL);
        // Writes reported while the kill was on its way returned too.
        for (int reported; (reported = game.receive()) >= 0;)
            record(last = reported, written);
        expectEveryReturnedWrite(file(), written, last + 1);
        writesChecked += int(written.scores.size()) + 2;
    }
    EXPECT_GT(writesChecked, 0);
}

// The disk fills while the play screen has its database open: the player still sees the dots
// and the scores, a write fails and is logged, and once there is space writes work again.
TEST_F(DatabaseTest, OnAFullDiskReadsWorkAndWritesFailLoggedUntilThereIsSpace) {
    PowerCutVfs vfs;
    DBUtil::openSqlite();
    DBUtil::updateData("update dot_info set dot_count='1200'");
    ASSERT_EQ(DBUtil::result, 0);
    vfs.setFreeSpace(0);
    log.clear();
    for (const char* sql : {"update dot_info set dot_count='1300'",
                            "insert into best_score (best_score, player) values (900, 'Full')"}) {
        DBUtil::updateData(sql);
        EXPECT_EQ(DBUtil::result, SQLITE_FULL) << sql;
        EXPECT_EQ(DBUtil::getDotCount(), 1200) << sql;
        std::vector<ScoreInfo*> list;
        DBUtil::getScoreDataInfo(0, list);
        EXPECT_EQ(services_test::takeRows(list).size(), 10u) << sql;
        EXPECT_EQ(DBUtil::getStopTimePropCount(), 3) << sql;
    }
    EXPECT_EQ(log.count("HueChain: 插入记录失败，错误码:13 ，错误原因:database or disk is full"),
              2);

    vfs.setFreeSpace(-1);
    DBUtil::updateData("update dot_info set dot_count='1400'");
    EXPECT_EQ(DBUtil::result, 0);
    EXPECT_EQ(DBUtil::getDotCount(), 1400);
    DBUtil::closeDB();
    EXPECT_EQ(file().query("select dot_count from dot_info"), (Rows{{"1400"}}));
}
