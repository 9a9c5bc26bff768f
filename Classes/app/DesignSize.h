#pragma once

// The screen the game is laid out on, in design units: portrait, 2 : 3, stretched over the whole
// frame whatever the frame's shape. The application gives it to the director; the hosts size
// their windows by it.
struct DesignSize {
    int width;
    int height;
};

inline constexpr DesignSize kDesignSize{640, 960};
