#include "Classes/board/DotStandIn.h"

#include "Classes/board/BoardTables.h"

#include <algorithm>
#include <cmath>

namespace DotStandIn {

namespace {
// The size of every dot picture.
constexpr int kSide = 44;
constexpr float kRadius = 20;
} // namespace

engine::platform::Image picture(int style, int colorType) {
    // A style outside the four draws as the first, as the dots' pictures do.
    const int drawnStyle = style >= 0 && style <= 3 ? style : 0;
    const engine::Color3B color = BoardTables::rewardLabelColor(drawnStyle, colorType)
                                      .value_or(engine::Color3B{160, 160, 160});
    engine::platform::Image image{kSide, kSide, engine::platform::PixelBytes(kSide * kSide * 4, 0)};
    const float centre = kSide / 2.0f;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float distance = std::hypot(float(x) + 0.5f - centre, float(y) + 0.5f - centre);
            // One pixel of soft edge, as the real dots have.
            const float coverage = std::clamp(kRadius + 0.5f - distance, 0.0f, 1.0f);
            std::uint8_t* pixel = &image.pixels[std::size_t((y * kSide + x) * 4)];
            pixel[0] = color.r;
            pixel[1] = color.g;
            pixel[2] = color.b;
            pixel[3] = std::uint8_t(std::lround(coverage * 255));
        }
    return image;
}

} // namespace DotStandIn
