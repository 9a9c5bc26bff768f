/*
 * Exercises the game's database layer against a real SQLite file and checks it from two sides:
 * through the layer's own getters and result code, and through the separate connection of file(),
 * which sees just what reached the disk. The fixture has fixed the path before a test body runs,
 * so a body that needs data opens the connection first and closes it as often as it opened it.
 * Connection, result code and last query are static state of DBUtil, not of the fixture, so an
 * open left behind could reach into a later test. Log lines are compared with their exact text,
 * which ties these tests to the wording of the messages.
 */
#include "tests/game/services/DBUtilTestSupport.h"

#include "Classes/services/HostMethodTable.h"
#include "engine/resources/FileUtils.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

using services_test::DatabaseTest;
using services_test::takeRows;

namespace {

using Rows = std::vector<std::pair<int, std::string>>;

// getScoreDataInfo fills the list with heap objects the caller owns; takeRows copies them into
// pairs and deletes them, so tests compare by value and free nothing themselves. On a closed
// connection the result is empty.
Rows readTop(int mode) {
    std::vector<ScoreInfo*> list;
    DBUtil::getScoreDataInfo(mode, list);
    return takeRows(list);
}

} // namespace

// SetUp has already called initDB, so the body only inspects what that call left behind.
TEST_F(DatabaseTest, InitDBHasTheHostPlaceTheStarterBesideTheWritableDirectory) {
    EXPECT_EQ(DBUtil::sqliteFullPath,
              engine::FileUtils::instance().getWritablePath() + "../databases/_info.bin");
    EXPECT_EQ(harness.hostMethods().count("copySqlite"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(databasePath()));
    // Fixing the path neither opens nor checks the file.
    EXPECT_EQ(DBUtil::pDB, nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DatabaseTest, InitDBWithoutTheHostsCopyStaysSilentAndCopiesNothing) {
    // The call in SetUp has already put a starter file here. Unless it goes first, the check for a
    // missing file below could not tell whether the second initDB copied anything.
    std::filesystem::remove(databasePath());
    harness.hostMethods().removeAll();
    DBUtil::initDB("ignored", DatabaseFile::kFileName);
    EXPECT_FALSE(std::filesystem::exists(databasePath()));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DatabaseTest, StarterDatabaseHoldsOneDotRowAndTenScoresPerModeAsIntegers) {
    DBUtil::openSqlite();
    EXPECT_EQ(log.count("Sucessful open database......"), 1);
    EXPECT_EQ(DBUtil::getDotCount(), 1000);
    EXPECT_EQ(DBUtil::getStopTimePropCount(), 3);
    EXPECT_EQ(DBUtil::getMoveCountAddPropCount(), 3);
    EXPECT_EQ(DBUtil::getEliminateOneDotPropCount(), 3);
    EXPECT_EQ(DBUtil::getEliminateOneColorDotPropCount(), 2);
    EXPECT_EQ(DBUtil::getRefreshDotPropCount(), 2);
    EXPECT_EQ(DBUtil::getRefreshDotToTwoColorPropCount(), 1);
    EXPECT_EQ(DBUtil::getDataCount("select * from dot_info"), 1);

    for (int mode : {0, 1}) {
        const Rows rows = readTop(mode);
        ASSERT_EQ(rows.size(), 10u) << "mode " << mode;
        // Starts at 1 because each row is compared with the one before it. The strict comparison
        // also rules out ties, so the order of the starter scores is unambiguous.
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_GT(rows[i - 1].first, rows[i].first) << "mode " << mode << " row " << i;
    }
    EXPECT_EQ(readTop(0).front(), (std::pair<int, std::string>(200, "Ruby")));
    EXPECT_EQ(readTop(1).back(), (std::pair<int, std::string>(15, "Slate")));
    DBUtil::closeDB();

    // The union drops duplicates across both tables, so the single row "integer" proves it for all
    // scores at once; one score stored as text would add a second row.
    EXPECT_EQ(file().query("select distinct typeof(best_score) from best_score union "
                           "select distinct typeof(best_score) from arcade_best_score"),
              (std::vector<std::vector<std::string>>{{"integer"}}));
}

TEST_F(DatabaseTest, ScoresReadTheTenBestOfTheModesTableBestFirstIntoAnUnclearedList) {
    ASSERT_TRUE(
        file().exec("delete from best_score; delete from arcade_best_score;"
                    "insert into arcade_best_score values (5, 'a'), (300, 'b'), (40, 'c');"));
    std::string inserts;
    // Since 7 and 13 share no factor, i * 7 % 13 takes each value from 1 to 12 once, out of order:
    // i = 1, 2, 3 give scores 70, 10, 80. Insertion order therefore cannot pass for sorting.
    for (int i = 1; i <= 12; ++i)
        inserts += "insert into best_score values (" + std::to_string(i * 7 % 13 * 10) + ", 'p" +
                   std::to_string(i) + "');";
    ASSERT_TRUE(file().exec(inserts));
    DBUtil::openSqlite();

    // Of the scores 10 to 120 the limit of ten cuts off 10 and 20, which leaves 120 first and 30
    // last.
    const Rows classic = readTop(0);
    ASSERT_EQ(classic.size(), 10u);
    EXPECT_EQ(classic.front().first, 120);
    EXPECT_EQ(classic.back().first, 30);

    // Every mode but classic reads the arcade table.
    for (int mode : {1, 2, -1, 99})
        EXPECT_EQ(readTop(mode), (Rows{{300, "b"}, {40, "c"}, {5, "a"}})) << "mode " << mode;

    // The second read appends to the first one's rows, so index 10 is the best score again. A
    // caller that reuses a list must free and clear it first.
    std::vector<ScoreInfo*> list;
    DBUtil::getScoreDataInfo(0, list);
    DBUtil::getScoreDataInfo(0, list);
    const Rows twice = takeRows(list);
    ASSERT_EQ(twice.size(), 20u);
    EXPECT_EQ(twice[10], twice[0]);
    DBUtil::closeDB();
}

namespace {

// Each statement the game writes a count of dot_info with, and the getter that reads it back.
struct Case {
    // A printf format with one %d. The number stands in quotes and so reaches SQLite as text,
    // which is why the stored type is checked as well as the value.
    const char* statement;
    // A plain function pointer is enough because the getters are static members.
    int (*getter)();
    // Lets the second connection read the column by name, so a getter and a statement that agree
    // on the wrong column are still caught.
    const char* column;
};
// Two tests walk this table, so an entry added here is checked both for a normal write and read
// and for a dot_info without its row.
const Case kDotInfoCases[] = {
    {"update dot_info set dot_count='%d'", DBUtil::getDotCount, "dot_count"},
    {"update dot_info set stop_time_prop_count='%d'", DBUtil::getStopTimePropCount,
     "stop_time_prop_count"},
    {"update dot_info set move_count_adds_prop_count='%d'", DBUtil::getMoveCountAddPropCount,
     "move_count_adds_prop_count"},
    {"update dot_info set eliminate_one_dot_prop='%d'", DBUtil::getEliminateOneDotPropCount,
     "eliminate_one_dot_prop"},
    {"update dot_info set eliminate_one_color_prop_count='%d'",
     DBUtil::getEliminateOneColorDotPropCount, "eliminate_one_color_prop_count"},
    {"update dot_info set refresh_prop_count='%d'", DBUtil::getRefreshDotPropCount,
     "refresh_prop_count"},
    {"update dot_info set refresh_to_two_color_prop_count ='%d'",
     DBUtil::getRefreshDotToTwoColorPropCount, "refresh_to_two_color_prop_count"},
};

} // namespace

TEST_F(DatabaseTest, EachUpdateStatementReachesItsGetterAndIsStoredAsAnInteger) {
    DBUtil::openSqlite();
    // Rises by 11 with each case, 620, 631 and so on up to 686, so no two columns get the same
    // number and a getter that reads a neighbour's column fails.
    int value = 620;
    for (const Case& c : kDotInfoCases) {
        char sql[128];
        std::snprintf(sql, sizeof sql, c.statement, value);
        DBUtil::updateDotInfo(sql);
        EXPECT_EQ(DBUtil::result, 0) << sql;
        EXPECT_EQ(c.getter(), value) << sql;
        // Written at once: another connection sees it while the game's is still open.
        EXPECT_EQ(file().query(std::string("select typeof(") + c.column + "), " + c.column +
                               " from dot_info"),
                  (std::vector<std::vector<std::string>>{{"integer", std::to_string(value)}}))
            << sql;
        value += 11;
    }
    DBUtil::closeDB();
    // Failed writes are logged with this word, so a count of zero means that no update reported a
    // failure.
    EXPECT_EQ(log.count("失败"), 0);
}

TEST_F(DatabaseTest, CountsStoredAsTextOrNullAreReadAsTheirIntegerValue) {
    // The columns are declared without a type, so SQLite keeps '750' as text instead of converting
    // it. Only these two columns exist afterwards, hence only their two getters are called.
    ASSERT_TRUE(file().exec("drop table dot_info; create table dot_info (dot_count, "
                            "stop_time_prop_count); insert into dot_info values ('750', NULL);"));
    DBUtil::openSqlite();
    EXPECT_EQ(DBUtil::getDotCount(), 750);
    EXPECT_EQ(DBUtil::getStopTimePropCount(), 0);
    // The row is deleted through another connection while the game's is open, which works only
    // because the getters leave no read lock behind.
    ASSERT_TRUE(file().exec("delete from dot_info"));
    EXPECT_EQ(DBUtil::getDotCount(), 0);
    DBUtil::closeDB();
    EXPECT_EQ(log.lines().size(), 1u) << "only the open may log";
}

// A dot_info without its row holds no balance and no prop count: each read fails instead of
// reading 0, and each write, which SQLite runs without changing anything, fails and is logged.
TEST_F(DatabaseTest, ADotInfoWithoutItsRowFailsEveryCountReadAndWrite) {
    ASSERT_TRUE(file().exec("delete from dot_info"));
    // Taken before the game opens the file, so the comparison at the end covers the open, the
    // failed reads and the failed writes together.
    const std::string before = services_test::readBytes(databasePath());
    DBUtil::openSqlite();
    // A baseline rather than zero, as the host may have been told of changes before this point.
    const int notices = harness.host().savedFileChanges();
    for (const Case& c : kDotInfoCases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(c.getter(), 0);
        // The returned 0 alone looks like an empty balance; the result code is what tells a
        // missing row from a stored 0.
        EXPECT_EQ(DBUtil::result, SQLITE_NOTFOUND);
        char sql[128];
        std::snprintf(sql, sizeof sql, c.statement, 500);
        // A fresh capture for each statement, created after the getter ran, so the exact
        // comparison below holds this write's line alone.
        testing_support::LogCapture writeLog;
        DBUtil::updateDotInfo(sql);
        EXPECT_EQ(DBUtil::result, SQLITE_NOTFOUND);
        EXPECT_EQ(writeLog.lines(), std::vector<std::string>{"HueChain: 插入记录失败，错误码:12 "
                                                             "，错误原因:dot_info has no row"});
    }
    EXPECT_EQ(harness.host().savedFileChanges(), notices) << "nothing was saved";
    DBUtil::closeDB();
    EXPECT_EQ(file().query("select count(*) from dot_info"),
              (std::vector<std::vector<std::string>>{{"0"}}))
        << "no row is made up";
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole binary file.
    EXPECT_TRUE(services_test::readBytes(databasePath()) == before);
}

// The rows are counted, not read: a count(*) query yields one row and so gives 1, not 10. A
// statement that fails gives 0, the same as one that finds nothing.
TEST_F(DatabaseTest, GetDataCountGivesTheNumberOfRowsTheStatementYields) {
    DBUtil::openSqlite();
    EXPECT_EQ(DBUtil::getDataCount("select * from best_score"), 10);
    EXPECT_EQ(DBUtil::getDataCount("select count(*) from best_score"), 1);
    EXPECT_EQ(DBUtil::getDataCount("select * from best_score where best_score > 1000"), 0);
    EXPECT_EQ(DBUtil::getDataCount("select * from no_such_table"), 0);
    DBUtil::closeDB();
}

TEST_F(DatabaseTest, TablesAreCreatedOnlyWhenMissingAndDroppedOnlyWhenPresent) {
    DBUtil::openSqlite();
    // Drops the line logged by the open, so that the later check for an empty log speaks for the
    // table calls alone.
    log.clear();
    EXPECT_TRUE(DBUtil::tableIsExist("best_score"));
    // sqlstr keeps the text of the last existence query, so it must be checked before the next
    // tableIsExist call replaces it.
    EXPECT_EQ(DBUtil::sqlstr, "select count(type) from sqlite_master where type='table' and "
                              "name ='best_score'");
    EXPECT_FALSE(DBUtil::tableIsExist("extra"));
    // A quote in the name stays inside the quoted name instead of breaking the query.
    EXPECT_FALSE(DBUtil::tableIsExist("x' or '1'='1"));
    EXPECT_EQ(DBUtil::result, 0);

    // The second argument is the name looked up to decide whether the statement runs, so it has to
    // match the table named in the SQL.
    DBUtil::createTable("create table extra (a integer)", "extra");
    EXPECT_TRUE(DBUtil::tableIsExist("extra"));
    // Present already: the statement, which would fail, is not run.
    DBUtil::createTable("create table extra (a integer)", "extra");
    DBUtil::deleteTable("drop table extra", "extra");
    EXPECT_FALSE(DBUtil::tableIsExist("extra"));
    DBUtil::deleteTable("drop table extra", "extra");
    EXPECT_TRUE(log.lines().empty());

    // "broken" is missing and best_score is present, so neither statement is skipped by the
    // existence check and both reach SQLite, which rejects the misspelt keyword with code 1.
    DBUtil::createTable("create tabel broken (a)", "broken");
    EXPECT_EQ(DBUtil::result, 1);
    DBUtil::deleteTable("drop tabel best_score", "best_score");
    EXPECT_TRUE(DBUtil::tableIsExist("best_score"));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0],
              "HueChain: 创建表失败，错误码:1 ，错误原因:near \"tabel\": syntax error");
    // A failed drop is logged with the same wording as a failed create; only the SQLite error text
    // could tell them apart.
    EXPECT_EQ(log.lines()[1],
              "HueChain: 创建表失败，错误码:1 ，错误原因:near \"tabel\": syntax error");
    DBUtil::closeDB();
}

