#pragma once

// The dots the host awards (its "getAwardDots"), collected into the balance exactly once. A host
// with "resetAwardDots" forgets what was collected; for a host without it, the answer last
// collected is remembered for the rest of the run and only what a later answer adds is new.
namespace AwardedDots {

struct Award {
    // The host's answer (0 when it has no "getAwardDots").
    int answer;
    // What of it has not been collected yet.
    int dots;
};

// Asks the host what it has awarded.
Award fetch();
// The award is in the balance on disk: the host forgets it, or the answer is remembered.
void markCollected(const Award& award);
// Forgets the remembered answer (a new run of the game).
void forget();

} // namespace AwardedDots
