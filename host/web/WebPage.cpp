/*
 * Bridges the C++ shell and the page's JavaScript. Each EM_JS block is a JavaScript body callable
 * as a C function, and the web_page functions wrap these so that callers need not handle raw
 * memory. Texts cross as pointers into the module's memory: UTF8ToString() copies them for the
 * page, and the one text that comes back is a heap copy. The hooks on Module are optional, and a
 * call whose hook is absent does nothing.
 */
#include "host/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

EM_JS(void, pageSay, (const char* text), {
    if (Module.hueNotice)
        Module.hueNotice(UTF8ToString(text));
});

// An existing gameState is extended, not replaced, so whatever the page has already put there
// survives.
EM_JS(void, pageMarkReady, (), {
    const state = (window.gameState = window.gameState || {});
    state.ready = true;
});

EM_JS(void, pageMarkShown, (const char* name), { performance.mark(UTF8ToString(name)); });

// Also does nothing while gameState itself does not exist yet.
EM_JS(void, pageAddFrameWork, (double startMs, double workMs), {
    const list = window.gameState && window.gameState.frameWork;
    if (list)
        list.push([ startMs, workMs ]);
});

// The lines arrive joined by line feeds; an empty text reaches the hook as a list with one empty
// string.
EM_JS(void, pageShowScreenText, (const char* lines), {
    if (Module.hueScreenText)
        Module.hueScreenText(UTF8ToString(lines).split("\n"));
});

EM_JS(void, pageShowBestScores, (int classic, int arcade), {
    if (Module.hueBestScores)
        Module.hueBestScores(classic, arcade);
});

// A copy of the stored text on the heap, freed by the caller; null when there is none.
EM_JS(char*, pageStoredValue, (const char* key), {
    let value = null;
    try {
        // Reaching localStorage can throw when the browser denies it to the page; that is treated
        // as no value.
        value = window.localStorage.getItem(UTF8ToString(key));
    } catch (error) {
        value = null;
    }
    if (value == null)
        return 0;
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
});

EM_JS(void, pageStoreValue, (const char* key, const char* value), {
    try {
        // Throws when storage is full or denied; the value is then not kept, and the game goes on.
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    } catch (error) {
        console.log("storage: cannot keep " + UTF8ToString(key));
    }
});

// The duration is in milliseconds.
EM_JS(void, pageVibrate, (), {
    if (navigator.vibrate)
        navigator.vibrate(40);
});

namespace web_page {

void say(const std::string& text) {
    pageSay(text.c_str());
}

void markReady() {
    pageMarkReady();
}

void markShown(const char* name) {
    pageMarkShown(name);
}

void addFrameWork(double startMs, double workMs) {
    pageAddFrameWork(startMs, workMs);
}

void showScreenText(const std::string& lines) {
    pageShowScreenText(lines.c_str());
}

void showBestScores(int classic, int arcade) {
    pageShowBestScores(classic, arcade);
}

// A missing value and a stored empty one both come back as an empty string.
std::string storedValue(const std::string& key) {
    char* copy = pageStoredValue(key.c_str());
    if (!copy)
        return {};
    std::string value(copy);
    // The block came from _malloc(), so it goes back through free() once the string holds its own
    // copy.
    std::free(copy);
    return value;
}

void storeValue(const std::string& key, const std::string& value) {
    pageStoreValue(key.c_str(), value.c_str());
}

void vibrate() {
    pageVibrate();
}

} // namespace web_page
