// The real program beside a resources folder that lacks a picture, a sound or the font, or holds
// garbage in its place: the game starts, names what is wrong in one line, and a round plays.
#include "tests/host/desktop/smoke/BoardOnScreen.h"
#include "tests/host/desktop/smoke/ProgramRun.h"
#include "tests/host/desktop/smoke/SmokeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

struct BrokenFile {
    const char* name;
    // Under Resources/.
    const char* file;
    bool garbage;
    // The one line that says what is wrong.
    const char* line;
};

void PrintTo(const BrokenFile& broken, std::ostream* out) {
    *out << broken.name;
}

const BrokenFile kBrokenFiles[] = {
    {"MissingDotPicture", "images/ic_dot_1.png", false, "TextureCache: no image file ic_dot_1.png"},
    {"GarbageDotPicture", "images/ic_dot_2.png", true, "TextureCache: cannot decode image"},
    {"MissingChainNote", "audio/ic_dot_1.mp3", false,
     "SoundEngine: no file for audio/ic_dot_1.mp3"},
    {"GarbageClick", "audio/ic_button.mp3", true, "sound: cannot decode"},
    {"MissingFont", "fonts/LiberationSans-Regular.ttf", false, "fonts: cannot open"},
    {"GarbageFont", "fonts/LiberationSans-Regular.ttf", true, "fonts: cannot open"},
};

int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

class BrokenResources : public ProgramTest, public ::testing::WithParamInterface<BrokenFile> {};

} // namespace

TEST_P(BrokenResources, TheGameStartsSaysWhatIsWrongOnceAndARoundPlays) {
    const BrokenFile& broken = GetParam();
    // The program finds its resources beside itself: a copy of it in a folder of its own.
    const std::string program = copyProgramWithResources(dir);
    fs::create_directories(fs::path(dir) / "starter");
    fs::copy_file(HUE_STARTER_DATABASE, fs::path(dir) / "starter" / "_info.bin");
    const fs::path target = fs::path(dir) / "Resources" / broken.file;
    fs::remove(target);
    if (broken.garbage) {
        std::mt19937 generator(5);
        std::ofstream out(target, std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            out.put(char(generator()));
    }
    const std::string replay = dir + "/chain.txt";
    std::ofstream(replay) << "frame " << kRoundOpensAtFrame + 20 << " down 0 79 252\nframe "
                          << kRoundOpensAtFrame + 24 << " move 0 175 252\nframe "
                          << kRoundOpensAtFrame + 28
                          << " up 0 175 252\n"
                          // The pause panel's resume button, heard as the click.
                          << "frame " << kRoundOpensAtFrame + 30 << " back\nframe "
                          << kRoundOpensAtFrame + 66 << " down 0 320 616\nframe "
                          << kRoundOpensAtFrame + 68 << " up 0 320 616\n";

    const ProgramRun run = ProgramRun::start(
        dir, {"--headless --fixed-step --mode classic --data-dir '" + dir + "/data' --replay '" +
                  replay + "' --screenshot '" + dir + "/shot.png' --at 2",
              "", "", program});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(count(run.err, broken.line), 1) << run.err;
    EXPECT_NE(run.out.find("HueChain: state "), std::string::npos) << run.out;
    EXPECT_EQ(query(dir + "/data/databases/_info.bin", "PRAGMA integrity_check"),
              (std::vector<std::vector<std::string>>{{"ok"}}));
    EXPECT_TRUE(fs::exists(dir + "/shot.png"));
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenResources, ::testing::ValuesIn(kBrokenFiles),
                         [](const ::testing::TestParamInfo<BrokenFile>& param) {
                             return std::string(param.param.name);
                         });
