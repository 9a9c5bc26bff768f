#include "tests/game/services/DBUtilTestSupport.h"
#include "tests/game/services/ForkedChild.h"

#include <sqlite3.h>

#include <cstdio>

using services_test::DatabaseTest;
using services_test::ForkedChild;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Another process takes the file's exclusive lock, as another copy of the game does while it
// commits, says so, and keeps it until `release` answers.
int holdExclusiveLock(ForkedChild& child, const std::string& path,
                      const std::function<void()>& release) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    child.send(1);
    release();
    const int code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return code == SQLITE_OK ? 0 : 2;
}

} // namespace

// A brief lock while the play screen opens: the open waits for it, and the screen then has its
// database for its whole life.
TEST_F(DatabaseTest, ABriefLockWhileOpeningIsWaitedFor) {
    ForkedChild other([&](ForkedChild& child) {
        return holdExclusiveLock(child, databasePath(), [] { ::usleep(40 * 1000); });
    });
    ASSERT_EQ(other.receive(), 1);
    DBUtil::openSqlite();
    ASSERT_NE(DBUtil::pDB, nullptr);
    EXPECT_EQ(DBUtil::getDotCount(), 1000);
    DBUtil::updateData("update dot_info set dot_count='1500'");
    EXPECT_EQ(DBUtil::result, 0);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"HueChain: Sucessful open database......"});
    DBUtil::closeDB();
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(file().query("select dot_count from dot_info"), (Rows{{"1500"}}));
}

// A lock held past the wait: the journal cannot be set, which is logged, yet the connection
// stays open in the file's own journal and serves every read and write once the lock is gone.
TEST_F(DatabaseTest, ALockHeldPastTheWaitLeavesTheConnectionOpenInTheFilesJournal) {
    ForkedChild other([&](ForkedChild& child) {
        return holdExclusiveLock(child, databasePath(), [&] { child.receiveFromParent(); });
    });
    ASSERT_EQ(other.receive(), 1);
    DBUtil::openSqlite();
    other.tell(1);
    ASSERT_EQ(other.wait(), 0);

    ASSERT_NE(DBUtil::pDB, nullptr);
    EXPECT_EQ(DBUtil::result, 0);
    EXPECT_EQ(log.count("HueChain: DBUtil     [openSqlite] the journal cannot be set, 错误码:5 ，"
                        "错误原因:database is locked; the file keeps its own journal until the "
                        "next open"),
              1);
    EXPECT_EQ(log.count("Sucessful open database......"), 1);
    EXPECT_EQ(DBUtil::getDotCount(), 1000);
    DBUtil::updateData("update dot_info set dot_count='1500'");
    EXPECT_EQ(DBUtil::result, 0);
    DBUtil::closeDB();
    EXPECT_EQ(file().query("select dot_count from dot_info"), (Rows{{"1500"}}));
    EXPECT_EQ(file().query("PRAGMA journal_mode"), (Rows{{"delete"}}));
}

// A file an older version left with a write-ahead log gets the rollback journal back.
TEST_F(DatabaseTest, AFileWithAWriteAheadLogIsTurnedBackToTheRollbackJournal) {
    ASSERT_EQ(file().query("PRAGMA journal_mode=WAL"), (Rows{{"wal"}}));
    DBUtil::openSqlite();
    EXPECT_EQ(file().query("PRAGMA journal_mode"), (Rows{{"delete"}}));
    EXPECT_EQ(DBUtil::getDotCount(), 1000);
    DBUtil::closeDB();
    EXPECT_EQ(log.count("失败"), 0);
}

// Another copy of the game commits while this one writes: the write waits for the lock and is
// done, not lost.
TEST_F(DatabaseTest, AWriteWaitsForAnotherCopysBriefLock) {
    DBUtil::openSqlite();
    ForkedChild other([&](ForkedChild& child) {
        return holdExclusiveLock(child, databasePath(), [] { ::usleep(40 * 1000); });
    });
    ASSERT_EQ(other.receive(), 1);
    DBUtil::insertData("insert into best_score (best_score, player) values (70, ?)", {"Ana"});
    EXPECT_EQ(DBUtil::result, 0);
    DBUtil::closeDB();
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(file().query("select player from best_score where best_score = 70"), (Rows{{"Ana"}}));
}

// Two copies of the game record scores at the same time: each write waits for the other's lock.
// A write that still failed (a disk slower than the wait) was reported as failed; every write
// reported done is in the file.
TEST_F(DatabaseTest, TwoCopiesWritingAtOnceKeepEveryScoreReportedDone) {
    const int writes = 30;
    auto copy = [&](int id) {
        return [&, id](ForkedChild& child) {
            child.receiveFromParent();
            DBUtil::openSqlite();
            int done = 0;
            for (int i = 0; i < writes; ++i) {
                char sql[96];
                std::snprintf(sql, sizeof sql,
                              "insert into best_score (best_score, player) values (%d, ?)",
                              id * 1000 + i);
                DBUtil::insertData(sql, {"copy " + std::to_string(id)});
                done += DBUtil::result == 0;
                // A player makes a write now and then, not back to back.
                ::usleep(10 * 1000);
            }
            DBUtil::closeDB();
            return done;
        };
    };
    ForkedChild first(copy(1));
    ForkedChild second(copy(2));
    first.tell(1);
    second.tell(1);
    const int firstDone = first.wait();
    const int secondDone = second.wait();
    EXPECT_EQ(file().query("select count(*) from best_score where player = 'copy 1'"),
              (Rows{{std::to_string(firstDone)}}));
    EXPECT_EQ(file().query("select count(*) from best_score where player = 'copy 2'"),
              (Rows{{std::to_string(secondDone)}}));
    EXPECT_GT(firstDone + secondDone, 0);
    EXPECT_TRUE(file().isIntact());
}

// A check for the table that cannot be made is logged, and neither runs the statement nor
// passes for done.
TEST_F(DatabaseTest, ATableCheckThatFailsIsLoggedAndRunsNothing) {
    DBUtil::openSqlite();
    ForkedChild other([&](ForkedChild& child) {
        return holdExclusiveLock(child, databasePath(), [&] { child.receiveFromParent(); });
    });
    ASSERT_EQ(other.receive(), 1);
    log.clear();
    DBUtil::createTable("create table extra (a)", "extra");
    EXPECT_EQ(DBUtil::result, 5);
    DBUtil::deleteTable("drop table best_score", "best_score");
    EXPECT_EQ(DBUtil::result, 5);
    EXPECT_EQ(log.count("HueChain: 创建表失败，错误码:5 ，错误原因:database is locked"), 2);
    other.tell(1);
    ASSERT_EQ(other.wait(), 0);
    EXPECT_FALSE(DBUtil::tableIsExist("extra"));
    EXPECT_TRUE(DBUtil::tableIsExist("best_score"));
    DBUtil::closeDB();
}
