#include "Classes/app/HandOverScreen.h"
#include "host/web/WebShell.h"

#include <cstring>

// The page passes its query's "mode=classic" or "mode=arcade" as the first argument (see
// shell.html): that round opens after the splash instead of the home menu.
int main(int argc, char** argv) {
    HandOverScreen handOver = HandOverScreen::Home;
    if (argc > 1 && std::strcmp(argv[1], "classic") == 0)
        handOver = HandOverScreen::ClassicRound;
    else if (argc > 1 && std::strcmp(argv[1], "arcade") == 0)
        handOver = HandOverScreen::ArcadeRound;
    // The shell lives as long as the page: the browser calls its frames after main returns.
    static WebShell shell(handOver);
    return shell.start() ? 0 : 1;
}
