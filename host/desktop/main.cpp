/*
 * Runs the desktop game from the command line: a bad option prints the usage to stderr and exits
 * with 2, help and version print to stdout and exit with 0, and otherwise the shell's result is
 * the exit status.
 */
#include "host/desktop/DesktopOptions.h"
#include "host/desktop/DesktopShell.h"

#include <csignal>
#include <cstdio>

#ifndef HUE_VERSION
#define HUE_VERSION "0"
#endif

int main(int argc, char** argv) {
    // Read before anything else, so time measured from it includes the option parsing.
    const DesktopShell::Clock::time_point processStart = DesktopShell::Clock::now();
    // A reader that goes away (`hue-chain | head`) must not end the game: its lines are dropped.
    std::signal(SIGPIPE, SIG_IGN);
    std::string error;
    DesktopOptions options =
        DesktopOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!error.empty()) {
        std::fprintf(stderr, "hue-chain: %s\n\n%s", error.c_str(), DesktopOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(DesktopOptions::usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("hue-chain %s\n", HUE_VERSION);
        return 0;
    }
    DesktopShell shell(std::move(options), processStart);
    return shell.run();
}
