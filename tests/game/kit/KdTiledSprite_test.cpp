/*
 * Checks how a sheet of equal frames is numbered and how a frame number is found again.
 * setCurrentFrame() selects a texture rectangle, and getCurrentFrame() of the animated sprite
 * looks for that rectangle among frames cut by initAnimationFrame(), so the cutting has to come
 * first.
 */
#include "Classes/kit/KdAnimateSprite.h"
#include "Classes/kit/KdTiledSprite.h"
#include "Classes/kit/ResourceUtil.h"
#include "tests/game/kit/KitStage.h"

#include "engine/resources/Texture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KdTiledSpriteTest : public kit_testing::KitStage {
protected:
    // A 4 × 2 sheet of 32 × 32 frames.
    engine::Texture* sheet() {
        // Written directly, because image() makes frames of the stage's own 120 × 80 size.
        const std::string file =
            kit_testing::writeTiledPng(harness.rootDir() + "/pictures/sheet.png", 4, 2, 32, 32);
        return ResourceUtil::getTexureFromCache(file.c_str());
    }
    template <class S> S* sprite() {
        auto* s = new S(32, 32, 4, 2);
        s->autorelease();
        EXPECT_TRUE(s->initWithTexture(sheet()));
        panel->addChild(s);
        return s;
    }
};

TEST_F(KdTiledSpriteTest, FramesLieRowByRowFromTheTopLeft) {
    auto* s = sprite<KdTiledSprite>();
    EXPECT_EQ(s->getTotalFrame(), 8);
    EXPECT_EQ(s->getColumnCount(), 4);
    EXPECT_EQ(s->getRowCount(), 2);
    struct Case {
        int frame;
        engine::Rect rect;
    };
    // With four columns, frame 5 lies in row 5 / 4 = 1 and column 5 % 4 = 1, so its rectangle
    // starts at (32, 32).
    const Case cases[] = {{0, {0, 0, 32, 32}},
                          {3, {96, 0, 32, 32}},
                          {4, {0, 32, 32, 32}},
                          {5, {32, 32, 32, 32}},
                          {7, {96, 32, 32, 32}}};
    for (const Case& c : cases) {
        s->setCurrentFrame(c.frame);
        EXPECT_EQ(s->getTextureRect(), c.rect) << "frame " << c.frame;
        EXPECT_EQ(s->getContentSize(), engine::Size(32, 32));
    }
}

TEST_F(KdTiledSpriteTest, TheCurrentFrameIsFoundAmongTheCutFrames) {
    auto* s = sprite<KdAnimateSprite>();
    s->setCurrentFrame(3);
    EXPECT_EQ(s->getCurrentFrame(), 0) << "nothing is cut yet";
    s->initAnimationFrame();
    EXPECT_EQ(s->getCurrentFrame(), 3);
    s->setCurrentFrame(6);
    EXPECT_EQ(s->getCurrentFrame(), 6);
    // One point off the grid, so it equals no cut frame. The 0 then means not found, though it is
    // also the number of the first frame.
    s->setTextureRect({1, 1, 32, 32});
    EXPECT_EQ(s->getCurrentFrame(), 0) << "a rectangle between frames";
}

} // namespace
