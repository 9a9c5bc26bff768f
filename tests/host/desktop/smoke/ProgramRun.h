#pragma once

#include <gtest/gtest.h>

#include <string>

// The real hue-chain program started through the shell, as a player or a script starts it.
struct ProgramRun {
    // What to run: `arguments` after the program's name, `before` in front of it (an `env ...`,
    // a `cd ... &&`), and where its standard output goes ("" keeps it in `out`; "| true" hands
    // it to a reader that closes at once).
    struct Call {
        std::string arguments;
        std::string before;
        std::string outputTo;
        // A copy of the program to run instead of the build's own ("" for the build's).
        std::string program = {};
    };

    // The exit status, or 128 + the signal that ended it.
    int status = -1;
    std::string out;
    std::string err;

    // Runs `call` with its output files in the folder `dir`.
    static ProgramRun start(const std::string& dir, const Call& call);
};

// The whole content of a file; empty when it cannot be read.
std::string readWholeFile(const std::string& path);

// A copy of the program in `dir` with a copy of its resources folder beside it, for a run that
// changes what the program finds beside itself; the copy's path.
std::string copyProgramWithResources(const std::string& dir);

// A test of program runs, each in a fresh folder `dir_`, kept when the test failed.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string dir;
};
