/*
 * Turns the command line into a DesktopOptions, with an error text that stays empty on success.
 * CLI11 splits the line and checks the fixed word choices; sizes, seconds and clashing options are
 * checked by hand afterwards, and the first mistake ends the work. Options read before a mistake
 * stay in the returned value, so a caller has to look at the error before using it.
 */
#include "host/desktop/DesktopOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kLargestSide = 16384;

// One side of "WxH": digits only, 1 to kLargestSide; numbers no int holds are refused, not
// wrapped.
bool parseSide(const char* first, const char* last, int& side) {
    // from_chars accepts a leading minus, so the first character is checked here; the empty range
    // is refused before that character is read.
    if (first == last || *first < '0' || *first > '9')
        return false;
    const std::from_chars_result read = std::from_chars(first, last, side);
    // Reading has to stop exactly at the end, so "640px" is refused although 640 was read.
    return read.ec == std::errc() && read.ptr == last && side >= 1 && side <= kLargestSide;
}

bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "640x960" gives 640 and 960, while "640x960x2" fails because the
    // second side is then "960x2".
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const char* begin = text.data();
    return parseSide(begin, begin + x, width) &&
           parseSide(begin + x + 1, begin + text.size(), height);
}

bool parseSeconds(const std::string& text, double& seconds) {
    // strtod turns an empty text into 0 with end already on the terminator, which the test below
    // would accept.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtod reports a number out of range through errno and does not clear an older value.
    errno = 0;
    seconds = std::strtod(text.c_str(), &end);
    // "1.5s" fails because end stops at the s; "inf" and "nan", which strtod does read, fail the
    // isfinite test.
    return errno == 0 && *end == '\0' && std::isfinite(seconds) && seconds >= 0;
}

// The n-th value given to `option`, counting from 0.
const std::string& occurrence(const CLI::Option* option, std::size_t n) {
    // The index is not checked here: n must be below the number of values the option was given.
    return option->results()[n];
}

// Pairs each --screenshot FILE with the --at SECONDS that follows it, in the order given.
std::string readScreenshots(const CLI::App& app, const CLI::Option* screenshot,
                            const CLI::Option* at, DesktopOptions& options) {
    // Each option keeps its values in a list of its own, so each needs its own counter;
    // parse_order() supplies how the two were interleaved.
    std::size_t shots = 0;
    std::size_t times = 0;
    bool awaitingAt = false;
    // For "--screenshot a --at 2 --screenshot b --at 1" the loop pairs a with 2 and b with 1, and
    // the sort then puts b first.
    for (const CLI::Option* option : app.parse_order()) {
        if (option == screenshot) {
            if (awaitingAt)
                return "--screenshot " + options.screenshots.back().path + " has no --at";
            // The 0 is a placeholder that the following --at overwrites in place.
            options.screenshots.push_back({occurrence(screenshot, shots++), 0});
            awaitingAt = true;
        } else if (option == at) {
            const std::string& value = occurrence(at, times++);
            if (!awaitingAt)
                return "--at belongs after a --screenshot FILE";
            if (!parseSeconds(value, options.screenshots.back().atSeconds))
                return "--at wants a number of seconds, not \"" + value + "\"";
            awaitingAt = false;
        }
    }
    // Catches a last --screenshot without a time, which no later option in the loop could reveal.
    if (awaitingAt)
        return "--screenshot " + options.screenshots.back().path + " has no --at";
    // Each shot is of the frame at its own time, whatever the order they were given in; the
    // run ends at the last.
    std::stable_sort(options.screenshots.begin(), options.screenshots.end(),
                     [](const DesktopOptions::Screenshot& a, const DesktopOptions::Screenshot& b) {
                         // Shots with equal times compare as equal, so the stable sort keeps them
                         // in the order given.
                         return a.atSeconds < b.atSeconds;
                     });
    return {};
}
} // namespace

