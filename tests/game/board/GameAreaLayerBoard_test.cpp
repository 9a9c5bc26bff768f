// The first board, its colour style, and which touches it claims.
#include "Classes/board/DotImages.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "engine/director/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/game/board/BoardMaps.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Probes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <set>
#include <string>
#include <vector>

using namespace board_testing;
using engine::Point;

namespace {

// The texture's key is a path, and what follows its last slash is the file name. A key without a
// slash comes back whole, because npos + 1 wraps to 0.
std::string pictureOf(const GameDotSprite* dot) {
    const std::string& key = dot->getTexture()->getKey();
    return key.substr(key.find_last_of('/') + 1);
}

// Slot i stands at row i / 6 and column i % 6, rows counted upwards. Slot 8 is row 1, column 2,
// centred at (79 + 192, 252 + 96) = (271, 348).
TEST(GameAreaLayerBoard, FillsAll36CellsRowByRowFromTheBottomLeft) {
    BoardFixture f(kPlayground);
    const auto& dots = f.board->getDots();
    // This has to stop the test, since the loop indexes 36 slots.
    ASSERT_EQ(dots.size(), 36u);
    EXPECT_EQ(f.liveDotChildren(), 36);
    for (int i = 0; i < 36; ++i) {
        const GameDotSprite* dot = dots[std::size_t(i)].get();
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->getRowIndex(), i / 6);
        EXPECT_EQ(dot->getColumnIndex(), i % 6);
        EXPECT_EQ(dot->getTag(), i);
        EXPECT_EQ(dot->getDotIndexInDotsArray(), i);
        EXPECT_EQ(dot->getPosition(), Point(79.0f + 96 * (i % 6), 252.0f + 96 * (i / 6)));
        EXPECT_EQ(dot->getZOrder(), 2);
        EXPECT_EQ(dot->getParent(), f.board);
    }
    // The map's C strings become std::string so that the comparison is by text and not by pointer.
    const std::array<std::string, 6> expected = {kPlayground[0], kPlayground[1], kPlayground[2],
                                                 kPlayground[3], kPlayground[4], kPlayground[5]};
    EXPECT_EQ(f.colors(), expected);
    // A dot still falling in would change its position within this half second.
    f.harness.advance(0.5f);
    EXPECT_EQ(f.dotAt(5, 5)->getPosition(), Point(559, 732)) << "the first board stands still";
}

TEST(GameAreaLayerBoard, DrawsItsDotsInTheStoredStyle) {
    struct Case {
        int stored;
        const char* dotPicture;
    };
    // Row 5, column 0 is the first digit of the map's top row, a 3, and picture numbers start at
    // 1, hence the 4 in each name. Style 7 has no pictures of its own and draws those of style 0,
    // yet getColorStyle still returns the stored 7.
    const Case cases[] = {{0, "ic_dot_4.png"},
                          {1, "ic_dot2_4.png"},
                          {2, "ic_dot3_4.png"},
                          {3, "ic_dot4_4.png"},
                          {7, "ic_dot_4.png"}};
    for (const Case& c : cases) {
        BoardFixture f(kPlayground, c.stored);
        EXPECT_EQ(f.board->getColorStyle(), c.stored);
        EXPECT_EQ(pictureOf(f.dotAt(5, 0)), c.dotPicture) << "stored style " << c.stored;
    }
}

TEST(GameAreaLayerBoard, AStyleOutsideTheFourKeepsTheLabelsDefaultColor) {
    BoardFixture f(kPlayground, 7);
    // The two bottom dots of column 5 share colour 3, so they link and score 2, which the label
    // shows. It is looked up right after the drag because it goes once the animations have run
    // out.
    f.drag({{0, 5}, {1, 5}});
    const auto labels = f.harness.findAll<engine::Label>(f.board);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getColor(), engine::colors::kWhite);
    EXPECT_EQ(labels[0]->getString(), "+2");
}

TEST(GameAreaLayerBoard, ClaimsOnlyTouchesThatBeginOnADotInsideItsArea) {
    struct Case {
        Point at;
        bool claimed;
        const char* why;
    };
    // The area runs from 22 points left of and below the first centre (79 - 22 = 57, 252 - 22 =
    // 230) to 38 points right of and above the last (559 + 38 = 597, 732 + 38 = 770). The limits
    // themselves still count as inside.
    const Case cases[] = {
        {{57, 252}, true, "left edge"},       {{56.9f, 252}, false, "left of the area"},
        {{597, 252}, true, "right edge"},     {{597.1f, 252}, false, "right of the area"},
        {{79, 230}, true, "bottom edge"},     {{79, 229.9f}, false, "below the area"},
        {{79, 770}, true, "top edge"},        {{79, 770.1f}, false, "above the area"},
        {{127, 300}, false, "between cells"}, {{101, 274}, true, "on a dot's margin"},
    };
    for (const Case& c : cases) {
        BoardFixture f(kPlayground);
        std::vector<std::string> journal;
        // The probe stands behind the board, so its journal fills only when the board has let the
        // touch pass.
        auto* behind = testing_support::TouchProbe::create("behind", &journal, true);
        engine::Director::instance().getTouchDispatcher().addTargetedDelegate(behind, 0, true);
        f.harness.touchDown(0, c.at);
        f.harness.frame();
        const bool reachedBehind = !journal.empty();
        EXPECT_EQ(reachedBehind, !c.claimed) << c.why;
        EXPECT_EQ(f.board->getSelectedDots().size(), c.claimed ? 1u : 0u) << c.why;
        f.harness.touchUp(0, c.at);
        f.harness.frame();
        // The probe writes to a journal local to this pass of the loop, so it must leave the
        // dispatcher before that journal is destroyed.
        engine::Director::instance().getTouchDispatcher().removeDelegate(behind);
    }
}

