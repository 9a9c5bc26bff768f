// The real program opened on its high-score screen (`--screen high-scores`) over a database in a
// bad state: missing, random bytes, without tables, cut short, locked by another program, or
// without its dot_info row. The screen comes up, the start says what is wrong in one line, the
// swipe, the global score button and the way back (its button or the back key) work, and the file
// is left byte for byte as it was.
#include "tests/host/desktop/smoke/BoardOnScreen.h"
#include "tests/host/desktop/smoke/Picture.h"
#include "tests/host/desktop/smoke/ProgramRun.h"
#include "tests/host/desktop/smoke/SmokeTest.h"
#include "tests/support/OtherConnection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

namespace {

namespace fs = std::filesystem;

enum class Back { Button, Key };

struct BadScoresFile {
    const char* name;
    // Damages the starter database placed at the path; null leaves the program without one.
    void (*damage)(const std::string& path);
    // What the start's one line says is wrong.
    const char* problem;
    bool locked;
    Back back;
};

void PrintTo(const BadScoresFile& bad, std::ostream* out) {
    *out << bad.name;
}

void exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

const BadScoresFile kBadScoresFiles[] = {
    {"Missing", nullptr, "is missing", false, Back::Key},
    {"RandomBytes",
     [](const std::string& path) {
         std::mt19937 generator(3);
         std::ofstream out(path, std::ios::binary | std::ios::trunc);
         for (int i = 0; i < 16384; ++i)
             out.put(char(generator()));
     },
     "is not a database (file is not a database)", false, Back::Button},
    {"NoTables",
     [](const std::string& path) {
         fs::remove(path);
         exec(path, "create table other (a); drop table other;");
     },
     "lacks the table best_score", false, Back::Key},
    {"CutShort", [](const std::string& path) { fs::resize_file(path, 4096 + 2048); }, "is damaged",
     false, Back::Button},
    {"Locked", [](const std::string&) {}, "is locked by another program", true, Back::Key},
    {"DotInfoWithoutItsRow", [](const std::string& path) { exec(path, "delete from dot_info"); },
     "holds 0 rows of dots and props instead of one", false, Back::Button},
};

int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// How much of the game's picture `name` the frame shows with its top centre at (x, top) in
// design units.
double likenessAt(const std::string& frame, const std::string& name, float x, float top) {
    const std::optional<Picture> shot = Picture::load(frame);
    const std::optional<Picture> part =
        Picture::load(std::string(HUE_RESOURCES_DIR) + "/images/" + name);
    EXPECT_TRUE(shot && part) << frame << " " << name;
    if (!shot || !part)
        return 0;
    return shot->likeness(*part, int(x) - part->width / 2, kFrameHeight - int(top), part->height,
                          kSameColor);
}

class BadDataFilesHighScores : public SmokeTest,
                               public ::testing::WithParamInterface<BadScoresFile> {};

} // namespace

TEST_P(BadDataFilesHighScores, TheScreenOpensSaysWhatIsWrongGoesBackAndKeepsTheFile) {
    const BadScoresFile& bad = GetParam();
    // The program finds its starter database beside itself: a copy of it in a folder of its own,
    // without the starter when the database is to be missing.
    const std::string program = copyProgramWithResources(dir);
    const std::string data = dir + "/data";
    const std::string database = data + "/databases/_info.bin";
    if (bad.damage) {
        fs::create_directories(fs::path(dir) / "starter");
        fs::copy_file(HUE_STARTER_DATABASE, fs::path(dir) / "starter" / "_info.bin");
        fs::create_directories(fs::path(database).parent_path());
        fs::copy_file(HUE_STARTER_DATABASE, database);
        bad.damage(database);
    }
    const std::string before = readWholeFile(database);
    // Another program in the middle of a commit for the whole run.
    std::optional<testing_support::OtherConnection> lock;
    if (bad.locked)
        lock.emplace(database, "BEGIN EXCLUSIVE");

    // The screen is on from the first frame: a swipe to the arcade list, the global score
    // button, then back once the key is live, and the home menu flown in.
    const std::string replay = dir + "/high-scores.txt";
    std::ofstream(replay) << "frame 20 down 0 500 480\nframe 22 move 0 300 480\n"
                          << "frame 24 up 0 300 480\nframe 40 down 0 320 160\n"
                          << "frame 42 up 0 320 160\n"
                          << (bad.back == Back::Key ? "frame 80 back\n"
                                                    : "frame 80 down 0 60 874\nframe 82 up 0 60 "
                                                      "874\n");
    const std::string onScreen = dir + "/high-scores.png";
    const std::string atHome = dir + "/home.png";
    const ProgramRun run =
        ProgramRun::start(dir, {"--headless --fixed-step --screen high-scores --data-dir '" + data +
                                    "' --replay '" + replay + "' --screenshot '" + onScreen +
                                    "' --at 1.2 --screenshot '" + atHome + "' --at 4.5",
                                "", "", program});
    lock.reset();
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(count(run.out, "DatabaseCheck"), 1) << run.out;
    EXPECT_EQ(count(run.out, std::string("_info.bin ") + bad.problem), 1) << run.out;
    EXPECT_EQ(count(run.err, "host: leaderboard: "), 1) << run.err;
    EXPECT_NE(run.out.find("HueChain: state "), std::string::npos) << run.out;
    keep(onScreen, std::string("bad-file-high-scores-") + bad.name + ".png");
    EXPECT_GT(likenessAt(onScreen, "ic_final_score.png", 320, 920), 0.9) << "no high scores";
    EXPECT_GT(likenessAt(atHome, "ic_title_logo.png", 320, 840), 0.9) << "back did not go home";
    EXPECT_TRUE(readWholeFile(database) == before) << "the file was changed";
}

INSTANTIATE_TEST_SUITE_P(Files, BadDataFilesHighScores, ::testing::ValuesIn(kBadScoresFiles),
                         [](const ::testing::TestParamInfo<BadScoresFile>& param) {
                             return std::string(param.param.name);
                         });
