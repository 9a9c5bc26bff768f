// Pictures of the high-score screen for people to look at: the classic list as the screen
// opens, the arcade list after a swipe to the left, and the classic list again after a swipe
// back, with the arcade list resting a little further right than at first; drawn by the software
// renderer.
#include "tests/game/screens/HighScoreStage.h"

#include <gtest/gtest.h>

using namespace screens_testing;
using testing_support::GameHarness;

namespace {

TEST(HighScoreScenePictures, TheClassicListAndTheArcadeList) {
    GameHarness::Options offscreen;
    offscreen.offscreen = true;
    HighScoreStage stage(true, offscreen);
    stage.fillTable("best_score", {{1280, "Ana"},
                                   {1175, "O'Neil"},
                                   {990, "Player"},
                                   {874, "Kwame"},
                                   {640, "Lena"},
                                   {512, "Ravi"},
                                   {301, "Mei"},
                                   {120, "Tom"},
                                   {98, "Nine"},
                                   {45, "Ten"}});
    stage.fillTable("arcade_best_score", {{402, "Ana"}, {377, "Kwame"}, {150, "Player"}});
    stage.open();
    stage.harness.advance(0.1f);
    ASSERT_TRUE(stage.harness.capturePng(GameHarness::screenshotPath("high_scores_classic.png")));
    stage.swipeAndSettle({500, 300});
    ASSERT_TRUE(stage.harness.capturePng(GameHarness::screenshotPath("high_scores_arcade.png")));
    stage.swipeAndSettle({300, 500});
    ASSERT_TRUE(
        stage.harness.capturePng(GameHarness::screenshotPath("high_scores_classic_again.png")));
}

} // namespace
