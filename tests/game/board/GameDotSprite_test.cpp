/*
 * Checks a board dot from creation to removal: which picture it gets, how it is scaled, where it
 * can be touched, and how it pulses, falls, shrinks away and follows a change of the frame size. A
 * GameHarness has to exist before a dot is created; most tests then load the dot pictures, and
 * those that animate or touch a dot put it on a running scene with dotOnStage. Time is stepped
 * with harness.advance or harness.frame, so a check belongs to a set moment of an animation. Tests
 * that still read a dot after it has left its scene hold it in a RefPtr.
 */
#include "Classes/board/GameDotSprite.h"

#include "engine/director/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using board_testing::loadDotPictures;
using engine::Point;
using testing_support::GameHarness;

namespace {

// A dot of `style` on a running scene, at (300, 400).
GameDotSprite* dotOnStage(GameHarness& harness, int style, int colorType = 2) {
    // The caller gets a plain pointer that holds no reference. A test that removes the dot from
    // its scene and goes on using it must take a RefPtr first.
    GameDotSprite* dot = GameDotSprite::createDotSprite(style, colorType);
    dot->setPosition(300, 400);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(dot);
    harness.run(scene);
    return dot;
}

TEST(GameDotSprite, PicksThePictureOfItsStyleAndColor) {
    GameHarness harness;
    loadDotPictures();
    struct Case {
        int style;
        int color;
        const char* picture;
    };
    // The style picks the name's stem and the number is the color plus 1: style 1 with color 4
    // gives ic_dot2_5.png. Styles outside 0 to 3 fall back to style 0, so style 7 with color 2
    // gives ic_dot_3.png.
    const Case cases[] = {{0, 0, "ic_dot_1.png"},  {1, 4, "ic_dot2_5.png"},
                          {2, 3, "ic_dot3_4.png"}, {3, 1, "ic_dot4_2.png"},
                          {7, 2, "ic_dot_3.png"},  {-1, 0, "ic_dot_1.png"}};
    for (const Case& c : cases) {
        GameDotSprite* dot = GameDotSprite::createDotSprite(c.style, c.color);
        ASSERT_NE(dot, nullptr) << c.picture;
        // The key may hold folders, so just the part after the last slash is compared. Without a
        // slash find_last_of gives npos, and npos + 1 wraps to 0, which takes the whole key.
        const std::string key = dot->getTexture()->getKey();
        EXPECT_EQ(key.substr(key.find_last_of('/') + 1), c.picture);
        EXPECT_EQ(dot->getDotColorType(), c.color);
    }
}

// An unknown color is refused with null, unlike a known color whose file is missing, which gets a
// disc instead. Callers must therefore check the result before they use it.
TEST(GameDotSprite, IsNullAndLoggedForAColorWithoutAPicture) {
    GameHarness harness;
    testing_support::LogCapture log;
    EXPECT_EQ(GameDotSprite::createDotSprite(0, 9), nullptr);
    EXPECT_TRUE(log.contains("GameDotSprite     [createDotSprite]"));
}

// Nothing is preloaded here, so creating the dot has to find and load the picture itself; the key
// then ends with the path of the file.
TEST(GameDotSprite, LoadsAPictureNotYetDeliveredByName) {
    GameHarness harness;
    GameDotSprite* dot = GameDotSprite::createDotSprite(1, 2);
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->getTexture()->getKey().ends_with("/images/ic_dot2_3.png"));
}

