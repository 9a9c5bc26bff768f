// The back key on the play screen: nothing for its first 0.3 s, then the same as a pause button,
// and nothing but the click while the panel is up or once the round is over (the end panel then
// covers the time button, which hears no tap at all).
#include "Classes/kit/KdTiledButton.h"
#include "Classes/round/GameScene.h"
#include "engine/scene/Layer.h"
#include "tests/game/round/RoundFixture.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

TEST(GameSceneBackKey, DoesNothingUntilEnabledThenPauses) {
    RoundFixture f(GameMode::kClassic);
    f.harness.advance(0.2f);
    f.harness.pressBack();
    f.harness.advance(0.2f);
    EXPECT_FALSE(f.game->getIsPaused());
    EXPECT_EQ(f.effectCount("ic_button"), 0);

    f.harness.pressBack();
    f.harness.frame();
    EXPECT_TRUE(f.game->getIsPaused());
    EXPECT_EQ(f.effectCount("ic_button"), 1);
}

TEST(GameSceneBackKey, WithThePanelUpOrTheRoundOverAPauseOnlyClicks) {
    const struct {
        const char* when;
        bool roundOver;
        bool byBackKey;
        int clicksHeard;
    } cases[] = {
        {"panel up, back key", false, true, 1},
        {"panel up, time button", false, false, 1},
        {"round over, back key", true, true, 1},
        {"round over, time button under the end panel", true, false, 0},
    };
    for (const auto& c : cases) {
        RoundFixture f(GameMode::kClassic);
        SCOPED_TRACE(c.when);
        if (c.roundOver)
            f.harness.advance(61.0f);
        else
            f.pause();
        ASSERT_TRUE(f.game->getIsPaused());
        const float resumeX = f.pauseButton(GameScene::kResumeButtonTag)->getPosition().x;
        const int clicks = f.effectCount("ic_button");

        if (c.byBackKey)
            f.harness.pressBack();
        else
            f.tap(f.timeButton());
        f.harness.advance(0.6f);
        EXPECT_EQ(f.effectCount("ic_button"), clicks + c.clicksHeard);
        EXPECT_TRUE(f.game->getIsPaused());
        EXPECT_FLOAT_EQ(f.pauseButton(GameScene::kResumeButtonTag)->getPosition().x, resumeX);
        EXPECT_EQ(f.timeText(), c.roundOver ? "0" : "60");
    }
}

TEST(GameSceneBackKey, AnOpenPurchasePanelGivesWayToThePausePanel) {
    RoundFixture f(GameMode::kClassic);
    f.harness.advance(0.4f);
    f.game->addChild(engine::Layer::create(), 0, GameScene::kBuyDotLayerTag);
    f.harness.pressBack();
    f.harness.advance(0.6f);
    EXPECT_EQ(f.game->getChildByTag(GameScene::kBuyDotLayerTag), nullptr);
    EXPECT_TRUE(f.game->getIsPaused());
    EXPECT_FLOAT_EQ(f.pauseButton(GameScene::kResumeButtonTag)->getPosition().x, 320);
}

} // namespace
