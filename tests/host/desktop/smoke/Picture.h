#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A PNG's pixels, to look at what the program put on screen.
struct Picture {
    struct Rgb {
        int r = 0;
        int g = 0;
        int b = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Nothing when the file cannot be read as a picture.
    static std::optional<Picture> load(const std::string& path);
    // The pixel at (x, y) from the top-left; black outside.
    Rgb at(int x, int y) const;
    // The mean colour of the (2r + 1)² pixels around (x, y), so one odd pixel decides nothing.
    Rgb around(int x, int y, int r) const;
    static int distance(const Rgb& a, const Rgb& b);
    // The share, 0 to 1, of the opaque pixels of `part`'s top `rows` rows (every fourth pixel
    // each way) that this picture shows within `tolerance` with `part`'s top-left corner at
    // (left, top): whether a picture of the game is on screen there.
    double likeness(const Picture& part, int left, int top, int rows, int tolerance) const;
};
