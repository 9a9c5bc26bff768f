/*
 * Measures and renders text with the fonts in the game's resources, then checks sizes and pixels
 * within tolerances rather than against stored pictures. Measuring gives the unscaled size, and
 * rendering applies a scale on top of it. The last test points a rasterizer of its own at a folder
 * that does not exist.
 */
#include "engine/backends/shared/TtfFontRasterizer.h"

#include "engine/platform/Runtime.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Size;
using engine::backends::TtfFontRasterizer;

namespace {

// Built on the first call and shared by the tests after that.
TtfFontRasterizer& fonts() {
    static TtfFontRasterizer rasterizer(HUE_RESOURCES_DIR "/fonts");
    return rasterizer;
}

} // namespace

TEST(TtfFontRasterizer, MeasuresWithArialMetricsForArialAndForUnknownNames) {
    const Size hello = fonts().measure("Hello", "Arial", 40);
    EXPECT_GT(hello.width, 60);
    EXPECT_LT(hello.width, 120);
    // Ascent plus descent of a 2048-unit face at 40 px: (1854 + 434) / 2048 * 40, about 45.
    EXPECT_NEAR(hello.height, 46, 2);
    // An unknown name falls back to Arial, so the sizes are exactly equal.
    EXPECT_EQ(fonts().measure("Hello", "NoSuchFont", 40), hello);
    EXPECT_GT(fonts().measure("Hello", "Arial-BoldMT", 40).width, hello.width);
    // Empty text has no width but keeps the height of a line.
    EXPECT_EQ(fonts().measure("", "Arial", 40), Size(0, hello.height));
    // Twice the size gives about twice the width; 1.9 leaves room for rounding.
    EXPECT_GT(fonts().measure("Hello", "Arial", 80).width, 1.9f * hello.width);
}

TEST(TtfFontRasterizer, RendersWhiteTextAtTheScaledSize) {
    const Size measured = fonts().measure("Hi", "Arial", 30);
    const engine::platform::Image image = fonts().render("Hi", "Arial", 30, 2);
    ASSERT_FALSE(image.empty());
    // The last argument of render() is the scale: size 30 at scale 2 comes out about twice as
    // large as measured.
    EXPECT_NEAR(image.width, 2 * measured.width, 3);
    EXPECT_NEAR(image.height, 2 * measured.height, 3);
    std::uint8_t minRed = 255;
    std::uint8_t maxAlpha = 0;
    std::uint8_t minAlpha = 255;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        // The colour of a fully transparent pixel is not seen, so only the others must be white.
        if (image.pixels[i + 3] > 0)
            minRed = std::min(minRed, image.pixels[i]);
        maxAlpha = std::max(maxAlpha, image.pixels[i + 3]);
        minAlpha = std::min(minAlpha, image.pixels[i + 3]);
    }
    EXPECT_EQ(minRed, 255);
    EXPECT_EQ(maxAlpha, 255);
    // Some pixels have to stay clear, or the text would be a solid white box.
    EXPECT_EQ(minAlpha, 0);
    EXPECT_TRUE(fonts().render("", "Arial", 30, 2).empty());
}

TEST(TtfFontRasterizer, AFolderWithoutTheFontsLogsOnceForAllSizesAndMeasuresNothing) {
    engine::Runtime engine; // the log belongs to the engine
    testing_support::LogCapture log;
    TtfFontRasterizer missing("/nonexistent/fonts");
    // Two sizes and a render all need the same absent face, and each fails with an empty result.
    EXPECT_EQ(missing.measure("Hello", "Arial", 40), Size());
    EXPECT_EQ(missing.measure("Hello", "Arial", 25), Size());
    EXPECT_TRUE(missing.render("Hello", "Arial", 40, 1).empty());
    EXPECT_EQ(log.count("cannot open"), 1) << "one line for the face, whatever the sizes";
}