// The play screen opens when it enters; the end panel opens and closes twice inside it; after
// play again the play screen still writes; its own close is the one that closes.
TEST_F(DatabaseTest, NestedOpensShareOneConnectionAndOnlyTheLastCloseCloses) {
    DBUtil::openSqlite();
    // Kept to compare addresses: a nested open must hand back this very connection, and an inner
    // close must leave it in place.
    sqlite3* connection = DBUtil::pDB;
    ASSERT_NE(connection, nullptr);
    for (int panelStep = 0; panelStep < 2; ++panelStep) {
        DBUtil::openSqlite();
        EXPECT_EQ(DBUtil::pDB, connection);
        EXPECT_EQ(DBUtil::result, 0);
        DBUtil::closeDB();
        EXPECT_EQ(DBUtil::pDB, connection);
    }
    EXPECT_EQ(log.count("Sucessful open database......"), 1) << "a nested open opens nothing";

    DBUtil::updateData("update dot_info set dot_count='1500'");
    EXPECT_EQ(DBUtil::result, 0);
    EXPECT_EQ(DBUtil::getDotCount(), 1500);

    // A rollback journal: the committed write is in the file itself while the connection is
    // still open; no write-ahead log lies beside it and the journal holds nothing.
    EXPECT_EQ(file().query("PRAGMA journal_mode"),
              (std::vector<std::vector<std::string>>{{"delete"}}));
    EXPECT_FALSE(std::filesystem::exists(databasePath() + "-wal"));
    // readBytes gives an empty string for a missing file too, so this holds whether the journal
    // was deleted or merely emptied.
    EXPECT_EQ(services_test::readBytes(databasePath() + "-journal"), "");

    // Matches the first open; the two inner opens have already been paired with their own closes.
    DBUtil::closeDB();
    EXPECT_EQ(DBUtil::pDB, nullptr);
    EXPECT_FALSE(std::filesystem::exists(databasePath() + "-wal"));
    EXPECT_EQ(file().query("select dot_count from dot_info"),
              (std::vector<std::vector<std::string>>{{"1500"}}));
    EXPECT_EQ(log.count("失败"), 0);
}

