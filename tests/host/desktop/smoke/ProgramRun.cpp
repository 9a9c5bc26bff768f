/*
 * Runs the program through the shell and gathers its exit status and output from files in the
 * test's folder. start builds one command line, waits for it to end and reads the three files back
 * into a ProgramRun. ProgramTest supplies the folder they live in.
 */
#include "tests/host/desktop/smoke/ProgramRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string copyProgramWithResources(const std::string& dir) {
    namespace fs = std::filesystem;
    const fs::path program = fs::path(dir) / "hue-chain";
    std::error_code linked;
    // A hard link cannot cross file systems, so a failure here falls back to a real copy.
    fs::create_hard_link(HUE_CHAIN_PROGRAM, program, linked);
    if (linked)
        fs::copy_file(HUE_CHAIN_PROGRAM, program);
    fs::copy(HUE_RESOURCES_DIR, fs::path(dir) / "Resources", fs::copy_options::recursive);
    return program.string();
}

ProgramRun ProgramRun::start(const std::string& dir, const Call& call) {
    const std::string outPath = dir + "/program.out";
    const std::string errPath = dir + "/program.err";
    const std::string statusPath = dir + "/program.status";
    // Libraries to keep loaded for the whole run (see tests/host/desktop/smoke/CMakeLists.txt).
    const char* preload = std::getenv("HUE_SMOKE_PRELOAD");
    const std::string program = (preload ? "LD_PRELOAD='" + std::string(preload) + "' " : "") +
                                "'" + (call.program.empty() ? HUE_CHAIN_PROGRAM : call.program) +
                                "'";
    // The status comes through a file so that the program may sit in a pipeline.
    const std::string command = "{ " + call.before + " " + program + " " + call.arguments +
                                " 2> '" + errPath + "'; echo $? > '" + statusPath + "'; } " +
                                (call.outputTo.empty() ? "> '" + outPath + "'" : call.outputTo);
    // Leftovers of an earlier run in the same folder would otherwise be read as this run's
    // results.
    for (const std::string& path : {outPath, errPath, statusPath})
        std::remove(path.c_str());
    std::system(command.c_str());
    ProgramRun run;
    run.out = readWholeFile(outPath);
    run.err = readWholeFile(errPath);
    // With no status file the text is empty and status keeps its -1.
    std::istringstream(readWholeFile(statusPath)) >> run.status;
    return run;
}

void ProgramTest::SetUp() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/hue-chain-run-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
}

void ProgramTest::TearDown() {
    if (!HasFailure())
        std::filesystem::remove_all(dir);
}
