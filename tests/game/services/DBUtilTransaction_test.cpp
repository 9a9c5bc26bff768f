// A transaction of the game's writes (a purchase: the balance and the props it buys) reaches the
// file whole or not at all: a commit that fails, a write inside that fails, a begin that cannot
// have the write lock, or the power lost at any point of it leave the file as it was.
#include "tests/game/services/DBUtilTestSupport.h"
#include "tests/game/services/PowerCutVfs.h"
#include "tests/support/OtherConnection.h"

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>

using services_test::DatabaseTest;
using services_test::PowerCutVfs;

namespace {

using Rows = std::vector<std::vector<std::string>>;

const Rows kBefore = {{"1000", "3"}};
const Rows kBought = {{"500", "8"}};

// The balance and the single-dot tools as the file holds them.
Rows purchaseColumns(const testing_support::SqliteFile& file) {
    return file.query("select dot_count, eliminate_one_dot_prop from dot_info");
}

// A purchase's two writes in one transaction; true when it was kept.
bool buyTools() {
    if (!DBUtil::beginTransaction())
        return false;
    DBUtil::updateData("update dot_info set dot_count='500'");
    DBUtil::updateData("update dot_info set eliminate_one_dot_prop='8'");
    return DBUtil::commitTransaction();
}

} // namespace

TEST_F(DatabaseTest, ATransactionKeepsItsWritesTogetherAndOutlivesTheClosesInIt) {
    DBUtil::openSqlite();
    ASSERT_TRUE(DBUtil::beginTransaction());
    DBUtil::updateData("update dot_info set dot_count='500'");
    // The end panel's own open and close, inside the play screen's: the connection stays.
    DBUtil::openSqlite();
    DBUtil::closeDB();
    DBUtil::closeDB();
    ASSERT_NE(DBUtil::pDB, nullptr);
    DBUtil::updateData("update dot_info set eliminate_one_dot_prop='8'");
    EXPECT_EQ(purchaseColumns(file()), kBefore) << "nothing reaches the file before the commit";
    EXPECT_EQ(DBUtil::getDotCount(), 500) << "the game reads its own writes";

    EXPECT_TRUE(DBUtil::commitTransaction());
    EXPECT_EQ(DBUtil::result, SQLITE_OK);
    EXPECT_EQ(DBUtil::pDB, nullptr) << "the last open went with the transaction";
    EXPECT_EQ(purchaseColumns(file()), kBought);
    EXPECT_EQ(log.count("失败"), 0);
}

