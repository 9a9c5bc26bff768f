// Writes a picture as a deuteranope sees it, to check that the color-blind dot style reads.
//
//     colorblind <input picture> <output PNG>

#include "tools/assetgen/colorblind/Deuteranopia.h"

#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: colorblind <input picture> <output PNG>\n");
        return 2;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const auto picture = Canvas::load(argv[1]);
    const bool written = picture && simulateDeuteranopia(*picture).savePng(argv[2]);
    IMG_Quit();
    return written ? 0 : 1;
}