TEST_F(DatabaseTest, ClosingWhatIsNotOpenDoesNothingAndTheCountStaysAtZero) {
    DBUtil::closeDB();
    DBUtil::openSqlite();
    DBUtil::closeDB();
    DBUtil::closeDB();
    DBUtil::closeDB();
    EXPECT_EQ(DBUtil::pDB, nullptr);
    // Had the surplus closes counted below zero, this open would not give a connection.
    DBUtil::openSqlite();
    EXPECT_NE(DBUtil::pDB, nullptr);
    EXPECT_EQ(DBUtil::getDotCount(), 1000);
    DBUtil::closeDB();
    EXPECT_EQ(DBUtil::pDB, nullptr);
}

TEST_F(DatabaseTest, WorkOnAClosedConnectionFailsWithTheMisuseCodeAndQueriesStaySilent) {
    DBUtil::openSqlite();
    DBUtil::closeDB();
    log.clear();

    // Reads on a closed connection fall back to false, 0 or an empty list and log nothing, so a
    // caller notices the failure only through the result code.
    EXPECT_FALSE(DBUtil::tableIsExist("best_score"));
    EXPECT_EQ(DBUtil::getDotCount(), 0);
    EXPECT_EQ(DBUtil::getRefreshDotPropCount(), 0);
    EXPECT_EQ(DBUtil::getDataCount("select * from best_score"), 0);
    EXPECT_TRUE(readTop(0).empty());
    EXPECT_TRUE(log.lines().empty());

    const std::string misuse =
        "HueChain: 插入记录失败，错误码:21 ，错误原因:bad parameter or other "
        "API misuse";
    DBUtil::updateData("update dot_info set dot_count='1'");
    EXPECT_EQ(DBUtil::result, 21);
    DBUtil::insertData("insert into best_score values (1, 'x')");
    DBUtil::insertData("insert into best_score values (1, ?)", {"x"});
    DBUtil::deleteData("delete from best_score");
    // One line each for the update, the plain insert, the bound insert and the delete, which all
    // share one message.
    EXPECT_EQ(log.count(misuse), 4);
    // With no connection the existence check finds no table, so the create is attempted and fails
    // with a message of its own.
    DBUtil::createTable("create table extra (a)", "extra");
    EXPECT_EQ(log.count("HueChain: 创建表失败，错误码:21 ，错误原因:bad parameter or other API "
                        "misuse"),
              1);
    EXPECT_EQ(file().query("select count(*) from best_score"),
              (std::vector<std::vector<std::string>>{{"10"}}));
}

