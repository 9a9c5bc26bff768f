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

// The host's start-up lines: one at the first frame, then one, once, at the first frame of the
// screen the splash hands over to, on the real clock and with a fixed step (where the two are
// the same frame).
TEST_F(DesktopOutput, TheHostMarksTheFirstFrameAndTheFirstOneOfTheNextScene) {
    for (const char* step : {"--fixed-step", ""}) {
        const ProgramRun run =
            ProgramRun::start(dir, {std::string("--headless ") + step + " --data-dir '" + dir +
                                        "/data' --screenshot '" + dir + "/shot.png' --at 3",
                                    "", ""});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const std::string marker = " ms to the second scene's first frame: frames before it ";
        const std::size_t first = run.err.find("engine: host: start-up ");
        const std::size_t next = run.err.find(marker);
        ASSERT_NE(first, std::string::npos) << run.err;
        ASSERT_NE(next, std::string::npos) << run.err;
        EXPECT_LT(first, next) << run.err;
        EXPECT_EQ(run.err.find(marker, next + marker.size()), std::string::npos) << run.err;
    }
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
