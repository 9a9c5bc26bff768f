/*
 * Checks how command-line arguments become a DesktopOptions and which ones are refused. Mistakes
 * come back through the error string, which stays empty when all went well, so a caller has to
 * look at it before using the options. Values may follow as the next argument or after an equals
 * sign, and a repeated option takes its last value. Screenshots are the exception: they add up,
 * and each needs its own --at.
 */
#include "host/desktop/DesktopOptions.h"

#include <gtest/gtest.h>

namespace {

// Passes straight on to DesktopOptions::parse; it just shortens the calls below.
DesktopOptions parse(const std::vector<std::string>& arguments, std::string& error) {
    return DesktopOptions::parse(arguments, error);
}

// Each --at belongs to the --screenshot before it, so a.png gets 0.5 s and b.png gets 2 s.
TEST(DesktopOptions, ReadsEveryOption) {
    std::string error;
    const DesktopOptions options =
        parse({"--size", "480x720", "--data-dir", "/tmp/d", "--fixed-step", "--replay", "in.txt",
               "--record", "out.txt", "--screenshot", "a.png", "--at", "0.5", "--screenshot",
               "b.png", "--at", "2", "--headless"},
              error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(options.width, 480);
    EXPECT_EQ(options.height, 720);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_TRUE(options.fixedStep);
    EXPECT_EQ(options.replayPath, "in.txt");
    EXPECT_EQ(options.recordPath, "out.txt");
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].path, "a.png");
    EXPECT_DOUBLE_EQ(options.screenshots[0].atSeconds, 0.5);
    EXPECT_EQ(options.screenshots[1].path, "b.png");
    EXPECT_DOUBLE_EQ(options.screenshots[1].atSeconds, 2.0);
    EXPECT_TRUE(options.headless);
    EXPECT_FALSE(options.help);
}

// The order is by time, and equal times keep the order of the command line: late.png and
// also-late.png are both at 5 s, so a sort that is not stable could swap them.
TEST(DesktopOptions, ScreenshotsAreTakenInTheOrderOfTheirTimes) {
    std::string error;
    const DesktopOptions options =
        parse({"--screenshot", "late.png", "--at", "5", "--screenshot", "early.png", "--at", "1",
               "--screenshot", "also-late.png", "--at", "5"},
              error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(options.screenshots.size(), 3u);
    EXPECT_EQ(options.screenshots[0].path, "early.png");
    EXPECT_EQ(options.screenshots[1].path, "late.png");
    EXPECT_EQ(options.screenshots[2].path, "also-late.png");
}

TEST(DesktopOptions, NoArgumentsMeanAWindowOfTheDefaultSize) {
    std::string error;
    const DesktopOptions options = parse({}, error);
    EXPECT_EQ(error, "");
    // Zero stands for no size given, which an explicit --size cannot produce because it starts at
    // 1.
    EXPECT_EQ(options.width, 0);
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.fixedStep);
    EXPECT_TRUE(options.screenshots.empty());
    EXPECT_EQ(options.screen, HandOverScreen::Home);
}

// Covers both ways of writing a value, and repeats: the later --mode wins, while naming the same
// screen twice is no conflict.
TEST(DesktopOptions, TheModeOrTheScreenChoosesWhatTheSplashHandsOverTo) {
    const struct {
        std::vector<std::string> arguments;
        HandOverScreen screen;
    } cases[] = {
        {{"--mode", "classic"}, HandOverScreen::ClassicRound},
        {{"--mode", "arcade"}, HandOverScreen::ArcadeRound},
        {{"--mode=arcade"}, HandOverScreen::ArcadeRound},
        {{"--mode", "arcade", "--mode", "classic"}, HandOverScreen::ClassicRound},
        {{"--screen", "high-scores"}, HandOverScreen::HighScores},
        {{"--screen=high-scores", "--screen", "high-scores"}, HandOverScreen::HighScores},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(parse(c.arguments, error).screen, c.screen) << c.arguments.back();
        EXPECT_EQ(error, "") << c.arguments.back();
    }
}

TEST(DesktopOptions, HelpAndVersion) {
    std::string error;
    EXPECT_TRUE(parse({"--help"}, error).help);
    EXPECT_TRUE(parse({"--version"}, error).version);
    EXPECT_EQ(error, "");
}

// Only the reason is checked, not the options returned with it. The rows cover missing values,
// sizes out of shape or range, times without a picture and pictures without a time, and unknown
// names; names are case-sensitive.
TEST(DesktopOptions, MistakesAreRefusedWithAReason) {
    const std::vector<std::vector<std::string>> mistakes{
        {"--size"},
        {"--size", "640"},
        {"--size", "0x960"},
        {"--size", "-640x960"},
        {"--size", "640x960x2"},
        {"--size", "99999x960"},
        {"--screenshot", "a.png"},
        {"--screenshot", "a.png", "--screenshot", "b.png", "--at", "1"},
        {"--at", "1"},
        {"--screenshot", "a.png", "--at", "soon"},
        {"--screenshot", "a.png", "--at", "-1"},
        {"--screenshot", "a.png", "--at", "nan"},
        {"--replay"},
        {"--fullscreen"},
        {"--mode"},
        {"--mode", "zen"},
        {"--mode", "Arcade"},
        {"--screen"},
        {"--screen", "home"},
        {"--screen", "settings"},
        {"--screen", "highscores"},
        {"--data-dir", ""},
        {"--data-dir="},
    };
    for (const std::vector<std::string>& arguments : mistakes) {
        std::string error;
        parse(arguments, error);
        EXPECT_NE(error, "") << arguments.back();
    }
}

// --mode and --screen each name the screen the splash hands over to; together neither wins.
TEST(DesktopOptions, AModeAndAScreenTogetherAreRefused) {
    const std::vector<std::vector<std::string>> both{
        {"--mode", "classic", "--screen", "high-scores"},
        {"--screen", "high-scores", "--mode", "arcade"},
    };
    for (const std::vector<std::string>& arguments : both) {
        std::string error;
        parse(arguments, error);
        EXPECT_NE(error.find("--screen and --mode"), std::string::npos) << error;
    }
}

// 4294967297 is 2^32 + 1 and 4294967306 is 2^32 + 10, so cut to 32 bits they would pass as a 1 x
// 10 window. The last two rows hold a sign and a space, which common number parsers would skip
// over.
TEST(DesktopOptions, SizesNoIntHoldsAreRefusedNotWrapped) {
    const std::vector<std::string> sizes{"4294967297x4294967306",    "99999x99999", "16385x960",
                                         "640x99999999999999999999", "+640x960",    "640x 960"};
    for (const std::string& size : sizes) {
        std::string error;
        const DesktopOptions options = parse({"--size", size}, error);
        EXPECT_NE(error.find("1 to 16384"), std::string::npos) << size << ": " << error;
        EXPECT_EQ(error.find("positive"), std::string::npos) << error;
    }
}

// 16384 and 1 are both ends of the allowed range. Of two sizes the later one replaces width and
// height together.
TEST(DesktopOptions, TheLargestSizeAndTheLastOfTwoAreTaken) {
    std::string error;
    DesktopOptions options = parse({"--size", "16384x1"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(options.width, 16384);
    EXPECT_EQ(options.height, 1);
    options = parse({"--size", "10x20", "--size=30x40"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(options.width, 30);
    EXPECT_EQ(options.height, 40);
}

} // namespace
