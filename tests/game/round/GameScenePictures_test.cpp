// Pictures of the play screen for people to look at: a round under way in each mode and the
// pause panel, drawn by the software renderer.
#include "Classes/round/GameScene.h"
#include "tests/game/round/RoundFixture.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

testing_support::GameHarness::Options offscreen() {
    testing_support::GameHarness::Options options;
    options.offscreen = true;
    return options;
}

TEST(GameScenePictures, EachModeMidRoundAndThePausePanel) {
    const struct {
        int mode;
        const char* name;
    } cases[] = {{GameMode::kClassic, "classic"}, {GameMode::kArcade, "arcade"}};
    for (const auto& c : cases) {
        RoundFixture f(c.mode, board_testing::kPlayground, offscreen());
        f.chain({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
        f.harness.advance(2.0f);
        // Mid-drag, so the chain's segments show too.
        f.harness.touchDown(0, board_testing::BoardFixture::centre(2, 0));
        f.harness.frame();
        f.harness.touchMove(0, board_testing::BoardFixture::centre(2, 1));
        f.harness.frame();
        f.harness.touchMove(0, board_testing::BoardFixture::centre(3, 1));
        f.harness.frame();
        const std::string round =
            testing_support::Harness::screenshotPath(std::string("round_") + c.name + ".png");
        ASSERT_TRUE(f.harness.capturePng(round)) << round;
        f.harness.touchUp(0, board_testing::BoardFixture::centre(3, 1));
        f.harness.frame();

        f.pause();
        const std::string paused = testing_support::Harness::screenshotPath(std::string("round_") +
                                                                            c.name + "_paused.png");
        ASSERT_TRUE(f.harness.capturePng(paused)) << paused;
    }
}

} // namespace
