/*
 * Picks the starting window size in whole steps of 2 × 3 pixels, which keeps the portrait shape
 * exact.
 */
#include "host/desktop/WindowSize.h"

#include "Classes/app/DesignSize.h"

#include <SDL.h>

#include <algorithm>

namespace {
// The window keeps the design's 2 : 3 shape and is at most the design size.
static_assert(kDesignSize.width * 3 == kDesignSize.height * 2);
constexpr int kLargestStep = kDesignSize.width / 2;
} // namespace

WindowSize WindowSize::largestPortraitFitting(int usableWidth, int usableHeight) {
    // A usable area of 1366 × 728 gives min(683, 242) = 242, so a 484 × 726 window; an area too
    // small for one step still gives 2 × 3.
    const int step = std::clamp(std::min(usableWidth / 2, usableHeight / 3), 1, kLargestStep);
    return {2 * step, 3 * step};
}

WindowSize WindowSize::forPrimaryDisplay() {
    SDL_Rect usable{0, 0, 0, 0};
    // An empty rectangle counts as a failure too. The full desktop mode is tried next, and the
    // design size stands in when that fails as well.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
            return largestPortraitFitting(kDesignSize.width, kDesignSize.height);
        usable.w = mode.w;
        usable.h = mode.h;
    }
    return largestPortraitFitting(usable.w, usable.h);
}
