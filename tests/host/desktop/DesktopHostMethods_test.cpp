/*
 * Runs the desktop's host methods against a temporary data directory and checks what they answer
 * and what they leave on disk. Building a DesktopHostMethods registers its handlers in the shared
 * HostMethods table and destroying it takes them out, so the tests call through the table as the
 * game does. Scores and the day of the last award live in one records file, read when the object
 * is built. Tests therefore build a second object on the same directory to stand for a later run.
 */
#include "host/desktop/DesktopHostMethods.h"

#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are for comparison. A file that cannot be opened gives an
// empty string, not an error.
std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed by the
// end of the statement and the next line can read the file.
void writeAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Turns "no answer" into -1, which keeps it apart from a handler that answered 0.
int call(const HostMethodId& id, std::initializer_list<int> args = {}) {
    return HostMethods::instance().call(id, args).value_or(-1);
}

// A data directory of its own, laid out as the desktop program lays it out.
class DesktopHostMethodsTest : public ::testing::Test {
protected:
    // A fresh engine for each test; it ends with the fixture.
    engine::Runtime runtime;
    // The table is shared by the whole process, so it is emptied before and after each test to
    // keep handlers from leaking between them.
    void SetUp() override {
        engine::FileUtils::instance().setWritablePath(dataDir + "files");
        HostMethods::instance().clear();
    }
    void TearDown() override { HostMethods::instance().clear(); }

    // Dialogs are off so that a test does not wait for someone to close one; the leaderboard's
    // text is looked for in the log instead.
    DesktopHostMethods::Settings settings() const {
        DesktopHostMethods::Settings s;
        s.dataDir = dataDir;
        s.starterDatabase = HUE_STARTER_DATABASE;
        s.dialogs = false;
        return s;
    }
    // Joined by plain concatenation, so dataDir has to end in a separator.
    std::string databasePath() const { return dataDir + "databases/_info.bin"; }
    std::string recordsPath() const { return dataDir + "host_records.xml"; }

    testing_support::TempDir temp;
    // Initialised from temp, so it must stay declared after it.
    const std::string dataDir = temp.path();
};

// Walks the whole method table, so a method added there without a desktop handler fails here. Once
// the object is gone the same calls must return no value.
TEST_F(DesktopHostMethodsTest, EveryHostMethodIsServedWhileTheShellLives) {
    {
        DesktopHostMethods methods(settings());
        for (const HostMethodId& id : HostMethodTable::kAll) {
            // Takes a mode and a score, unlike the others, which are called without arguments.
            if (id.method == std::string("submitScore"))
                EXPECT_EQ(call(id, {0, 1}), 0);
            else
                EXPECT_GE(call(id), 0) << id.method;
        }
    }
    for (const HostMethodId& id : HostMethodTable::kAll)
        EXPECT_FALSE(HostMethods::instance().call(id)) << id.method;
}

// The second call finds a database that differs from the starter and must leave it alone, or the
// player's scores would be lost at the next launch.
TEST_F(DesktopHostMethodsTest, CopySqlitePlacesTheStarterOnceAndNeverTouchesItAgain) {
    DesktopHostMethods methods(settings());
    ASSERT_FALSE(fs::exists(databasePath()));
    call(HostMethodTable::kCopySqlite);
    ASSERT_TRUE(fs::exists(databasePath()));
    EXPECT_EQ(readAll(databasePath()), readAll(HUE_STARTER_DATABASE));

    writeAll(databasePath(), "the player's own scores");
    call(HostMethodTable::kCopySqlite);
    EXPECT_EQ(readAll(databasePath()), "the player's own scores");
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir + "databases"))
        EXPECT_EQ(entry.path().filename(), "_info.bin") << "no temporary file is left behind";
}

TEST_F(DesktopHostMethodsTest, TheBestScoreOfEachModeIsKeptAcrossRuns) {
    {
        DesktopHostMethods methods(settings());
        // Mode 0 is classic and 1 is arcade. The 80 must not replace the 120, and the score for
        // mode 7 must not show up in either.
        call(HostMethodTable::kSubmitScore, {0, 120});
        call(HostMethodTable::kSubmitScore, {0, 80});
        call(HostMethodTable::kSubmitScore, {1, 50});
        call(HostMethodTable::kSubmitScore, {7, 999});
    }
    // The first object is already destroyed, so these numbers can only come from the records file.
    DesktopHostMethods again(settings());
    EXPECT_NE(again.leaderboardText().find("Classic: 120"), std::string::npos);
    EXPECT_NE(again.leaderboardText().find("Arcade: 50"), std::string::npos);
    testing_support::LogCapture log;
    call(HostMethodTable::kShowLeaderboard);
    EXPECT_TRUE(log.contains("leaderboard: classic 120, arcade 50"));
}

// Asking for the award does not use it up; resetting it does, and that has to outlast a restart on
// the same day.
TEST_F(DesktopHostMethodsTest, DailyDotsComeOncePerCalendarDay) {
    {
        DesktopHostMethods methods(settings());
        EXPECT_EQ(call(HostMethodTable::kGetAwardDots), DesktopHostMethods::kDailyDots);
        EXPECT_EQ(call(HostMethodTable::kGetAwardDots), DesktopHostMethods::kDailyDots)
            << "only collecting them uses them up";
        call(HostMethodTable::kResetAwardDots);
        EXPECT_EQ(call(HostMethodTable::kGetAwardDots), 0);
    }
    {
        DesktopHostMethods restarted(settings());
        EXPECT_EQ(call(HostMethodTable::kGetAwardDots), 0) << "the day is remembered";
    }
    // An old award day stands in for the passing of time, with no need to change the clock. The
    // scores in the same file must survive the new day.
    writeAll(recordsPath(), "<hostRecords classic=\"3\" arcade=\"4\" awardDay=\"2000-01-01\"/>");
    DesktopHostMethods nextDay(settings());
    EXPECT_EQ(call(HostMethodTable::kGetAwardDots), DesktopHostMethods::kDailyDots);
    EXPECT_NE(nextDay.leaderboardText().find("Classic: 3"), std::string::npos);
}

TEST_F(DesktopHostMethodsTest, AnUnreadableRecordsFileIsLoggedAndSetAside) {
    writeAll(recordsPath(), "<hostRecords classic=");
    // Capturing starts before the object is built because the records are read in its constructor.
    testing_support::LogCapture log;
    DesktopHostMethods methods(settings());
    EXPECT_TRUE(log.contains("cannot read"));
    EXPECT_EQ(call(HostMethodTable::kGetAwardDots), DesktopHostMethods::kDailyDots);
    call(HostMethodTable::kSubmitScore, {1, 42});
    EXPECT_EQ(readAll(recordsPath() + ".unreadable"), "<hostRecords classic=");
    // Built while the first object is still alive, so the score must have been written during the
    // submitScore call and not on destruction.
    DesktopHostMethods again(settings());
    EXPECT_NE(again.leaderboardText().find("Arcade: 42"), std::string::npos);
}

} // namespace
