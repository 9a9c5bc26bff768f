// The ways off the high-score screen: the back button and the back key (deaf for the first
// second) click and fade for 1.0 s into a new home menu; the global score button asks the host
// for its leaderboard and the screen stays.
#include "Classes/kit/KdTiledButton.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/services/DBUtil.h"
#include "engine/base/Ref.h"
#include "engine/director/TransitionFade.h"
#include "tests/game/screens/HighScoreStage.h"

#include <gtest/gtest.h>

using namespace screens_testing;

namespace {

constexpr float kKeyBackWorks = 1.05f;

enum class Back { Button, Key };

void goBack(HighScoreStage& stage, Back way) {
    if (way == Back::Button)
        stage.tap(stage.button("ic_back.png"));
    else
        stage.harness.pressBack();
}

bool homeIsRunning(const HighScoreStage& stage) {
    return stage.harness.find<HomeLayer>() != nullptr &&
           dynamic_cast<engine::TransitionFade*>(stage.harness.runningScene()) == nullptr;
}

TEST(HighScoreSceneBack, TheButtonAndTheKeyClickAndFadeForOneSecondIntoTheHomeMenu) {
    for (Back way : {Back::Button, Back::Key}) {
        SCOPED_TRACE(way == Back::Button ? "button" : "key");
        HighScoreStage stage;
        const engine::RefPtr<HighScoreScene> screen(stage.open());
        stage.harness.advance(kKeyBackWorks);
        goBack(stage, way);
        stage.harness.frame();
        EXPECT_EQ(stage.clicks(), 1);
        ASSERT_NE(dynamic_cast<engine::TransitionFade*>(stage.harness.runningScene()), nullptr);
        // Still fading at 0.9 s: a fade of 0.6 s would have ended.
        stage.harness.advance(0.9f);
        EXPECT_TRUE(screen->isRunning());
        EXPECT_FALSE(homeIsRunning(stage));
        stage.harness.advance(0.15f);
        EXPECT_FALSE(screen->isRunning());
        EXPECT_TRUE(homeIsRunning(stage));
        EXPECT_EQ(DBUtil::pDB, nullptr);
        EXPECT_EQ(stage.clicks(), 1);
    }
}

TEST(HighScoreSceneBack, TheKeyIsDeafForTheFirstSecond) {
    HighScoreStage stage;
    HighScoreScene* screen = stage.open();
    stage.harness.advance(0.9f);
    stage.harness.pressBack();
    stage.harness.advance(0.2f);
    EXPECT_EQ(stage.clicks(), 0);
    EXPECT_EQ(stage.harness.runningScene(), screen->getParent());
    EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(stage.harness.runningScene()), nullptr);
}

// The screen is still on the stage while it fades out, and its key still registered: a second
// back would fade a second time, into another new home menu.
TEST(HighScoreSceneBack, BackAgainDuringTheFadeDoesNothing) {
    for (Back first : {Back::Button, Back::Key}) {
        SCOPED_TRACE(first == Back::Button ? "button first" : "key first");
        HighScoreStage stage;
        stage.open();
        // Tapped before the key is enabled: the enabling must not come back mid-fade.
        stage.harness.advance(first == Back::Button ? 0.5f : kKeyBackWorks);
        goBack(stage, first);
        stage.harness.advance(0.6f);
        stage.harness.pressBack();
        goBack(stage, Back::Button);
        stage.harness.advance(0.6f);
        EXPECT_EQ(stage.clicks(), 1);
        EXPECT_TRUE(homeIsRunning(stage));
        EXPECT_EQ(stage.harness.findAll<HomeLayer>().size(), 1u);
        stage.harness.advance(1.5f);
        EXPECT_TRUE(homeIsRunning(stage));
    }
}

TEST(HighScoreSceneBack, TheGlobalScoreButtonOnlyAsksTheHostForItsLeaderboard) {
    HighScoreStage stage;
    HighScoreScene* screen = stage.open();
    stage.tap(stage.button("ic_global_score.png"));
    stage.harness.advance(1.5f);
    EXPECT_EQ(stage.harness.hostMethods().count("showLeaderboard"), 1);
    EXPECT_EQ(stage.clicks(), 0);
    EXPECT_EQ(stage.harness.runningScene(), screen->getParent());
    EXPECT_EQ(screen->getCurrentListIndex(), 0);
}

} // namespace
