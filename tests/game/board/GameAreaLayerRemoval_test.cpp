// Removing a chain: which dots fall where, the new dots, the points, the listeners and the label.
#include "Classes/board/BoardTables.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "engine/scene/Label.h"
#include "tests/game/board/BoardMaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace board_testing;
using engine::Point;

namespace {

// Checks the points and label colours on their own, then plays chains on a prepared map and
// follows the removal through dots, events and label. Releasing the finger settles the logical
// rows and the dots array at once, while the sprites need later frames to arrive. A test therefore
// either looks before the next frame, to catch starting heights, or calls settle() first, to see
// the end state. Where survivors matter, their pointers are taken before the removal, because
// dotAt() afterwards answers with whatever has moved into the cell.
TEST(GameAreaLayerRemoval, PointsFollowTheTableAndTheLoopBonus) {
    struct Case {
        int count;
        int points;
    };
    // Points stop rising at nine dots, and a negative count gets that same ceiling of 19 rather
    // than 0.
    const Case cases[] = {{0, 0},  {1, 1},  {2, 2},  {3, 3},   {4, 6},   {5, 9},  {6, 13},
                          {7, 15}, {8, 17}, {9, 19}, {10, 19}, {20, 19}, {-1, 19}};
    for (const Case& c : cases)
        EXPECT_EQ(BoardTables::pointsForDots(c.count), c.points) << c.count << " dots";
    // Four dots give 6 and the loop adds 10; from the ceiling it is 19 + 10 = 29, so the bonus is
    // not capped.
    EXPECT_EQ(BoardTables::pointsForDots(4) + BoardTables::kLoopBonus, 16);
    EXPECT_EQ(BoardTables::pointsForDots(9) + BoardTables::kLoopBonus, 29);
}

TEST(GameAreaLayerRemoval, TheLabelIsColoredByStyleAndColor) {
    struct Case {
        int style;
        int color;
        engine::Color3B rgb;
    };
    const Case cases[] = {{0, 0, {110, 190, 255}}, {0, 4, {235, 220, 0}}, {1, 1, {255, 18, 0}},
                          {2, 3, {255, 0, 0}},     {3, 2, {203, 52, 66}}, {3, 4, {151, 165, 212}}};
    for (const Case& c : cases)
        EXPECT_EQ(BoardTables::rewardLabelColor(c.style, c.color), c.rgb) << c.style << c.color;
    // The result compares directly with a colour but tests false when the style is outside the
    // table, above or below it.
    EXPECT_FALSE(BoardTables::rewardLabelColor(7, 0));
    EXPECT_FALSE(BoardTables::rewardLabelColor(-1, 0));
}

TEST(GameAreaLayerRemoval, TwoBottomDotsOfAColumnLetTheFourAboveFallTwoRows) {
    BoardFixture f(kPlayground);
    // New dots take these colours in order from the lowest new row up: row 4 gets 4, row 5 gets 2.
    f.nextColors = {4, 2};
    std::vector<GameDotSprite*> above;
    for (int row = 2; row < 6; ++row)
        above.push_back(f.dotAt(row, 5));
    GameDotSprite* elsewhere = f.dotAt(3, 4);
    f.down({0, 5});
    f.moveTo({1, 5});
    // Releases through the harness and runs no frame before the checks, so the new dots are still
    // at their exact starting heights.
    f.harness.touchUp(0, BoardFixture::centre(1, 5));

    // At once: the rows are final, the new dots stand two rows above their cells.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.dotAt(i, 5), above[std::size_t(i)]) << "survivors keep their order";
        EXPECT_EQ(above[std::size_t(i)]->getDotState(), GameDotSprite::kFalling);
    }
    GameDotSprite* fourth = f.dotAt(4, 5);
    GameDotSprite* fifth = f.dotAt(5, 5);
    ASSERT_NE(fourth, nullptr);
    ASSERT_NE(fifth, nullptr);
    // A tag is the index in the dots array, set out as row * 6 + column at the start: the removed
    // dots held 0 * 6 + 5 = 5 and 1 * 6 + 5 = 11. A new dot inherits the slot, not the row, so the
    // dot in row 4 carries 5.
    EXPECT_EQ(fourth->getTag(), 5) << "the slot of the lower removed dot";
    EXPECT_EQ(fourth->getDotIndexInDotsArray(), 5);
    EXPECT_EQ(f.board->getDots()[5].get(), fourth);
    EXPECT_EQ(fifth->getTag(), 11);
    EXPECT_EQ(f.board->getDots()[11].get(), fifth);
    EXPECT_EQ(fourth->getDotColorType(), 4);
    EXPECT_EQ(fifth->getDotColorType(), 2);
    // Row 4 rests at 252 + 4 * 96 = 636, and two removed dots lift the start by 2 * 96 = 192.
    EXPECT_EQ(fourth->getPosition(), Point(559, 636 + 192));
    EXPECT_EQ(fifth->getPosition(), Point(559, 732 + 192));
    EXPECT_EQ(fourth->getZOrder(), 2);
    // A column that lost no dot must not be set falling.
    EXPECT_EQ(elsewhere->getDotState(), GameDotSprite::kResting);
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:2"}));

    f.settle();
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(f.dotAt(row, 5)->getPosition(), BoardFixture::centre(row, 5));
    EXPECT_EQ(f.liveDotChildren(), 36);
    EXPECT_EQ(f.board->getChildrenCount(), 36u) << "the removed dots and the label are gone";
}

