#pragma once

namespace engine::backends {

// When the page may make sound. A browser lets sound start only in the handling of the player's
// first touch, click or key (and holds a sound context made before it silent): as the first of
// them begins the page makes the sound context, where SDL's sound device finds it, and `allowed`
// answers true from then on. Each later event of one wakes the context if it sleeps: the touch's
// lift, which a browser counts as the act, and any time after the browser put it to sleep.
namespace browser_sound {

void listen();
bool allowed();

} // namespace browser_sound

} // namespace engine::backends
