#pragma once

namespace engine::backends {

// When the page may make sound. A browser lets sound start only in the handling of the player's
// first touch, click or key (and holds a sound context made before it silent): at the first of
// them the page makes the sound context there, where SDL's sound device finds it, and `allowed`
// answers true from then on. Each later one wakes the context again if the browser put it to
// sleep.
namespace browser_sound {

void listen();
bool allowed();

} // namespace browser_sound

} // namespace engine::backends
