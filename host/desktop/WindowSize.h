#pragma once

// A window's size in pixels.
struct WindowSize {
    int width = 0;
    int height = 0;

    // The largest 2 : 3 portrait size that fits the usable area, at most 640 × 960 and at least
    // 2 × 3.
    static WindowSize largestPortraitFitting(int usableWidth, int usableHeight);
    // The default window on the primary display (its usable area when SDL can tell it).
    static WindowSize forPrimaryDisplay();
};
