/*
 * Simulates deuteranopia pixel by pixel: each stored sRGB color is decoded to linear light,
 * multiplied by a 3x3 matrix and encoded again, because the matrix holds for linear values. Alpha
 * passes through unchanged.
 */
#include "tools/assetgen/colorblind/Deuteranopia.h"

#include <algorithm>
#include <cmath>

namespace {

// Each row sums to about 1, so greys stay grey.
constexpr float kMatrix[3][3] = {{0.367322f, 0.860646f, -0.227968f},
                                 {0.280085f, 0.672501f, 0.047413f},
                                 {-0.011820f, 0.042940f, 0.968881f}};

float toLinear(float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float toStored(float v) {
    // The negative weights can push a channel out of range: pure blue gives a red of -0.228, which
    // becomes 0.
    v = std::clamp(v, 0.0f, 1.0f);
    return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}

Color simulate(Color c) {
    const float in[3] = {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
    float out[3];
    for (int row = 0; row < 3; ++row) {
        out[row] = kMatrix[row][0] * in[0] + kMatrix[row][1] * in[1] + kMatrix[row][2] * in[2];
    }
    return {toStored(out[0]), toStored(out[1]), toStored(out[2]), c.a};
}

} // namespace

Canvas simulateDeuteranopia(const Canvas& picture) {
    Canvas out(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            out.setPixel(x, y, simulate(picture.pixel(x, y)));
        }
    }
    return out;
}