TEST_F(DatabaseTest, ATransactionThatDoesNotCommitKeepsNothingAndTheGameWritesOn) {
    PowerCutVfs vfs;
    const struct {
        const char* name;
        // Sets the failure up and answers what takes it away again.
        std::function<std::function<void()>()> fail;
        // The statements of the purchase, run inside the transaction.
        std::vector<const char*> writes;
        const char* logged;
    } cases[] = {
        {"another copy of the game reading past the wait",
         [&] {
             auto reader = std::make_shared<testing_support::OtherConnection>(
                 databasePath(), "BEGIN; select dot_count from dot_info");
             return std::function<void()>([reader]() mutable { reader.reset(); });
         },
         {"update dot_info set dot_count='500'", "update dot_info set eliminate_one_dot_prop='8'"},
         "HueChain: DBUtil     [commitTransaction] nothing of the transaction is kept, 错误码:5 ，"
         "错误原因:database is locked"},
        {"a write that fails after one that went in",
         [] { return std::function<void()>([] {}); },
         {"update dot_info set dot_count='500'", "update dot_info set no_such_column='8'"},
         "HueChain: DBUtil     [commitTransaction] nothing of the transaction is kept, 错误码:1 ，"
         "错误原因:no such column: no_such_column"},
        {"a full disk",
         [&] {
             vfs.setFreeSpace(0);
             return std::function<void()>([&] { vfs.setFreeSpace(-1); });
         },
         {"update dot_info set dot_count='500'", "update dot_info set eliminate_one_dot_prop='8'"},
         "HueChain: 插入记录失败，错误码:13 ，错误原因:not run, an earlier write of its "
         "transaction failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DBUtil::openSqlite();
        log.clear();
        const std::function<void()> undo = c.fail();
        ASSERT_TRUE(DBUtil::beginTransaction());
        for (const char* sql : c.writes)
            DBUtil::updateData(sql);
        EXPECT_FALSE(DBUtil::commitTransaction());
        EXPECT_NE(DBUtil::result, SQLITE_OK);
        EXPECT_EQ(log.count(c.logged), 1) << testing::PrintToString(log.lines());
        EXPECT_EQ(DBUtil::getDotCount(), 1000) << "the game's own connection holds nothing of it";
        undo();
        EXPECT_EQ(purchaseColumns(file()), kBefore);

        // The transaction is over: the next write is a write of its own, and it is kept.
        DBUtil::updateData("update dot_info set stop_time_prop_count='4'");
        EXPECT_EQ(DBUtil::result, SQLITE_OK);
        DBUtil::closeDB();
        EXPECT_EQ(DBUtil::pDB, nullptr);
        EXPECT_EQ(file().query("select stop_time_prop_count from dot_info"), (Rows{{"4"}}));
        file().exec("update dot_info set stop_time_prop_count=3");
    }
}

TEST_F(DatabaseTest, ABeginThatCannotHaveTheWriteLockChangesNothing) {
    DBUtil::openSqlite();
    {
        testing_support::OtherConnection writer(databasePath(), "BEGIN IMMEDIATE");
        log.clear();
        EXPECT_FALSE(DBUtil::beginTransaction());
        EXPECT_EQ(DBUtil::result, SQLITE_BUSY);
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{"HueChain: DBUtil     [beginTransaction] the "
                                           "transaction cannot begin, 错误码:5 ，错误原因:"
                                           "database is locked"});
        EXPECT_FALSE(DBUtil::commitTransaction()) << "no transaction to commit";
    }
    DBUtil::updateData("update dot_info set dot_count='700'");
    EXPECT_EQ(DBUtil::result, SQLITE_OK);
    DBUtil::closeDB();
    EXPECT_EQ(DBUtil::pDB, nullptr) << "a failed begin holds no open";
    EXPECT_EQ(file().query("select dot_count from dot_info"), (Rows{{"700"}}));

    log.clear();
    EXPECT_FALSE(DBUtil::beginTransaction()) << "without a connection";
    EXPECT_EQ(log.count("[beginTransaction] the transaction cannot begin, 错误码:21"), 1);
}

TEST_F(DatabaseTest, ARollbackUndoesEverythingSinceTheBegin) {
    DBUtil::openSqlite();
    ASSERT_TRUE(DBUtil::beginTransaction());
    DBUtil::updateData("update dot_info set dot_count='500'");
    DBUtil::rollbackTransaction();
    EXPECT_EQ(DBUtil::getDotCount(), 1000);
    ASSERT_NE(DBUtil::pDB, nullptr) << "the play screen's open is still there";
    DBUtil::closeDB();
    EXPECT_EQ(DBUtil::pDB, nullptr);
    EXPECT_EQ(purchaseColumns(file()), kBefore);
}

// The power lost at each write and sync of a purchase: afterwards the file is whole and holds
// both writes or neither, and both when the commit had returned done.
TEST_F(DatabaseTest, APowerCutAnywhereInATransactionKeepsAllOrNothing) {
    const std::string starter = services_test::readBytes(databasePath());
    long operations = 0;
    {
        PowerCutVfs vfs;
        DBUtil::openSqlite();
        const long before = vfs.operations();
        ASSERT_TRUE(buyTools());
        operations = vfs.operations() - before;
        DBUtil::closeDB();
    }
    ASSERT_GT(operations, 2);
    int kept = 0;
    for (long lostAt = 1; lostAt <= operations + 1; ++lostAt) {
        SCOPED_TRACE("power lost at operation " + std::to_string(lostAt) + " of " +
                     std::to_string(operations));
        std::filesystem::remove(databasePath() + "-journal");
        services_test::writeBytes(databasePath(), starter);
        bool committed = false;
        {
            PowerCutVfs vfs;
            DBUtil::openSqlite();
            vfs.losePowerAfter(vfs.operations() + lostAt);
            committed = buyTools();
            DBUtil::closeDB();
            vfs.cut();
        }
        ASSERT_TRUE(file().isIntact());
        const Rows found = purchaseColumns(file());
        EXPECT_TRUE(found == kBefore || found == kBought) << testing::PrintToString(found);
        if (committed) {
            EXPECT_EQ(found, kBought);
        }
        kept += committed;
    }
    EXPECT_EQ(kept, 1) << "only the run with the power on to the end commits";
}