TEST_F(DatabaseTest, NicknamesOfAnyBytesAreStoredAndReadBackExactlyThroughBoundValues) {
    // Quotes, SQL fragments, multi-byte characters, an empty name, 4097 bytes and text that looks
    // like placeholders: each would be damaged or would break the statement if it were pasted into
    // the SQL.
    const std::vector<std::string> names = {
        "O'Brien",
        "say \"hi\"",
        "'); drop table best_score; --",
        "\"; delete from dot_info; --",
        "点点 🎨🔴🟢 Zoë",
        "",
        std::string(4096, 'n') + "'",
        "?1 :name @x $y",
    };
    DBUtil::openSqlite();
    // Starts above 200, the best classic score of the starter, so the eight names take the first
    // eight of the ten places.
    int score = 1000;
    for (const std::string& name : names) {
        char sql[96];
        // Only the score is formatted into the SQL; the name is bound to the placeholder, so its
        // length never matters to this buffer.
        std::snprintf(sql, sizeof sql, "insert into best_score (best_score, player) values (%d, ?)",
                      score++);
        DBUtil::insertData(sql, {name});
        EXPECT_EQ(DBUtil::result, 0) << name;
    }
    const Rows top = readTop(0);
    DBUtil::closeDB();

    ASSERT_EQ(top.size(), 10u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Later names have higher scores, so the list runs backwards: top[0] is 1007 with
        // names[7], and top[7] is 1000 with names[0].
        EXPECT_EQ(top[i].first, 1000 + int(names.size() - 1 - i));
        EXPECT_EQ(top[i].second, names[names.size() - 1 - i]);
    }
    // Score 1002 belongs to the name that contains a drop statement. Reading it over another
    // connection shows that the bytes are in the file itself.
    EXPECT_EQ(file().query("select player from best_score where best_score = 1002")[0][0],
              names[2]);
    // The ten starter rows plus the eight inserted ones.
    EXPECT_EQ(file().query("select count(*) from best_score")[0][0], "18");
    EXPECT_EQ(file().query("select count(*) from dot_info")[0][0], "1");
    EXPECT_TRUE(file().isIntact());
    EXPECT_EQ(log.count("失败"), 0);
}

