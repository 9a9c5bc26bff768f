/*
 * Puts the score database into a range of damaged states and checks what DBUtil logs, returns and
 * leaves on disk. Each DamagedFile row supplies a function that spoils the file and the log text
 * expected afterwards. The parameterised test then opens, queries, updates and closes in that
 * order, clearing the log between stages so that a message is tied to the stage that wrote it. A
 * separate test follows the open count through a failed open and a later good one.
 */
#include "tests/game/services/DBUtilTestSupport.h"

#include <filesystem>
#include <ostream>
#include <random>

using services_test::DatabaseTest;
using services_test::readBytes;
using services_test::takeRows;
using services_test::writeBytes;

namespace {

namespace fs = std::filesystem;

// What lies at the database path before the game opens it.
struct DamagedFile {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*make)(const std::string& path);
    // The open's log line, and the failure text each statement then logs.
    const char* openLine;
    // Null when the update succeeds and nothing is logged.
    const char* statementLine;
    // The rows each score table still yields.
    std::size_t scoreRows = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamagedFile. Without it a failing case would be printed as raw bytes.
void PrintTo(const DamagedFile& damage, std::ostream* out) {
    *out << damage.name;
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string randomBytes(std::size_t size) {
    std::mt19937 generator(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = char(generator());
    return bytes;
}

const char* const kOpened = "HueChain: Sucessful open database......";
// The text speaks of inserting a record, but here it is the update that logs it. It is compared
// whole, so any change of wording in DBUtil must be made here too.
const char* const kNoTable = "HueChain: 插入记录失败，错误码:1 ，错误原因:no such table: dot_info";
const char* const kMisuse =
    "HueChain: 插入记录失败，错误码:21 ，错误原因:bad parameter or other API misuse";

const DamagedFile kDamagedFiles[] = {
    {"NoFile", [](const std::string& path) { fs::remove(path); }, kOpened, kNoTable},
    {"EmptyFile", [](const std::string& path) { writeBytes(path, ""); }, kOpened, kNoTable},
    {"RandomBytes", [](const std::string& path) { writeBytes(path, randomBytes(8192)); },
     "HueChain: 打开数据库失败，错误码:26 ，错误原因:file is not a database", kMisuse},
    {"NoTables",
     [](const std::string& path) {
         fs::remove(path);
         // Creating and dropping a table leaves a valid database file without tables, unlike the
         // zero-byte file above.
         testing_support::SqliteFile(path).exec("create table other (a); drop table other;");
     },
     kOpened, kNoTable},
    {"DotInfoWithoutRows",
     [](const std::string& path) {
         // The score tables keep their 10 rows each. The update then matches no row, which SQLite
         // treats as success, so no failure line is expected.
         testing_support::SqliteFile(path).exec("delete from dot_info");
     },
     kOpened, nullptr, 10},
    {"DatabasesFolderIsAFile",
     [](const std::string& path) {
         // With a plain file where the folder should be, SQLite cannot create or open the database
         // and answers code 14.
         const fs::path folder = fs::path(path).parent_path();
         fs::remove_all(folder);
         writeBytes(folder.string(), "not a folder");
     },
     "HueChain: 打开数据库失败，错误码:14 ，错误原因:unable to open database file", kMisuse},
};

class DamagedDatabase : public DatabaseTest, public ::testing::WithParamInterface<DamagedFile> {};

} // namespace

// Whatever lies at the path, nothing crashes, failures are logged where they happen with their
// code and text, queries quietly yield nothing, and a sound database elsewhere is not touched.
TEST_P(DamagedDatabase, IsLoggedWhereItFailsWhileQueriesQuietlyYieldNothing) {
    const DamagedFile& damage = GetParam();
    const std::string elsewhere = harness.rootDir() + "/elsewhere.bin";
    // The copy is taken before the damage, while the database is still sound.
    fs::copy_file(databasePath(), elsewhere);
    const std::string elsewhereBytes = readBytes(elsewhere);
    damage.make(databasePath());
    const std::string damagedBytes = readBytes(databasePath());
    log.clear();

    DBUtil::openSqlite();
    // Compares the whole log, so a second message from the open would fail as well. It stops the
    // test here, since the later stages depend on how the open went.
    ASSERT_EQ(log.lines(), std::vector<std::string>{damage.openLine});
    log.clear();

    std::vector<ScoreInfo*> list;
    DBUtil::getScoreDataInfo(0, list);
    DBUtil::getScoreDataInfo(1, list);
    // Both score tables add to the same list: 2 * 10 = 20 rows when just dot_info was emptied, and
    // 0 in the other cases.
    EXPECT_EQ(list.size(), 2 * damage.scoreRows);
    takeRows(list);
    EXPECT_EQ(DBUtil::getDotCount(), 0);
    EXPECT_EQ(DBUtil::getStopTimePropCount(), 0);
    EXPECT_EQ(DBUtil::getMoveCountAddPropCount(), 0);
    EXPECT_EQ(DBUtil::getEliminateOneDotPropCount(), 0);
    EXPECT_EQ(DBUtil::getEliminateOneColorDotPropCount(), 0);
    EXPECT_EQ(DBUtil::getRefreshDotPropCount(), 0);
    EXPECT_EQ(DBUtil::getRefreshDotToTwoColorPropCount(), 0);
    EXPECT_EQ(DBUtil::getDataCount("select * from best_score"), int(damage.scoreRows));
    EXPECT_TRUE(log.lines().empty()) << "queries never log";

    DBUtil::updateData("update dot_info set dot_count='620'");
    const std::vector<std::string> statementLog =
        damage.statementLine ? std::vector<std::string>{damage.statementLine}
                             : std::vector<std::string>{};
    EXPECT_EQ(log.lines(), statementLog);
    // Still 0, as the update either failed or found no row to change.
    EXPECT_EQ(DBUtil::getDotCount(), 0);
    DBUtil::closeDB();
    // A further close with nothing open must be harmless, also in the cases where the open failed.
    DBUtil::closeDB();

    EXPECT_EQ(readBytes(elsewhere), elsewhereBytes);
    // Opening random bytes fails with code 26 and must not replace them with a new database.
    if (std::string(damage.name) == "RandomBytes") {
        EXPECT_EQ(readBytes(databasePath()), damagedBytes) << "a file we cannot read is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDatabase, ::testing::ValuesIn(kDamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedFile>& param) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // and each must be unique, so the names in the table contain no
                             // spaces.
                             return std::string(param.param.name);
                         });

TEST_F(DatabaseTest, AFailedOpenIsNotCountedSoTheNextOpenOpens) {
    const std::string dir = fs::path(databasePath()).parent_path().string();
    fs::remove_all(dir);
    writeBytes(dir, "");
    DBUtil::openSqlite();
    EXPECT_EQ(DBUtil::pDB, nullptr);
    EXPECT_EQ(DBUtil::result, 14);
    // The failed open is not counted: once the folder is back, the next open opens.
    fs::remove(dir);
    // The folder comes back empty, so this open starts a new database; the test looks at the
    // connection and not at rows.
    fs::create_directory(dir);
    DBUtil::openSqlite();
    EXPECT_NE(DBUtil::pDB, nullptr);
    DBUtil::closeDB();
    // One close is enough to release the connection. Had the failed open been counted, the count
    // would have stood at 2 and the pointer would still be set.
    EXPECT_EQ(DBUtil::pDB, nullptr);
}