TEST(GameAreaLayerBoard, ATouchNotClaimedStartsNothingWhenItSlidesOntoADot) {
    BoardFixture f(kPlayground);
    // (127, 300) lies 48 points right of and above the first centre, midway between four cells.
    // The two dots slid onto next are both colour 0 and would link if the touch had been claimed.
    f.harness.touchDown(0, {127, 300});
    f.harness.frame();
    f.moveTo({0, 0});
    f.moveTo({0, 1});
    f.up({0, 1});
    EXPECT_TRUE(f.board->getSelectedDots().empty());
    EXPECT_EQ(f.segmentChildren(), 0);
    EXPECT_TRUE(f.journal.events.empty());
    EXPECT_TRUE(f.takeNotes().empty());
}

TEST(GameAreaLayerBoard, ClaimsNothingOnceTheRoundIsOver) {
    BoardFixture f(kPlayground);
    // Without this the drag over three dots of colour 0 would report "move" and "score:3".
    f.board->setIsPauseTheGame(true);
    f.drag({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_TRUE(f.journal.events.empty());
    EXPECT_TRUE(f.takeNotes().empty());
    f.board->eliminateOneDot();
    f.tap({0, 0});
    EXPECT_TRUE(f.journal.events.empty()) << "no tool can be applied either";
}

TEST(GameAreaLayerBoard, ProducesAllFiveColorsOrOnlyTheFirstTwo) {
    // The first board has used up the map's 36 colours, so the dots produced below draw from this
    // queue. The calls with false get 0 to 4, and those with true get 5 to 9, which must still
    // come out as colours 0 and 1 only.
    BoardFixture f(kPlayground);
    for (int value = 0; value < 10; ++value)
        f.nextColors.push_back(value);
    std::set<int> all;
    for (int i = 0; i < 5; ++i)
        all.insert(f.board->produceDots(false)->getDotColorType());
    std::set<int> two;
    for (int i = 0; i < 5; ++i)
        two.insert(f.board->produceDots(true)->getDotColorType());
    EXPECT_EQ(all, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(two, (std::set<int>{0, 1}));
}

TEST(GameAreaLayerBoard, LeavingTheStageStopsTakingTouchesAndKeepsTheDots) {
    BoardFixture f(kPlayground);
    // This reference keeps the board alive after it leaves its parent. The checks below, and
    // f.segmentChildren() through the fixture's plain pointer, still read it.
    const engine::RefPtr<GameAreaLayer> board = f.board;
    // The finger is never lifted, so leaving the stage itself has to drop the chain and its
    // segments.
    f.down({0, 0});
    board->removeFromParent();
    EXPECT_FALSE(engine::Director::instance().getTouchDispatcher().isRegistered(board.get()));
    EXPECT_EQ(board->getDots().size(), 36u);
    EXPECT_TRUE(board->getSelectedDots().empty());
    EXPECT_EQ(f.segmentChildren(), 0);
}

// Every picture of the style is missing from the resources: the board is whole all the same, with
// stand-ins, and plays on through a chain, the color tool and a reshuffle.
TEST(GameAreaLayerBoard, WithoutItsPicturesItIsWholeWithStandInsAndCarriesOn) {
    // The pictures are deleted from a copy, which leaves the real resources whole for the other
    // tests.
    testing_support::TempDir resources;
    std::filesystem::copy(HUE_RESOURCES_DIR, resources.path(),
                          std::filesystem::copy_options::recursive);
    for (int colorType = 0; colorType < 5; ++colorType)
        std::filesystem::remove(resources.file("images/") + DotImages::dotImage(0, colorType));
    // BoardFixture would not do here, as it puts every dot picture into the texture cache.
    testing_support::GameHarness harness;
    // The root has to change before the board is created, or its dots would find their pictures.
    engine::FileUtils::instance().setResourceRoot(resources.path());
    engine::Scene* scene = engine::Scene::create();
    GameAreaLayer* board = GameAreaLayer::create();
    scene->addChild(board);
    harness.run(scene);
    EXPECT_EQ(harness.findAll<GameDotSprite>().size(), 36u);
    // Colours are not scripted here, so these two dots may or may not link. The checks hold either
    // way.
    harness.drag({{79, 252}, {175, 252}});
    board->eliminateOneColorDot();
    harness.tap({79, 252});
    board->refreshDotsToTwoSameColor();
    // Removed dots need this time to shrink away, otherwise they could be counted along with the
    // 36 new ones.
    harness.advance(1);
    EXPECT_EQ(harness.findAll<GameDotSprite>().size(), 36u);
    for (GameDotSprite* dot : harness.findAll<GameDotSprite>())
        EXPECT_NE(dot->getTexture(), nullptr);
}

} // namespace
