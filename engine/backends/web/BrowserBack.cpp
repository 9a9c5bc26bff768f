#include "engine/backends/web/BrowserBack.h"

#include <emscripten.h>

namespace {
int presses = 0;
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hueBackPressed() {
    ++presses;
}

EM_JS(void, listenForBack, (), {
    history.pushState({game : true}, "");
    window.addEventListener(
        "popstate", function() {
            history.pushState({game : true}, "");
            Module._hueBackPressed();
        });
});

EM_JS(void, leavePage, (), { history.go(-2); });

namespace engine::backends::browser_back {

void listen() {
    listenForBack();
}

int takePresses() {
    const int count = presses;
    presses = 0;
    return count;
}

void leave() {
    leavePage();
}

} // namespace engine::backends::browser_back
