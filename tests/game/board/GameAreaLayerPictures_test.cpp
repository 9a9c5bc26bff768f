// Pictures of a board in each colour style in the middle of a chain, drawn by the software
// renderer into the build tree's screenshots/ folder for people to look at.
#include "Classes/board/GameAreaLayer.h"
#include "engine/backends/headless/OffscreenRenderer.h"
#include "tests/game/board/BoardMaps.h"

#include <gtest/gtest.h>

#include <string>

using namespace board_testing;

namespace {

bool isBlack(engine::Color4B pixel) {
    return pixel.r < 16 && pixel.g < 16 && pixel.b < 16;
}

TEST(GameAreaLayerPictures, EachStyleMidChainWithItsSegmentsAndTrailingSegment) {
    for (int style = 0; style < 4; ++style) {
        BoardFixture f(kPlayground, style, {640, 960, true});
        f.down({0, 0});
        f.moveTo({0, 1});
        f.moveTo({0, 2});
        f.moveTo({1, 2});
        f.moveTo({1, 1});
        f.harness.touchMove(0, {150, 430});
        f.harness.advance(0.6f);
        const std::string path = testing_support::GameHarness::screenshotPath(
            "board_style_" + std::to_string(style + 1) + "_mid_chain.png");
        ASSERT_TRUE(f.harness.capturePng(path)) << path;
        engine::backends::OffscreenRenderer* screen = f.harness.offscreen();
        // Halfway along the first fixed segment, and along the trailing one; between two
        // unlinked dots of the top rows there is only the black background.
        EXPECT_FALSE(isBlack(screen->pixelAt(127, 960 - 252))) << "style " << style;
        EXPECT_FALSE(isBlack(screen->pixelAt(163, 960 - 389))) << "style " << style;
        EXPECT_TRUE(isBlack(screen->pixelAt(127, 960 - 732))) << "style " << style;
        f.up({1, 1});
    }
}

} // namespace