// Nothing ties this text to the code: an option changed in parse, or another kLargestSide, has to
// be written in here too.
const char* DesktopOptions::usage() {
    return "Usage: hue-chain [options]\n"
           "\n"
           "  --size WxH          window size in pixels, each side 1 to 16384 (default: the\n"
           "                      largest 2:3 size that fits the screen, at most 640x960)\n"
           "  --data-dir DIR      keep the settings and the database in DIR\n"
           "  --mode MODE         open a round instead of the home menu once the splash\n"
           "                      screen is done: classic (60 seconds) or arcade (30 moves)\n"
           "  --screen SCREEN     open SCREEN instead of the home menu once the splash screen\n"
           "                      is done: high-scores (the local top scores); not together\n"
           "                      with --mode, which chooses that screen too\n"
           "  --fixed-step        every frame advances exactly 1/60 s and first waits for the\n"
           "                      pictures loading in the background\n"
           "  --replay FILE       play the input events of FILE\n"
           "  --record FILE       write this session's input events to FILE\n"
           "  --screenshot FILE --at SECONDS\n"
           "                      write the frame shown at that game time to FILE (PNG);\n"
           "                      may be given more than once; the game quits after the last\n"
           "  --headless          no window and no display: SDL's dummy video driver and an\n"
           "                      offscreen software renderer\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

DesktopOptions DesktopOptions::parse(const std::vector<std::string>& arguments,
                                     std::string& error) {
    DesktopOptions options;
    error.clear();
    // The usage text above is the help; the library only reads the line.
    CLI::App app("hue-chain");
    // Called without a name, this removes CLI11's built-in help flag, whose names would clash with
    // the -h,--help flag added below.
    app.set_help_flag();
    std::string size;
    // With TakeLast a repeated option overrides the earlier one; by default CLI11 treats the
    // repeat as an error.
    app.add_option("--size", size)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    CLI::Option* dataDir = app.add_option("--data-dir", options.dataDir)
                               ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string mode;
    app.add_option("--mode", mode)
        ->check(CLI::IsMember({"classic", "arcade"}))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string screen;
    app.add_option("--screen", screen)
        ->check(CLI::IsMember({"high-scores"}))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--replay", options.replayPath)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--record", options.recordPath)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Every value is kept, since readScreenshots looks them up by position.
    CLI::Option* screenshot =
        app.add_option("--screenshot")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    CLI::Option* at = app.add_option("--at")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_flag("--fixed-step", options.fixedStep);
    app.add_flag("--headless", options.headless);
    app.add_flag("-h,--help", options.help);
    app.add_flag("--version", options.version);
    // CLI11 reads the arguments from the last to the first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& mistake) {
        // Unknown options, missing values and words outside the IsMember lists all end up here.
        error = mistake.what();
        return options;
    }
    // An empty name would mean the player's own folder, which a script's unset variable must
    // not reach.
    if (dataDir->count() > 0 && options.dataDir.empty()) {
        error = "--data-dir wants a folder, not an empty name";
        return options;
    }
    // An empty size skips the parsing, so width and height keep the values DesktopOptions starts
    // with.
    if (!size.empty() && !parseSize(size, options.width, options.height)) {
        error = "--size wants WxH, each side a whole number from 1 to " +
                std::to_string(kLargestSide) + ", not \"" + size + "\"";
        return options;
    }
    // Both name the one screen the splash hands over to; neither is taken over the other.
    if (!mode.empty() && !screen.empty()) {
        error = "--screen and --mode both choose the screen the splash screen hands over to; "
                "give one of them";
        return options;
    }
    // The IsMember check has let through only two words, so whatever is not "arcade" is "classic".
    if (!mode.empty())
        options.screen =
            mode == "arcade" ? HandOverScreen::ArcadeRound : HandOverScreen::ClassicRound;
    if (!screen.empty())
        options.screen = HandOverScreen::HighScores;
    error = readScreenshots(app, screenshot, at, options);
    return options;
}