TEST(GameAreaLayerRemoval, AWholeColumnIsRefilledFromSixRowsUp) {
    {
        BoardFixture f(kOneColumn);
        f.drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
        EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:13"}));
        f.settle();
        for (int row = 0; row < 6; ++row) {
            const GameDotSprite* dot = f.dotAt(row, 0);
            // All six slots of the column are free, so filling them in order makes slot and row
            // agree again, unlike after a partial removal.
            EXPECT_EQ(dot->getTag(), row * 6)
                << "new dots fill the rows in the removed slots' order";
            EXPECT_EQ(dot->getPosition(), BoardFixture::centre(row, 0));
        }
    }

    // One engine at a time: the second board starts once the first has ended.
    BoardFixture g(kOneColumn);
    g.down({0, 0});
    for (int row = 1; row < 6; ++row)
        g.moveTo({row, 0});
    // The drag above has already run a frame by the time it returns; this release has not, which
    // keeps the starting heights exact.
    g.harness.touchUp(0, BoardFixture::centre(5, 0));
    // Six removed dots mean 6 * 96 = 576 units of lift, so row 0 starts at 828 and row 5 at 1308.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(g.dotAt(row, 0)->getPosition(), Point(79, 252 + 96 * row + 576));
}

TEST(GameAreaLayerRemoval, ALineOfFourScoresSixAndEachColumnDropsOneRow) {
    BoardFixture f(kPlayground);
    GameDotSprite* onTop = f.dotAt(1, 2);
    f.drag({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:6"}));
    EXPECT_EQ(f.dotAt(0, 2), onTop);
    // One frame of falling has already passed, so the height lies somewhere below the start at 828
    // and only a bound can be checked.
    for (int column = 0; column < 4; ++column)
        EXPECT_GT(f.dotAt(5, column)->getPositionY(), 732) << "new dots drop in from one row up";
    const auto labels = f.harness.findAll<engine::Label>(f.board);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "+6");
    EXPECT_EQ(labels[0]->getColor(), (engine::Color3B{110, 190, 255}));
    EXPECT_EQ(labels[0]->getFontName(), "Arial");
    EXPECT_EQ(labels[0]->getFontSize(), 55);
    EXPECT_EQ(labels[0]->getZOrder(), 4);
    EXPECT_EQ(labels[0]->getPosition(), Point(367, 252)) << "on the chain's last dot";
    // The drag's last frame has run; 0.2 s of waiting, then 0.8 s of rising by 120 units.
    for (int frame = 1; frame < 11; ++frame)
        f.harness.frame();
    EXPECT_EQ(labels[0]->getPosition(), Point(367, 252));
    for (int frame = 11; frame < 36; ++frame)
        f.harness.frame();
    // By now 1 + 10 + 25 = 36 frames have run, 0.6 s at sixty a second. That is 0.2 s of waiting
    // and half of the rise, so 252 + 60 = 312.
    EXPECT_FLOAT_EQ(labels[0]->getPositionX(), 367);
    EXPECT_NEAR(labels[0]->getPositionY(), 312, 0.01);
    EXPECT_EQ(f.labelChildren(), 1);
    // Brings the total to about 1.05 s, just past the 1 s the label lives.
    f.harness.advance(0.45f);
    EXPECT_EQ(f.labelChildren(), 0);
}

TEST(GameAreaLayerRemoval, TheScoreListenerHearsWhatTheLabelShowsAfterTheMove) {
    BoardFixture f(kPlayground, 2);
    std::vector<std::string> labelsAtScore;
    // Runs inside the score callback, so it sees the board's children as they are at that very
    // moment.
    f.journal.onScore = [&] { labelsAtScore.push_back(std::to_string(f.labelChildren())); };
    f.drag({{0, 5}, {1, 5}});
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:2"}));
    EXPECT_EQ(labelsAtScore, (std::vector<std::string>{"0"})) << "scored before the label exists";
    const auto labels = f.harness.findAll<engine::Label>(f.board);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "+2");
    EXPECT_EQ(labels[0]->getColor(), (engine::Color3B{255, 0, 0}));
}

TEST(GameAreaLayerRemoval, ARemovalDuringFallsLandsEveryDotOnItsCell) {
    // Column 5 reads 3, 3, 1, 1, 4, 3 from the bottom; after the first pair goes, the 1s fall into
    // rows 0 and 1, and a second chain takes them while they are still falling.
    const ColorMap map = {"343433", "434344", "221341", "221431", "000043", "000013"};
    // The map's first string is the top row, so column 5 is the last character of each string read
    // from the last string upwards.
    BoardFixture f(map);
    f.drag({{0, 5}, {1, 5}});
    GameDotSprite* low = f.dotAt(0, 5);
    GameDotSprite* high = f.dotAt(1, 5);
    ASSERT_EQ(low->getDotColorType(), 1);
    ASSERT_EQ(high->getDotColorType(), 1);
    ASSERT_EQ(low->getDotState(), GameDotSprite::kFalling);
    // Touches must go to where the sprites are now, not to the cell centres, and the second
    // position is read again after a frame because that dot has moved on.
    f.harness.touchDown(0, low->getPosition());
    f.harness.frame();
    f.harness.touchMove(0, high->getPosition());
    f.harness.frame();
    ASSERT_EQ(f.board->getSelectedDots().size(), 2u);
    // Makes sure the second chain really overlaps the first fall; without it the test could pass
    // on a board already at rest.
    ASSERT_NE(f.dotAt(2, 5)->getPositionY(), BoardFixture::centre(2, 5).y) << "still falling";
    f.harness.touchUp(0, high->getPosition());
    f.harness.frame();
    EXPECT_EQ(f.journal.points, (std::vector<int>{2, 2}));
    // Dots caught by both removals have had their target changed in mid-air and must still end
    // exactly on the final cell.
    f.settle();
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(f.dotAt(row, 5)->getPosition(), BoardFixture::centre(row, 5)) << "row " << row;
}

} // namespace
