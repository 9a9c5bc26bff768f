// The game started over a database file in a bad state: it says what is wrong in one line, a
// round still opens and takes chains, and the file is left byte for byte as it was.
#include "Classes/app/SplashScene.h"
#include "Classes/board/BoardGeometry.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/screens/HighScoreScene.h"
#include "Classes/screens/ScoreListLayer.h"
#include "Classes/services/DatabaseCheck.h"
#include "Classes/services/DatabaseFile.h"
#include "Classes/services/HostMethodTable.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "tests/game/board/BoardMaps.h"
#include "tests/game/screens/HighScoreStage.h"
#include "tests/game/services/DBUtilTestSupport.h"
#include "tests/game/services/ForkedChild.h"
#include "tests/support/OtherConnection.h"

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <random>

using services_test::ForkedChild;
using services_test::readBytes;
using services_test::writeBytes;

namespace {

namespace fs = std::filesystem;
// Both the first cut and the step between cuts, so the lengths tried are 512, 1024, 1536 and so
// on.
constexpr int kSectorSize = 512;

// The fixed seed gives the same bytes on each run, so a failure can be repeated. Each 32-bit
// number drawn is narrowed to its low eight bits.
std::string randomBytes(std::size_t size) {
    std::mt19937 generator(11);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = char(generator());
    return bytes;
}

// The starter database where the game keeps it, then damaged; its path.
std::string placeDamaged(const std::function<void(const std::string&)>& damage) {
    // The order matters: the folder must be there before the copy, and the damage works on a
    // complete starter. Without overwrite_existing, copy_file would throw when a file already lies
    // at the path.
    const std::string path = DatabaseFile::pathFor(DatabaseFile::kFileName);
    fs::create_directories(fs::path(path).parent_path());
    fs::copy_file(HUE_STARTER_DATABASE, path, fs::copy_options::overwrite_existing);
    damage(path);
    return path;
}

// Picks the captured lines that name DatabaseCheck, in the order they were logged. Lines from
// other services are left out, so a test can count the check's own messages.
std::vector<std::string> checkLinesIn(const testing_support::LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& line : log.lines())
        if (line.find("DatabaseCheck") != std::string::npos)
            found.push_back(line);
    return found;
}

// The game started with its database already in a bad state: the first scene on the stage, the
// round it opens, and a chain of four drawn on the board of known colours.
struct StartedGame {
    // Members are built in the order they are declared and before this body runs. The harness, the
    // log capture and the scripted colours are therefore in place before the file is damaged and
    // the game starts, and the log hears the start's message.
    explicit StartedGame(const std::function<void(const std::string&)>& damage) {
        const std::string path = placeDamaged(damage);
        // Taken after the damage and before the game runs, so the later comparison shows what the
        // game did to the file and not what the test did.
        bytesBefore = readBytes(path);
        // The splash straight into the round, its pictures all in by the first frame.
        engine::Director::instance().setWaitsForTextureLoads(true);
        harness.run(SplashScene::scene(HandOverScreen::ArcadeRound));
        harness.advance(0.5f);
        std::vector<engine::Point> chain;
        for (int column = 0; column < 4; ++column)
            chain.emplace_back(BoardGeometry::cellX(column), BoardGeometry::cellY(0));
        // Draws through the first four columns of row 0. The time advanced afterwards lets the
        // chain be scored before the score and the file are looked at.
        harness.drag(chain);
        harness.advance(0.6f);
        game = harness.find<GameScene>();
        bytesAfter = readBytes(path);
    }

    std::vector<std::string> checkLines() const { return checkLinesIn(log); }

    testing_support::GameHarness harness;
    testing_support::LogCapture log;
    board_testing::ScriptedColors colors{board_testing::kPlayground};
    std::string bytesBefore;
    std::string bytesAfter;
    // Found in the running harness and not owned here. It stays null when no round opened, so
    // tests assert on it before using it.
    GameScene* game = nullptr;
};

// One way to spoil the starter and the message it must lead to. The damage is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct BadDatabase {
    const char* name;
    void (*damage)(const std::string& path);
    // What the start's one line says is wrong.
    const char* problem;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const BadDatabase& bad, std::ostream* out) {
    *out << bad.name;
}

const BadDatabase kBadDatabases[] = {
    {"RandomBytes", [](const std::string& path) { writeBytes(path, randomBytes(16384)); },
     "is not a database (file is not a database)"},
    {"NoTables",
     [](const std::string& path) {
         // Creating and dropping a table makes SQLite write a real database with an empty schema.
         // A file of zero bytes would not do, because it counts as absent and is filled from the
         // starter.
         fs::remove(path);
         testing_support::SqliteFile(path).exec("create table other (a); drop table other;");
     },
     "lacks the table best_score"},
    {"NoDotInfo",
     [](const std::string& path) { testing_support::SqliteFile(path).exec("drop table dot_info"); },
     "lacks the table dot_info"},
    {"DotInfoWithoutRows",
     [](const std::string& path) {
         testing_support::SqliteFile(path).exec("delete from dot_info");
     },
     "holds 0 rows of dots and props instead of one"},
    {"HalfAPage", [](const std::string& path) { fs::resize_file(path, 4096 + 2048); },
     "is damaged"},
};

