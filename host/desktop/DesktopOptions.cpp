#include "host/desktop/DesktopOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int kLargestSide = 16384;

bool parseSize(const std::string& text, int& width, int& height) {
    char tail = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2)
        return false;
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

bool parseSeconds(const std::string& text, double& seconds) {
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    seconds = std::strtod(text.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(seconds) && seconds >= 0;
}
} // namespace

const char* DesktopOptions::usage() {
    return "Usage: hue-chain [options]\n"
           "\n"
           "  --size WxH          window size in pixels (default: the largest 2:3 size that\n"
           "                      fits the screen, at most 640x960)\n"
           "  --data-dir DIR      keep the settings and the database in DIR\n"
           "  --fixed-step        every frame advances exactly 1/60 s\n"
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
    bool awaitingAt = false;
    for (std::size_t i = 0; i < arguments.size() && error.empty(); ++i) {
        const std::string& option = arguments[i];
        const bool takesValue = option == "--size" || option == "--data-dir" ||
                                option == "--replay" || option == "--record" ||
                                option == "--screenshot" || option == "--at";
        if (takesValue && i + 1 >= arguments.size()) {
            error = option + " needs a value";
            break;
        }
        const std::string value = takesValue ? arguments[++i] : std::string();
        if (option == "--size") {
            if (!parseSize(value, options.width, options.height))
                error = "--size wants WxH with positive numbers, not \"" + value + "\"";
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--replay") {
            options.replayPath = value;
        } else if (option == "--record") {
            options.recordPath = value;
        } else if (option == "--screenshot") {
            if (awaitingAt)
                error = "--screenshot " + options.screenshots.back().path + " has no --at";
            options.screenshots.push_back({value, 0});
            awaitingAt = true;
        } else if (option == "--at") {
            double seconds = 0;
            if (!awaitingAt)
                error = "--at belongs after a --screenshot FILE";
            else if (!parseSeconds(value, seconds))
                error = "--at wants a number of seconds, not \"" + value + "\"";
            else
                options.screenshots.back().atSeconds = seconds;
            awaitingAt = false;
        } else if (option == "--fixed-step") {
            options.fixedStep = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else {
            error = "unknown option \"" + option + "\"";
        }
    }
    if (error.empty() && awaitingAt)
        error = "--screenshot " + options.screenshots.back().path + " has no --at";
    return options;
}
