// Runs the real hue-chain program where it cannot do what it was asked, and checks that it says
// what is wrong and exits 1 instead of crashing or running on unseen.
#include "tests/host/desktop/smoke/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

using DesktopRefusals = ProgramTest;

// The shell enters a folder and removes it before the program starts, so the program inherits a
// working folder that no longer exists.
TEST_F(DesktopRefusals, AWorkingFolderThatIsGoneLeavesNoPlaceForTheData) {
    struct Case {
        const char* environment;
        const char* arguments;
        const char* says;
    };
    // A relative data folder needs a working folder to be resolved against; with no data folder
    // given and both variables unset, there is no home to fall back on. Each case has its own
    // message.
    const Case cases[] = {
        {"", "--data-dir relative", "\"relative\""},
        {"env -u HOME -u XDG_DATA_HOME", "", "no home directory"},
    };
    for (const Case& c : cases) {
        const std::string gone = dir + "/gone";
        // The previous case's command removed the folder, so each pass makes it again.
        fs::create_directories(gone);
        const ProgramRun run = ProgramRun::start(
            dir, {std::string(c.arguments) + " --headless --fixed-step",
                  "cd '" + gone + "' && rmdir '" + gone + "' && " + c.environment, ""});
        EXPECT_EQ(run.status, 1) << c.says << "\n" << run.out << run.err;
        // A failed cd or rmdir would also give a failing status, so the program's own words are
        // looked for too.
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
        // The C++ runtime prints "terminate called" when an exception goes uncaught, which would
        // be a crash rather than a refusal.
        EXPECT_EQ(run.err.find("terminate"), std::string::npos) << run.err;
    }
}

// SDL_VIDEODRIVER is unset along with the display variables, since it could pick a driver that
// needs no display.
TEST_F(DesktopRefusals, WithoutADisplayItSaysToTryHeadless) {
    // The screenshot ends a run that goes on unseen, so a missed refusal fails instead of
    // hanging.
    const ProgramRun run =
        ProgramRun::start(dir, {"--fixed-step --data-dir '" + dir + "/data' --screenshot '" + dir +
                                    "/unseen.png' --at 0.1",
                                "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", ""});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("try --headless"), std::string::npos) << run.out << run.err;
    EXPECT_FALSE(fs::exists(dir + "/unseen.png"));
}

// /dev/full opens normally but fails writes with "no space left", so the error shows up only once
// data is written out, not at opening. The record case takes a writable screenshot as well, which
// leaves the record as the only output that can fail.
TEST_F(DesktopRefusals, ARecordOrAScreenshotThatCannotBeWrittenFailsTheRun) {
    const std::string outputs[] = {"--record /dev/full --screenshot '" + dir +
                                       "/shot.png' --at 0.1",
                                   "--screenshot /dev/full --at 0.1"};
    for (const std::string& output : outputs) {
        const ProgramRun run = ProgramRun::start(
            dir, {"--headless --fixed-step --data-dir '" + dir + "/data' " + output, "", ""});
        EXPECT_EQ(run.status, 1) << output << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("/dev/full"), std::string::npos) << run.out << run.err;
        // The run must not report success for a file whose bytes were lost.
        EXPECT_EQ((run.out + run.err).find("written to /dev/full"), std::string::npos) << run.out;
    }
}

TEST_F(DesktopRefusals, ARecordIsNeverWrittenOverThePlayersData) {
    const std::string data = dir + "/data";
    fs::create_directories(data + "/databases");
    fs::create_directory_symlink(data, dir + "/link");
    const std::string database = data + "/databases/_info.bin";
    // Both paths name the same file, the second through the symlink, so comparing the path's text
    // with the data folder's would miss it.
    for (const std::string& path : {database, dir + "/link/databases/_info.bin"}) {
        // The content is only a marker to compare byte for byte; writing it on each pass keeps one
        // case's damage from showing up in the next.
        std::ofstream(database) << "the player's scores";
        const ProgramRun run =
            ProgramRun::start(dir, {"--headless --fixed-step --data-dir '" + data + "' --record '" +
                                        path + "' --screenshot '" + dir + "/shot.png' --at 0.1",
                                    "", ""});
        EXPECT_EQ(run.status, 1) << path << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("a record may not be written"), std::string::npos)
            << run.out << run.err;
        EXPECT_EQ(readWholeFile(database), "the player's scores") << path;
    }
}

TEST_F(DesktopRefusals, AScreenshotIsWrittenWhereAskedButNeverOverThePlayersData) {
    const std::string data = dir + "/data";
    fs::create_directories(data + "/databases");
    fs::create_directories(dir + "/elsewhere");
    fs::create_directory_symlink(data, dir + "/link");
    const std::string database = data + "/databases/_info.bin";
    struct Case {
        std::string path; // a relative one from `dir`, the run's working folder
        bool refused;
    };
    // For example, "elsewhere/../link/files/new.png" starts in `dir`, steps into elsewhere and
    // back out, then follows the link to data/files/new.png, so it is refused although its text
    // never mentions data. The last path also contains "..", but ends outside the data folder and
    // must be accepted.
    const Case cases[] = {
        {database, true},
        {dir + "/elsewhere/../data/databases/_info.bin", true},
        {dir + "/link/databases/_info.bin", true},
        {data + "/files/new.png", true},
        {"data/databases/_info.bin", true},
        {"elsewhere/../link/files/new.png", true},
        {"shot.png", false},
        {"elsewhere/../elsewhere/shot.png", false},
    };
    for (const Case& c : cases) {
        std::ofstream(database) << "the player's scores";
        // The run starts from `dir` so that the relative paths in the table resolve there.
        const ProgramRun run =
            ProgramRun::start(dir, {"--headless --fixed-step --data-dir '" + data +
                                        "' --screenshot '" + c.path + "' --at 0.1",
                                    "cd '" + dir + "' &&", ""});
        // This test process has not changed its own working folder, so a relative path is joined
        // to `dir` before it is looked up.
        const std::string shot = c.path.front() == '/' ? c.path : dir + "/" + c.path;
        EXPECT_EQ(run.status, c.refused ? 1 : 0) << c.path << "\n" << run.out << run.err;
        // Checked both ways: a refusal has to mention the data folder, and an accepted path must
        // not bring up that message.
        EXPECT_EQ((run.out + run.err).find("data folder") != std::string::npos, c.refused)
            << c.path << "\n"
            << run.out << run.err;
        EXPECT_EQ(readWholeFile(database), "the player's scores") << c.path;
        // Two of the refused paths lead to this new file, so a refusal must also keep files from
        // being added, not just from being overwritten.
        EXPECT_FALSE(fs::exists(data + "/files/new.png"));
        if (!c.refused) {
            EXPECT_TRUE(fs::exists(shot)) << c.path;
        }
    }
}

} // namespace