class BadDatabaseAtStart : public ::testing::TestWithParam<BadDatabase> {};

} // namespace

TEST_P(BadDatabaseAtStart, IsToldInOneLineWhileARoundPlaysAndTheFileIsKept) {
    const BadDatabase& bad = GetParam();
    StartedGame start(bad.damage);
    const std::vector<std::string> lines = start.checkLines();
    // An assertion that stops the test, since the checks below read lines[0]. On failure it prints
    // the whole log, not just the filtered lines.
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(start.log.lines());
    // The problem is matched as a part of the line, so "is damaged" also fits a message that goes
    // on with details in brackets.
    EXPECT_NE(lines[0].find(std::string("_info.bin ") + bad.problem), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("rounds play, but scores, dots and props may not be kept"),
              std::string::npos);
    ASSERT_NE(start.game, nullptr) << "no round opened";
    EXPECT_EQ(start.game->getGameArea()->getDots().size(), 36u);
    EXPECT_GT(start.game->getScore(), 0) << "the chain was not taken";
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary files on a failure.
    EXPECT_TRUE(start.bytesAfter == start.bytesBefore) << "the file was changed";
}

INSTANTIATE_TEST_SUITE_P(Files, BadDatabaseAtStart, ::testing::ValuesIn(kBadDatabases),
                         [](const ::testing::TestParamInfo<BadDatabase>& param) {
                             // GoogleTest accepts letters, digits and underscores here and needs
                             // each name to be unique, so a new entry in the table has to keep to
                             // that.
                             return std::string(param.param.name);
                         });

// With empty false the lambda does nothing and the starter stays sound; with empty true the file
// is cut to zero bytes. File bytes are not compared, because the empty file is meant to be
// replaced.
TEST(DatabaseCheck, ASoundFileOrAnEmptyOneTheStarterReplacesStartsWithoutALine) {
    for (const bool empty : {false, true}) {
        StartedGame start([&](const std::string& path) {
            if (empty)
                writeBytes(path, "");
        });
        EXPECT_TRUE(start.checkLines().empty()) << testing::PrintToString(start.log.lines());
        ASSERT_NE(start.game, nullptr);
        EXPECT_GT(start.game->getScore(), 0) << "the chain was not taken";
    }
}

// Every cut of the starter at a sector boundary: the game opens a round on what is left, says
// what is wrong when something is, and never writes over it.
TEST(DatabaseCheck, ADatabaseCutAtAnySectorBoundaryStartsAndIsKept) {
    const auto size = int(fs::file_size(HUE_STARTER_DATABASE));
    // The full length is left out by the strict comparison: a starter of 8192 bytes would be cut
    // 15 times, at 512 up to 7680. The shortest cut still holds the 100-byte SQLite header.
    for (int cut = kSectorSize; cut < size; cut += kSectorSize) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        StartedGame start([cut](const std::string& path) { fs::resize_file(path, cut); });
        const std::vector<std::string> lines = start.checkLines();
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(start.log.lines());
        EXPECT_NE(lines[0].find("_info.bin is damaged ("), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find('\n'), std::string::npos) << "one line";
        ASSERT_NE(start.game, nullptr);
        EXPECT_GT(start.game->getScore(), 0);
        EXPECT_TRUE(start.bytesAfter == start.bytesBefore);
    }
}

// The two processes take turns through the pipes: the child reports that it holds the lock, the
// parent checks, then tells the child to let go. The second check proves that the message came
// from the lock and not from the file.
TEST(DatabaseCheck, AFileAnotherProgramKeepsLockedIsToldAsLocked) {
    testing_support::GameHarness harness;
    const std::string path = DatabaseFile::pathFor(DatabaseFile::kFileName);
    fs::create_directories(fs::path(path).parent_path());
    fs::copy_file(HUE_STARTER_DATABASE, path);
    ForkedChild other([&](ForkedChild& child) {
        sqlite3* db = nullptr;
        // The child opens its own connection after the fork, because an SQLite connection must not
        // be carried across one. If it cannot lock, it exits without sending and the parent's
        // receive answers -1.
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return 1;
        child.send(1);
        child.receiveFromParent();
        // Closing rolls back the open transaction and releases the lock.
        sqlite3_close(db);
        return 0;
    });
    ASSERT_EQ(other.receive(), 1);
    EXPECT_EQ(DatabaseCheck::problemWith(path), "is locked by another program");
    other.tell(1);
    // Waiting for the child to end comes before the second check, or the lock could still be held.
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(DatabaseCheck::problemWith(path), "");
}

TEST(DatabaseCheck, AFileTheGameMayNotWriteIsToldAsReadOnly) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes through any file mode";
    testing_support::GameHarness harness;
    const std::string path = DatabaseFile::pathFor(DatabaseFile::kFileName);
    fs::create_directories(fs::path(path).parent_path());
    fs::copy_file(HUE_STARTER_DATABASE, path);
    // Replaces the whole mode, so the owner can read the file and nobody has write permission.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(DatabaseCheck::problemWith(path), "is read-only");
}

