// The play screen as it opens in each mode: background, board, the time and score buttons with
// their labels, and a chain's points on the score label.
#include "Classes/board/BoardTables.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/game/round/RoundFixture.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

TEST(GameSceneHud, EachModeOpensWithItsCountTheScoreAndItsPictures) {
    const struct {
        int mode;
        const char* remaining;
        const char* timePicture;
    } cases[] = {
        {GameMode::kClassic, "60", "ic_time.png"},
        {GameMode::kArcade, "30", "ic_move.png"},
    };
    for (const auto& c : cases) {
        RoundFixture f(c.mode);
        SCOPED_TRACE(c.timePicture);
        EXPECT_EQ(f.game->getMode(), c.mode);
        EXPECT_EQ(f.timeText(), c.remaining);
        EXPECT_EQ(f.scoreText(), "0");
        EXPECT_FALSE(f.game->getIsPaused());
        EXPECT_NE(DBUtil::pDB, nullptr) << "the screen keeps the database open";
        // Once on entering and once as the round starts.
        EXPECT_EQ(f.harness.hostMethods().count("showGameSceneAds"), 2);

        const std::vector<engine::Node*>& children = f.game->getChildren();
        ASSERT_GE(children.size(), 2u);
        auto* background = dynamic_cast<engine::Sprite*>(children[0]);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getTexture(),
                  engine::TextureCache::instance().textureForKey("ic_game_background.png"));
        EXPECT_EQ(background->getPosition().x, 320);
        EXPECT_EQ(background->getPosition().y, 480);
        EXPECT_EQ(children[1], f.game->getGameArea());

        KdTiledButton* time = f.timeButton();
        KdTiledButton* score = f.scoreButton();
        ASSERT_NE(time, nullptr);
        ASSERT_NE(score, nullptr);
        engine::TextureCache& cache = engine::TextureCache::instance();
        EXPECT_EQ(time->getTexture(), cache.textureForKey(c.timePicture));
        EXPECT_EQ(score->getTexture(), cache.textureForKey("ic_score.png"));
        // Side by side on the centre line, both resting on y = 860.
        EXPECT_FLOAT_EQ(time->boundingBox().getMaxX(), 320);
        EXPECT_FLOAT_EQ(score->boundingBox().getMinX(), 320);
        EXPECT_FLOAT_EQ(time->boundingBox().getMinY(), 860);
        EXPECT_FLOAT_EQ(score->boundingBox().getMinY(), 860);
        EXPECT_EQ(time->getZOrder(), 10);
        EXPECT_EQ(score->getZOrder(), 10);

        for (engine::Label* label : {f.timeLabel(), f.scoreLabel()}) {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getFontName(), "Arial");
            EXPECT_EQ(label->getFontSize(), 45);
            EXPECT_EQ(label->getZOrder(), 10);
        }
    }
}

TEST(GameSceneHud, ChainsAddUpOnTheScoreLabelAndLeaveTheClockAlone) {
    RoundFixture f(GameMode::kClassic, kOneColor);
    // Both within the round's first second, on rows the other removal does not move.
    f.drag({{5, 0}, {5, 1}, {5, 2}});
    const int three = BoardTables::pointsForDots(3);
    EXPECT_EQ(f.scoreText(), std::to_string(three));
    // A square closes a loop: four dots and the bonus.
    f.drag({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
    const int total = three + BoardTables::pointsForDots(4) + BoardTables::kLoopBonus;
    EXPECT_EQ(f.game->getScore(), total);
    EXPECT_EQ(f.scoreText(), std::to_string(total));
    EXPECT_EQ(f.timeText(), "60");
}

} // namespace
