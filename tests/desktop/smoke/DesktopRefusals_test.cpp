// Runs the real hue-chain program where it cannot do what it was asked, and checks that it says
// what is wrong and exits 1 instead of crashing or running on unseen.
#include "tests/desktop/smoke/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
namespace fs = std::filesystem;

class DesktopRefusals : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hue-chain-refusals-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        if (!HasFailure())
            fs::remove_all(dir_);
    }

    std::string dir_;
};

TEST_F(DesktopRefusals, AWorkingFolderThatIsGoneLeavesNoPlaceForTheData) {
    struct Case {
        const char* environment;
        const char* arguments;
        const char* says;
    };
    const Case cases[] = {
        {"", "--data-dir relative", "\"relative\""},
        {"env -u HOME -u XDG_DATA_HOME", "", "no home directory"},
    };
    for (const Case& c : cases) {
        const std::string gone = dir_ + "/gone";
        fs::create_directories(gone);
        const ProgramRun run = ProgramRun::start(
            dir_, {std::string(c.arguments) + " --headless --fixed-step",
                   "cd '" + gone + "' && rmdir '" + gone + "' && " + c.environment, ""});
        EXPECT_EQ(run.status, 1) << c.says << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
        EXPECT_EQ(run.err.find("terminate"), std::string::npos) << run.err;
    }
}

} // namespace