namespace {

// A bad file under the high-score screen, and how many rows each list can still show.
struct BadScoresFile {
    const char* name;
    void (*damage)(const std::string& path);
    const char* problem;
    // Holds for the classic and the arcade list alike. It is 0 where the scores cannot be read,
    // and 8 where just dot_info was emptied and the score table is untouched.
    std::size_t rowsShown;
};

void PrintTo(const BadScoresFile& bad, std::ostream* out) {
    *out << bad.name;
}

const BadScoresFile kBadScoresFiles[] = {
    {"Missing", [](const std::string& path) { fs::remove(path); }, "is missing", 0},
    {"RandomBytes", [](const std::string& path) { writeBytes(path, randomBytes(16384)); },
     "is not a database (file is not a database)", 0},
    {"NoTables",
     [](const std::string& path) {
         fs::remove(path);
         testing_support::SqliteFile(path).exec("create table other (a); drop table other;");
     },
     "lacks the table best_score", 0},
    {"HalfAPage", [](const std::string& path) { fs::resize_file(path, 4096 + 2048); }, "is damaged",
     0},
    {"Locked", [](const std::string&) {}, "is locked by another program", 0},
    {"DotInfoWithoutRows",
     [](const std::string& path) {
         testing_support::SqliteFile(path).exec("delete from dot_info");
     },
     "holds 0 rows of dots and props instead of one", 8},
};

enum class Back { Button, Key };

class BadScoresFileAtStart : public ::testing::TestWithParam<BadScoresFile> {};

} // namespace

// The desktop's `--screen high-scores` over the bad file: the screen opens with what it can read
// (no rows where it cannot), the start says what is wrong in one line, the swipe, the global
// score button and either way back work, and the file is left byte for byte as it was.
TEST_P(BadScoresFileAtStart, TheHighScoreScreenShowsWhatItCanAndLeavesTheFileAsItWas) {
    const BadScoresFile& bad = GetParam();
    // Each way back gets a new stage and a newly damaged file, so the second pass does not build
    // on the first.
    for (const Back way : {Back::Button, Back::Key}) {
        SCOPED_TRACE(way == Back::Button ? "back button" : "back key");
        screens_testing::HighScoreStage stage(false);
        testing_support::LogCapture log;
        const std::string path = placeDamaged(bad.damage);
        // This case and the locked one are recognised by name, so renaming their table entries
        // would silently skip the set-up. Here the host method is removed so that the file stays
        // missing during the start.
        if (std::string(bad.name) == "Missing")
            stage.harness.hostMethods().remove(HostMethodTable::kCopySqlite);
        // Another program in the middle of a commit, for the cases that ask for it.
        std::optional<testing_support::OtherConnection> lock;
        if (std::string(bad.name) == "Locked")
            lock.emplace(path, "BEGIN EXCLUSIVE");
        const std::string before = readBytes(path);
        engine::Director::instance().setWaitsForTextureLoads(true);
        stage.harness.run(SplashScene::scene(HandOverScreen::HighScores));
        stage.harness.advance(0.5f);

        const std::vector<std::string> lines = checkLinesIn(log);
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(log.lines());
        EXPECT_NE(lines[0].find(std::string("_info.bin ") + bad.problem), std::string::npos)
            << lines[0];
        // The splash opened the screen, so the stage is given it before its swipe and button
        // helpers are used.
        stage.screen = stage.harness.find<HighScoreScene>();
        const HighScoreScene* screen = stage.screen;
        ASSERT_NE(screen, nullptr) << "no high-score screen opened";
        for (const ScoreListLayer* list :
             {screen->getClassicListLayer(), screen->getArcadeListLayer()})
            EXPECT_EQ(screens_testing::HighScoreStage::rowsOf(list).size(), bad.rowsShown);

        stage.swipeAndSettle({400, 300});
        // The title shows that the swipe reached the arcade list, even when that list has no rows.
        EXPECT_EQ(screen->getScoreTitleLabel()->getString(), "Local Arcade Top Scores");
        stage.tap(stage.button("ic_global_score.png"));
        EXPECT_EQ(stage.harness.hostMethods().count("showLeaderboard"), 1);
        stage.harness.advance(1.0f);
        if (way == Back::Button)
            stage.tap(stage.button("ic_back.png"));
        else
            stage.harness.pressBack();
        stage.harness.advance(1.1f);
        EXPECT_NE(stage.harness.find<HomeLayer>(), nullptr) << "back did not reach the home menu";
        EXPECT_EQ(stage.harness.find<HighScoreScene>(), nullptr);
        // Lets go of the lock before the file is read for the comparison; in the other cases there
        // is nothing to release.
        lock.reset();
        EXPECT_TRUE(readBytes(path) == before) << "the file was changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadScoresFileAtStart, ::testing::ValuesIn(kBadScoresFiles),
                         [](const ::testing::TestParamInfo<BadScoresFile>& param) {
                             return std::string(param.param.name);
                         });
