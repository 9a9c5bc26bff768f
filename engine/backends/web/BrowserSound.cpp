#include "engine/backends/web/BrowserSound.h"

#include <emscripten.h>

namespace {
bool soundAllowed = false;
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hueSoundAllowed() {
    soundAllowed = true;
}

// The player's touches, clicks and keys, seen before the game's own handlers. The context is
// made as the finger comes down, so its making (a tenth of a second for a browser's first)
// passes while the finger is on the glass; the lift, the act a browser counts for a touch, wakes
// it.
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
    [ "touchstart", "pointerdown", "touchend", "mousedown", "keydown", "pointerup" ].forEach(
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
