#pragma once

#include "Classes/app/HandOverScreen.h"

#include <string>
#include <vector>

// What the player (or a test) asked of the desktop program on its command line.
struct DesktopOptions {
    struct Screenshot {
        std::string path;
        double atSeconds = 0;
    };

    // The window's size in pixels; 0 × 0 chooses the largest 2 : 3 size that fits the screen.
    int width = 0;
    int height = 0;
    // Holds the writable directory and the databases; empty means the desktop's usual place.
    std::string dataDir;
    // The screen the splash screen hands over to: the home menu, the round of --mode or the
    // screen of --screen.
    HandOverScreen screen = HandOverScreen::Home;
    bool fixedStep = false;
    std::string replayPath;
    std::string recordPath;
    // In the order given; the program quits after the last one.
    std::vector<Screenshot> screenshots;
    bool headless = false;
    bool help = false;
    bool version = false;

    // Reads the arguments after the program's name. On a mistake `error` says what was wrong.
    static DesktopOptions parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* usage();
};
