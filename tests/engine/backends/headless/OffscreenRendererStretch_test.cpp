/*
 * Draws one picture over the whole design at various output sizes and checks which picture pixel
 * shows at each output pixel. The picture's colours encode column and row, so the tests read a
 * source position straight back from a shown colour. The tests get their pixels from drawnFrame,
 * row by row from the top, so output pixel (x, y) is at y * width + x. Its last argument decides
 * whether the renderer learns the design size, which gives the last test its baseline.
 */
#include "engine/backends/headless/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using engine::backends::OffscreenRenderer;

namespace {

// The size must keep the colour code within a byte: the last column gives 6 x 39 = 234 and the
// last row 10 x 23 = 230. Beyond 43 columns or 26 rows the values would wrap and two places would
// share a colour.
constexpr int kDesignWidth = 40;
constexpr int kDesignHeight = 24;
constexpr Color4B kWhite{255, 255, 255, 255};

// Every pixel names its own place: red = 6 x column, green = 10 x row. A blurred or misplaced
// pixel shows a colour no pixel of the picture has, or the wrong one.
platform::Image placeNamingPicture() {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < kDesignHeight; ++y)
        for (int x = 0; x < kDesignWidth; ++x)
            bytes.insert(bytes.end(), {std::uint8_t(6 * x), std::uint8_t(10 * y), 128, 255});
    return {kDesignWidth, kDesignHeight, platform::PixelBytes(bytes)};
}

struct Output {
    int width;
    int height;
};

// The picture over the whole design, stretched to the output as the director lays frames out.
std::vector<Color4B> drawnFrame(Output output, bool smooth, bool designSizeTold) {
    // A new renderer for each call, so nothing kept from an earlier frame can affect the
    // comparison.
    OffscreenRenderer renderer(output.width, output.height);
    if (designSizeTold)
        renderer.setDesignSize({kDesignWidth, kDesignHeight});
    const platform::TextureId picture = renderer.createTexture(placeNamingPicture());
    renderer.setTextureSmooth(picture, smooth);
    renderer.beginFrame({0, 0, 0, 255});
    renderer.drawTexture(picture, {0, 0, kDesignWidth, kDesignHeight},
                         {kDesignWidth, kDesignHeight},
                         AffineTransform::scaling(float(output.width) / kDesignWidth,
                                                  float(output.height) / kDesignHeight),
                         kWhite);
    renderer.endFrame();
    std::vector<Color4B> pixels;
    for (int y = 0; y < output.height; ++y)
        for (int x = 0; x < output.width; ++x)
            pixels.push_back(renderer.pixelAt(x, y));
    return pixels;
}

} // namespace

TEST(OffscreenRendererStretch, AFrameEvenlyLargerThanTheDesignShowsEveryDesignPixelSharpInPlace) {
    // Scales of 2, 1.5, 2.5 and 3, equal on both axes. At the fractional ones design pixels can't
    // all cover the same number of output pixels, hence the tolerance below.
    const Output outputs[] = {{80, 48}, {60, 36}, {100, 60}, {120, 72}};
    for (const bool smooth : {false, true})
        for (const Output output : outputs) {
            SCOPED_TRACE(std::to_string(output.width) + "x" + std::to_string(output.height) +
                         (smooth ? ", smooth" : ""));
            const std::vector<Color4B> pixels = drawnFrame(output, smooth, true);
            const double scaleX = double(output.width) / kDesignWidth;
            const double scaleY = double(output.height) / kDesignHeight;
            int misplaced = 0;
            for (int y = 0; y < output.height; ++y)
                for (int x = 0; x < output.width; ++x) {
                    const Color4B shown = pixels[std::size_t(y * output.width + x)];
                    // One whole pixel of the picture, within a pixel of where the stretch puts it.
                    const bool whole = shown.r % 6 == 0 && shown.g % 10 == 0 && shown.b == 128;
                    // At 60 x 36, output column 31 lies at 31 / 1.5 = 20.67, so picture columns 20
                    // and 21 pass and 19 fails.
                    const bool placed = std::abs(shown.r / 6 - x / scaleX) <= 1 &&
                                        std::abs(shown.g / 10 - y / scaleY) <= 1;
                    misplaced += !(whole && placed);
                }
            EXPECT_EQ(misplaced, 0);
        }
}

TEST(OffscreenRendererStretch, TwiceTheDesignSizeShowsEachDesignPixelAsATwoByTwoBlock) {
    const std::vector<Color4B> pixels = drawnFrame({80, 48}, false, true);
    int wrong = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 80; ++x) {
            const Color4B shown = pixels[std::size_t(y * 80 + x)];
            // Integer division pairs the outputs: columns 4 and 5 both expect picture column 2,
            // red 12.
            wrong += shown.r != 6 * (x / 2) || shown.g != 10 * (y / 2);
        }
    EXPECT_EQ(wrong, 0);
}

TEST(OffscreenRendererStretch, AnOutputNoLargerOrStretchedUnevenlyIsDrawnAsWithoutTheDesignSize) {
    // In turn: the same size, half the size, 1.5 times as wide but lower than the design, and
    // larger on both axes by different factors (2.5 and 2).
    const Output outputs[] = {{kDesignWidth, kDesignHeight}, {20, 12}, {60, 20}, {100, 48}};
    for (const Output output : outputs) {
        SCOPED_TRACE(std::to_string(output.width) + "x" + std::to_string(output.height));
        EXPECT_TRUE(drawnFrame(output, true, true) == drawnFrame(output, true, false));
    }
}
