#pragma once

#include <SDL.h>

#include <algorithm>
#ifdef __linux__
#include <sched.h>
#endif

namespace engine::backends {

// How many threads decode pictures: one a core but one, which the main thread keeps for the
// uploads; at least 1, at most 8. Counts the cores this process may run on (taskset narrows
// them) where the system says. None in the browser, whose build has no threads: background
// loads decode on the main thread at once and still complete in request order.
inline unsigned decodeWorkerCount() {
#if defined(__EMSCRIPTEN__)
    return 0;
#else
#ifdef __linux__
    cpu_set_t allowed;
    const int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed)
                                                                          : SDL_GetCPUCount();
#else
    const int cores = SDL_GetCPUCount();
#endif
    return unsigned(std::clamp(cores - 1, 1, 8));
#endif
}

} // namespace engine::backends
