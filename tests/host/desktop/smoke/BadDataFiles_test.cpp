// The real program on a data folder whose files are all bad at once: a database of random bytes,
// preferences that are not XML and host records cut short. It starts, says in one line each what
// is wrong, plays a round, keeps the preferences file aside before writing a whole one, and
// leaves the database byte for byte as it was.
#include "tests/host/desktop/smoke/BoardOnScreen.h"
#include "tests/host/desktop/smoke/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using BadDataFiles = ProgramTest;

int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

void write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(BadDataFiles, TheGameStartsSaysWhatIsWrongAndKeepsWhatItCannotRead) {
    std::mt19937 generator(3);
    std::string garbage(16384, '\0');
    for (char& c : garbage)
        c = char(generator());
    const std::string data = dir + "/data";
    write(data + "/databases/_info.bin", garbage);
    write(data + "/files/UserDefault.xml", "dot_color_type=2\n");
    write(data + "/host_records.xml", "<hostRecords classic=");
    const std::string replay = dir + "/chain.txt";
    std::ofstream(replay) << "frame " << kRoundOpensAtFrame + 20 << " down 0 79 252\nframe "
                          << kRoundOpensAtFrame + 24 << " move 0 175 252\nframe "
                          << kRoundOpensAtFrame + 28 << " up 0 175 252\n";

    const ProgramRun run = ProgramRun::start(
        dir, {"--headless --fixed-step --mode classic --data-dir '" + data + "' --replay '" +
                  replay + "' --screenshot '" + dir + "/shot.png' --at 2",
              "", ""});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(count(run.out, "_info.bin is not a database (file is not a database)"), 1) << run.out;
    EXPECT_EQ(count(run.err, "StoredSettings: cannot parse"), 1) << run.err;
    EXPECT_EQ(count(run.err, "host_records.xml; starting with empty records"), 1) << run.err;
    EXPECT_NE(run.out.find("HueChain: state "), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(dir + "/shot.png"));

    EXPECT_TRUE(readWholeFile(data + "/databases/_info.bin") == garbage);
    EXPECT_EQ(readWholeFile(data + "/files/UserDefault.xml.unreadable"), "dot_color_type=2\n");
    EXPECT_NE(readWholeFile(data + "/files/UserDefault.xml").find("isXMLFileExist"),
              std::string::npos);
}

} // namespace
