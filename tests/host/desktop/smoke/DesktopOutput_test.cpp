// Where the real hue-chain program's lines go: the game's log on standard output, the engine's
// and the host's diagnostics on standard error, nothing of a sound library's own.
#include "tests/host/desktop/smoke/ProgramRun.h"

#include <filesystem>

namespace {

using DesktopOutput = ProgramTest;

// A round opens the database, which the game logs.
std::string shotArguments(const std::string& dir) {
    return "--headless --fixed-step --mode classic --data-dir '" + dir + "/data' --screenshot '" +
           dir + "/shot.png' --at 0.1";
}

TEST_F(DesktopOutput, TheGameLogsToStandardOutputTheEngineToStandardError) {
    const ProgramRun run = ProgramRun::start(dir, {shotArguments(dir), "", ""});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("HueChain: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("engine: "), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("engine: host: frame "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("HueChain: "), std::string::npos) << run.err;
}

TEST_F(DesktopOutput, AReaderThatGoesAwayDoesNotEndTheGame) {
    const ProgramRun run = ProgramRun::start(dir, {shotArguments(dir), "", "| true"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir + "/shot.png")) << run.err;
}

TEST_F(DesktopOutput, WithoutASoundCardOnlyTheGameSaysItPlaysSilently) {
    const ProgramRun run =
        ProgramRun::start(dir, {shotArguments(dir), "env -u SDL_AUDIODRIVER", ""});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    if (run.err.find("playing silently") == std::string::npos)
        GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(run.err.find("ALSA lib"), std::string::npos) << run.err;
}

} // namespace
