#pragma once

#include <string>

// What the game's page offers the shell (the page's script, shell.html): its notice line, its
// overlay, the browser's storage of small values and the vibration call.
namespace web_page {

// Shows `text` on the page's notice line.
void say(const std::string& text);
// Tells the page (and whoever watches window.gameState) that the game runs.
void markReady();
// Marks the page's timeline with `name`: the steps of the start ("game-started", "saves-read",
// "canvas-opened", "sound-opened", "game-launched") and the first frame drawn with a screen
// ("splash-shown", "home-menu-shown"); the page's bench and tests read the time since navigation.
void markShown(const char* name);
// Adds a frame's own work (update and draw, in ms, started at `startMs` on the page's clock) to
// window.gameState.frameWork when the page's bench has put a list there.
void addFrameWork(double startMs, double workMs);
// Puts the words on the screen, one line each, into the page's text for screen readers.
void showScreenText(const std::string& lines);
// Shows the overlay with the best score of each mode.
void showBestScores(int classic, int arcade);
// The browser's storage of the page's origin; empty when absent or not readable.
std::string storedValue(const std::string& key);
void storeValue(const std::string& key, const std::string& value);
// A short vibration where the browser has the call; nothing elsewhere.
void vibrate();

} // namespace web_page
