#pragma once

namespace engine::backends {

// The browser's back (the phone's back gesture, the back button) as the game's back key. The
// page keeps one history entry of its own ahead of where it was opened: going back uses it up,
// the game hears a back key and the entry is put back, so the page stays open. `leave` gives
// the browser its back once the game has ended.
namespace browser_back {

void listen();
// How many backs arrived since the last call.
int takePresses();
void leave();

} // namespace browser_back

} // namespace engine::backends
