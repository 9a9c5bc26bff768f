#include "engine/backends/web/BrowserSound.h"

#include <emscripten.h>

namespace {
bool soundAllowed = false;
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hueSoundAllowed() {
    soundAllowed = true;
}

// The events that count as the player's own act for the browser's sound rule, seen before the
// game's own handlers.
EM_JS(void, listenForFirstAct, (), {
    function wake() {
        var sdl = Module["SDL2"] || (Module["SDL2"] = {});
        if (!sdl.audioContext) {
            var Context = window.AudioContext || window.webkitAudioContext;
            if (!Context)
                return;
            sdl.audioContext = new Context();
            Module._hueSoundAllowed();
        }
        if (sdl.audioContext.state == "suspended")
            sdl.audioContext.resume();
    }
    [ "touchend", "mousedown", "keydown", "pointerup" ].forEach(
        function(type) { window.addEventListener(type, wake, true); });
});

namespace engine::backends::browser_sound {

void listen() {
    listenForFirstAct();
}

bool allowed() {
    return soundAllowed;
}

} // namespace engine::backends::browser_sound
