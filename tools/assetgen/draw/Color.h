#pragma once

#include <algorithm>

// A straight (not premultiplied) color, every channel from 0 to 1, in sRGB as stored in files.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

// The color of 8-bit channels, as the game's tables give them.
constexpr Color rgb(int r, int g, int b, float a = 1) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            a};
}

constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

constexpr Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Moves the color a fraction t of the way to white, keeping its alpha.
constexpr Color lighter(Color c, float t) {
    return mix(c, {1, 1, 1, c.a}, t);
}

// Moves the color a fraction t of the way to black, keeping its alpha.
constexpr Color darker(Color c, float t) {
    return mix(c, {0, 0, 0, c.a}, t);
}

// Perceived brightness from 0 (black) to 1 (white), for choosing ink that reads on a fill.
constexpr float brightness(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}
