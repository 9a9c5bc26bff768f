#include "Classes/round/GameMode.h"
#include "host/web/WebShell.h"

#include <cstring>

// The page passes its query's "mode=arcade" as the first argument (see shell.html).
int main(int argc, char** argv) {
    const int mode =
        argc > 1 && std::strcmp(argv[1], "arcade") == 0 ? GameMode::kArcade : GameMode::kClassic;
    // The shell lives as long as the page: the browser calls its frames after main returns.
    static WebShell shell(mode);
    return shell.start() ? 0 : 1;
}
