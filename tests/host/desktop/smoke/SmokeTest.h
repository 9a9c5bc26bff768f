#pragma once

#include "tests/host/desktop/smoke/ProgramRun.h"

#include <string>
#include <vector>

// A run of the real program in a fresh folder: headless, or in a real window under Xvfb when the
// test program was started with --window. Its pictures are kept where people look at a build's.
class SmokeTest : public ProgramTest {
public:
    // Set by the test program's --window.
    static bool inWindow;

protected:
    void SetUp() override;

    // Runs the program with `arguments`; its exit status, its output in `log`.
    int runProgram(const std::string& arguments, std::string& log) const;
    // Keeps a copy of the picture at `path` as "desktop-smoke-<headless|xvfb>-<name>".
    static void keep(const std::string& path, const std::string& name);
};

// Every row of a query on the database file, each as its columns' text.
std::vector<std::vector<std::string>> query(const std::string& path, const std::string& sql);