TEST_F(DatabaseTest, ABoundInsertThatDoesNotFitItsStatementIsLoggedAndChangesNothing) {
    DBUtil::openSqlite();
    // The SQL is valid by itself but has no placeholder, so binding the one value fails with
    // SQLITE_RANGE, 25. The row count at the end shows that the insert was not run without it.
    DBUtil::insertData("insert into best_score (best_score, player) values (5, 'a')", {"extra"});
    EXPECT_EQ(DBUtil::result, 25);
    EXPECT_EQ(log.count("HueChain: 插入记录失败，错误码:25 ，错误原因:column index out of range"),
              1);
    DBUtil::insertData("insert into no_table values (?)", {"x"});
    EXPECT_EQ(DBUtil::result, 1);
    EXPECT_EQ(log.count("HueChain: 插入记录失败，错误码:1 ，错误原因:no such table: no_table"), 1);
    DBUtil::closeDB();
    EXPECT_EQ(file().query("select count(*) from best_score")[0][0], "10");
}

TEST_F(DatabaseTest, TheHostHearsOfEveryWriteThatSucceededAndOfNoFailedOneOrRead) {
    DBUtil::openSqlite();
    // The checks count up from here, so notices sent before this point do not matter.
    const int before = harness.host().savedFileChanges();
    DBUtil::updateData("update dot_info set dot_count = 1234");
    EXPECT_EQ(harness.host().savedFileChanges(), before + 1);
    // Values are bound in order, "7" to the first placeholder and "Ann" to the second; a bound
    // insert gives one notice, just like a plain update.
    DBUtil::insertData("insert into best_score (best_score, player) values (?, ?)", {"7", "Ann"});
    EXPECT_EQ(harness.host().savedFileChanges(), before + 2);

    EXPECT_EQ(DBUtil::getDotCount(), 1234);
    readTop(0);
    EXPECT_EQ(harness.host().savedFileChanges(), before + 2) << "reads change nothing";

    DBUtil::updateData("update no_such_table set x = 1");
    DBUtil::insertData("insert into no_such_table values (?)", {"1"});
    EXPECT_EQ(harness.host().savedFileChanges(), before + 2) << "failed writes change nothing";
    DBUtil::closeDB();
}
