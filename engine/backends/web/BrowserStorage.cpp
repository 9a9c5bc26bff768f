#include "engine/backends/web/BrowserStorage.h"

#include <emscripten.h>

namespace {
void (*whenReady)() = nullptr;
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hueStorageReady() {
    if (whenReady)
        whenReady();
}

// The page's script keeps the state of the copies (window.gameState.saves counts those that
// finished, for whoever watches) and shows the one notice when saving fails.
EM_JS(void, mountSavedFolder, (const char* folder), {
    const path = UTF8ToString(folder);
    const state = (window.gameState = window.gameState || {});
    state.saves = 0;
    const storage = (Module.hueStorage = {running : false, again : false, warned : false});
    storage.failed = function(error) {
        console.log("storage: " + error);
        if (!storage.warned && Module.hueNotice)
            Module.hueNotice("Your progress cannot be saved in this browser: it will be lost " +
                             "when the page closes.");
        storage.warned = true;
    };
    storage.save = function() {
        if (storage.running) {
            storage.again = true;
            return;
        }
        storage.running = true;
        FS.syncfs(
            false, function(error) {
                storage.running = false;
                if (error)
                    storage.failed("cannot save (" + error + ")");
                else
                    state.saves++;
                if (storage.again) {
                    storage.again = false;
                    storage.save();
                }
            });
    };
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(
        true, function(error) {
            if (error)
                storage.failed("cannot read the saved files (" + error + ")");
            Module._hueStorageReady();
        });
    const hidden = function() {
        if (document.visibilityState != "visible")
            storage.save();
    };
    document.addEventListener("visibilitychange", hidden);
    window.addEventListener(
        "pagehide", function() { storage.save(); });
});

EM_JS(void, saveSavedFolder, (), { Module.hueStorage.save(); });

namespace engine::backends::browser_storage {

void open(const std::string& folder, void (*ready)()) {
    whenReady = ready;
    mountSavedFolder(folder.c_str());
}

void save() {
    saveSavedFolder();
}

} // namespace engine::backends::browser_storage
