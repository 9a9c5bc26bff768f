// Pictures of the props in the round for people to look at: the prop row with a tip in each
// mode, and the purchase panel each prop button opens when none is left.
#include "Classes/round/GameScene.h"
#include "tests/game/round/PropProbes.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

// Only the offscreen flag changes; the other options keep their defaults. Both tests hand the
// result to each fixture they build.
testing_support::GameHarness::Options offscreen() {
    testing_support::GameHarness::Options options;
    options.offscreen = true;
    return options;
}

TEST(GameScenePropPictures, ThePropRowWithATipInEachMode) {
    const struct {
        int mode;
        PropSpot timeProp;
        const char* name;
    } cases[] = {{GameMode::kClassic, kStopTimeSpot, "props_classic.png"},
                 {GameMode::kArcade, kMoveAddSpot, "props_arcade.png"}};
    for (const auto& c : cases) {
        RoundFixture f(c.mode, board_testing::kPlayground, offscreen());
        tapProp(f, c.timeProp);
        // The capture has to fall while the tip is up: a time prop's tip goes away by itself
        // within about three seconds.
        f.harness.advance(0.6f);
        const std::string path = testing_support::Harness::screenshotPath(c.name);
        // Nothing is compared with a stored picture, so the test fails only when the capture
        // itself does. The assert also ends the loop, leaving later pictures untaken.
        ASSERT_TRUE(f.harness.capturePng(path)) << path;
    }
}

TEST(GameScenePropPictures, ThePurchasePanelOfEachPropWithNoneLeft) {
    const struct {
        int mode;
        PropSpot spot;
        const char* name;
    } cases[] = {
        {GameMode::kClassic, kEliminateOneColorSpot, "props_panel_0_classic.png"},
        {GameMode::kClassic, kEliminateOneDotSpot, "props_panel_1_classic.png"},
        {GameMode::kClassic, kStopTimeSpot, "props_panel_2_classic.png"},
        {GameMode::kClassic, kRefreshSpot, "props_panel_3_classic.png"},
        {GameMode::kArcade, kMoveAddSpot, "props_panel_5_arcade.png"},
    };
    for (const auto& c : cases) {
        RoundFixture f(c.mode, board_testing::kPlayground, offscreen());
        // The count has to be 0 before the tap, because a button with props left uses one or arms
        // its tool instead of opening the panel.
        reopen(f, c.mode, std::string("update dot_info set ") + c.spot.column + "=0");
        tapProp(f, c.spot);
        f.harness.advance(0.5f);
        // Checked before the capture, so that a round without its panel is not saved under a
        // panel's name.
        ASSERT_NE(purchasePanel(f), nullptr) << c.name;
        const std::string path = testing_support::Harness::screenshotPath(c.name);
        ASSERT_TRUE(f.harness.capturePng(path)) << path;
    }
}

} // namespace
