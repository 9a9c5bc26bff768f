#pragma once

// Puts back the game's shared services at the end of a run, after the engine has taken the last
// screen off the stage: the database connection is closed however many opens are left, the sound
// service ends, the host's methods are forgotten, so are the awarded dots
// already collected from a host that cannot forget them, and new dots take their colours from
// lrand48 again. The next run starts as the first did.
void resetGameServices();