// The resources lack one dot picture: that dot is a disc of its color, the picture's size, made
// once and logged once with every folder the game looked in.
TEST(GameDotSprite, APictureTheGameLacksIsStoodInFor) {
    // Declared before the harness, so it is destroyed after it and the folder outlives the game
    // that reads from it. The pictures are copied because one of them is deleted, and the real
    // resources must stay whole.
    testing_support::TempDir resources;
    std::filesystem::copy(HUE_RESOURCES_DIR, resources.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(resources.file("images/ic_dot_1.png"));
    GameHarness harness;
    // The root has to change before the first dot is created, or the picture would be found in the
    // usual resources.
    engine::FileUtils::instance().setResourceRoot(resources.path());
    testing_support::LogCapture log;
    GameDotSprite* first = GameDotSprite::createDotSprite(0, 0);
    GameDotSprite* second = GameDotSprite::createDotSprite(0, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The same texture pointer for both dots shows that the disc was made once and shared. Its
    // size is then compared with that of color 1, whose picture is still there.
    EXPECT_EQ(first->getTexture(), second->getTexture());
    EXPECT_EQ(first->getTexture()->getContentSize(),
              GameDotSprite::createDotSprite(0, 1)->getTexture()->getContentSize());
    EXPECT_EQ(log.count("no image file ic_dot_1.png in " + resources.file("images/") + " or " +
                        resources.path()),
              1)
        << (log.lines().empty() ? "" : log.lines().front());
}

TEST(GameDotSprite, UndoesTheScreenStretchSoThatItStaysRound) {
    struct Case {
        int width, height;
        float scaleX, scaleY;
    };
    // The stage is 640 by 960 units. A 1080 by 1920 frame stretches it by 1.6875 across and 2 up,
    // so the dot widens by 2 / 1.6875, about 1.185. At 960 by 720 the stretch is 1.5 and 0.75, and
    // the dot's height doubles. The axis that is stretched less is the one made larger.
    const Case cases[] = {
        {640, 960, 1, 1}, {1080, 1920, 2.0f / 1.6875f, 1}, {960, 720, 1, 1.5f / 0.75f}};
    for (const Case& c : cases) {
        GameHarness harness({c.width, c.height});
        loadDotPictures();
        GameDotSprite* dot = GameDotSprite::createDotSprite(0, 0);
        EXPECT_FLOAT_EQ(dot->getScaleX(), c.scaleX) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(dot->getScaleY(), c.scaleY) << c.width << "x" << c.height;
    }
}

TEST(GameDotSprite, IsHitUpTo20UnitsOutsideItsPicture) {
    GameHarness harness;
    loadDotPictures();
    GameDotSprite* dot = dotOnStage(harness, 0);
    const float half = dot->getContentSize().width / 2;
    EXPECT_TRUE(dot->touchBoundingBox().containsPoint({300 + half + 20, 400}));
    // The corner belongs to the area too: it is a box, not a circle. A point exactly 20 units out
    // still counts, and one 20.5 units out does not.
    EXPECT_TRUE(dot->touchBoundingBox().containsPoint({300 - half - 20, 400 - half - 20}));
    EXPECT_FALSE(dot->touchBoundingBox().containsPoint({300 + half + 20.5f, 400}));
    EXPECT_FALSE(dot->touchBoundingBox().containsPoint({300, 400 - half - 20.5f}));
}

TEST(GameDotSprite, StyleZeroGrowsARingAndKeepsItsSize) {
    GameHarness harness;
    loadDotPictures();
    GameDotSprite* dot = dotOnStage(harness, 0);
    dot->playSelectedAnimation();
    ASSERT_EQ(dot->getChildrenCount(), 1u);
    // This pointer is good only while the ring is a child of the dot; the animation removes the
    // ring, so it must not be used after the second advance.
    engine::Node* ring = dot->getChildren().front();
    harness.advance(0.25f);
    EXPECT_GT(ring->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(dot->getScale(), 1);
    harness.advance(0.3f);
    EXPECT_EQ(dot->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(dot->getScale(), 1);
}

TEST(GameDotSprite, OtherStylesSwellAndComeBackToTheirOwnScale) {
    // On a tall screen the dot is wider than 1 to stay round; the pulse keeps that shape.
    GameHarness harness({1080, 1920});
    loadDotPictures();
    GameDotSprite* dot = dotOnStage(harness, 1);
    const float restX = dot->getScaleX();
    // Makes sure the resting width really differs from 1; otherwise a pulse that forgot the dot's
    // own scale would pass as well.
    ASSERT_GT(restX, 1.1f);
    dot->playSelectedAnimation();
    EXPECT_EQ(dot->getChildrenCount(), 0u);
    harness.advance(0.25f);
    // The peak comes at 0.25 s and multiplies the resting scale: about 1.185 * 1.4 = 1.659 across
    // and 1.4 up. Swelling both axes to a plain 1.4 would make the dot oval on this screen.
    EXPECT_FLOAT_EQ(dot->getScaleX(), restX * 1.4f);
    EXPECT_FLOAT_EQ(dot->getScaleY(), 1.4f);
    harness.advance(0.3f);
    EXPECT_FLOAT_EQ(dot->getScaleX(), restX);
    EXPECT_FLOAT_EQ(dot->getScaleY(), 1);
}

TEST(GameDotSprite, FallsExactlyOntoItsTargetAndRestsAgain) {
    GameHarness harness;
    loadDotPictures();
    GameDotSprite* bounced = dotOnStage(harness, 0);
    bounced->fallToRow(252);
    EXPECT_EQ(bounced->getDotState(), GameDotSprite::kFalling);
    // The dot is still on its way at 0.2 s and has landed by 0.45 s, exactly on the row and with
    // its column unchanged.
    harness.advance(0.2f);
    EXPECT_NE(bounced->getPositionY(), 252);
    harness.advance(0.25f);
    EXPECT_EQ(bounced->getPosition(), Point(300, 252));
    EXPECT_EQ(bounced->getDotState(), GameDotSprite::kResting);

    // The second fall starts 0.1 s into the first. If the first kept running, it would go on
    // pulling the dot towards 1212 and the dot would not end on 348.
    bounced->fallToRowWithoutEaseAction(1212);
    harness.advance(0.1f);
    bounced->fallToRow(348);
    harness.advance(0.45f);
    EXPECT_EQ(bounced->getPosition(), Point(300, 348)) << "a new fall replaces the running one";
}

TEST(GameDotSprite, ShrinksAwayAndStaysEliminatedWhenItsFallEndsMeanwhile) {
    GameHarness harness;
    loadDotPictures();
    // The reference keeps the dot alive once the animation has taken it off the stage, as its
    // state is read after that. The parent is fetched now, while the dot still has one.
    const engine::RefPtr<GameDotSprite> dot = dotOnStage(harness, 0);
    engine::Node* stage = dot->getParent();
    dot->fallToRow(100);
    harness.advance(0.35f);
    // A fall is over by 0.45 s, and the steps here reach 0.35 + 0.06 + 0.06 = 0.47 s, so it ends
    // while the dot shrinks. That end must not set the state back to kResting.
    dot->setDotState(GameDotSprite::kEliminated);
    dot->playEliminateAnimation();
    harness.advance(0.06f);
    EXPECT_EQ(dot->getDotState(), GameDotSprite::kEliminated);
    EXPECT_EQ(stage->getChildrenCount(), 1u);
    harness.advance(0.06f);
    EXPECT_EQ(stage->getChildrenCount(), 0u);
    EXPECT_EQ(dot->getDotState(), GameDotSprite::kEliminated);
}

TEST(GameDotSprite, ShowsAndDismissesTheTargetRing) {
    GameHarness harness;
    loadDotPictures();
    GameDotSprite* dot = dotOnStage(harness, 3);
    dot->showSelectedState();
    ASSERT_NE(dot->getChildByTag(1), nullptr);
    EXPECT_FLOAT_EQ(dot->getChildByTag(1)->getScale(), 0.75f);
    EXPECT_EQ(dot->getChildByTag(1)->getPosition(),
              Point(dot->getContentSize().width / 2, dot->getContentSize().height / 2));
    dot->dismissSelectedState();
    EXPECT_EQ(dot->getChildByTag(1), nullptr);
    // Dismissing with no ring shown must do no harm.
    dot->dismissSelectedState();
}

// Compares the dot's scale times the screen's stretch on both axes: at 1080 by 1920, 1.185 *
// 1.6875 and 1 * 2 are both 2. The small tolerance takes up float rounding.
bool isRoundOnScreen(const GameDotSprite* dot) {
    const engine::Director& director = engine::Director::instance();
    return std::abs(dot->getScaleX() * director.getScaleX() -
                    dot->getScaleY() * director.getScaleY()) < 1e-5f;
}

TEST(GameDotSprite, OnTheStageStaysRoundThroughResizesAndJoiningAfterOneIsRoundToo) {
    GameHarness harness;
    loadDotPictures();
    GameDotSprite* onStage = dotOnStage(harness, 0);
    GameDotSprite* shrinking = GameDotSprite::createDotSprite(0, 3);
    onStage->getParent()->addChild(shrinking);
    shrinking->setDotState(GameDotSprite::kEliminated);
    shrinking->playEliminateAnimation();
    // One frame gets the shrinking under way. No time passes between reading the scale and the
    // resize, so any difference found later comes from the resize.
    harness.frame();
    const float shrunk = shrinking->getScaleX();
    const engine::RefPtr<GameDotSprite> offStage = GameDotSprite::createDotSprite(0, 1);

    engine::Director::instance().setFrameSize(960, 960);
    EXPECT_TRUE(isRoundOnScreen(onStage));
    EXPECT_FLOAT_EQ(shrinking->getScaleX(), shrunk) << "a removed dot keeps shrinking";
    EXPECT_FLOAT_EQ(offStage->getScaleX(), 1) << "off the stage nothing is told";
    EXPECT_FLOAT_EQ(offStage->getScaleY(), 1) << "off the stage nothing is told";
    // Joining the stage has to apply the current stretch at once, because the resize that caused
    // it is already past.
    onStage->getParent()->addChild(offStage.get());
    EXPECT_TRUE(isRoundOnScreen(offStage.get()));
}

TEST(GameDotSprite, ADotThatLeftTheStageIsNoLongerToldOfResizes) {
    GameHarness harness;
    loadDotPictures();
    engine::RefPtr<GameDotSprite> dot = dotOnStage(harness, 0);
    engine::ListenerList<>& listeners = engine::Director::instance().getFrameSizeListeners();
    // One dot on the stage means one listener; leaving the stage has to take it off the list
    // again.
    EXPECT_EQ(listeners.size(), 1u);
    dot->removeFromParentAndCleanup(true);
    EXPECT_EQ(listeners.size(), 0u);
    engine::Director::instance().setFrameSize(960, 960);
    // A dot that was told of the 960 by 960 frame would have a height scale of 1.5 here.
    EXPECT_FLOAT_EQ(dot->getScaleY(), 1);
    // Once it is gone, a resize must not reach it (the address sanitizer watches).
    dot.reset();
    harness.frame();
    engine::Director::instance().setFrameSize(400, 960);
}

} // namespace
