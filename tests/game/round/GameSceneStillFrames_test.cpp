#include "Classes/app/SplashScene.h"
#include "Classes/board/BoardGeometry.h"
#include "engine/backends/headless/OffscreenRenderer.h"
#include "engine/director/Director.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

using engine::Director;
using engine::Point;

// The frames a player is shown, with the still ones not drawn again, are pixel for pixel the
// frames of the scene as it is at each moment: a missed change would freeze the board.
TEST(GameSceneStillFrames, EveryFrameShownIsTheSceneAsItIsThen) {
    testing_support::GameHarness::Options options;
    options.offscreen = true;
    testing_support::GameHarness harness(options);
    Director& director = Director::instance();
    // A classic round straight after the splash, its pictures all in by the first frame.
    director.setWaitsForTextureLoads(true);
    harness.run(SplashScene::scene(HandOverScreen::ClassicRound));
    int drawn = 0;
    int still = 0;
    auto check = [&] {
        const std::vector<std::uint8_t> shown = harness.offscreen()->framePixels();
        ++(director.wasFrameDrawn() ? drawn : still);
        director.drawScene();
        EXPECT_TRUE(shown == harness.offscreen()->framePixels())
            << "frame " << director.getTotalFrames();
    };
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            harness.frame();
            check();
        }
    };
    auto cell = [](int row, int column) {
        return Point(BoardGeometry::cellX(column), BoardGeometry::cellY(row));
    };
    frames(30);
    // Chains along each row and back, then up each column: whatever the colours, some join.
    for (int row = 0; row < BoardGeometry::kRows; ++row) {
        harness.touchDown(0, cell(row, 0));
        frames(1);
        for (int column = 1; column < BoardGeometry::kColumns; ++column) {
            harness.touchMove(0, cell(row, column));
            frames(1);
        }
        harness.touchMove(0, cell(row, 0));
        frames(1);
        harness.touchUp(0, cell(row, 0));
        frames(40);
    }
    for (int column = 0; column < BoardGeometry::kColumns; ++column) {
        harness.touchDown(0, cell(0, column));
        frames(1);
        harness.touchMove(0, cell(1, column));
        frames(1);
        harness.touchUp(0, cell(1, column));
        frames(40);
    }
    EXPECT_GT(drawn, 20);
    EXPECT_GT(still, 100);
}
