// The board tools of the props: arming, the tap that applies them, and the two reshuffles.
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "tests/game/board/BoardMaps.h"
#include "tests/support/Probes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace board_testing;
using engine::Point;

namespace {

// Arms the two removal tools, taps with them and triggers both reshuffles, checking the events,
// the dots and the armed status. An armed tool shows as a child with tag 1 on each dot, and this
// helper counts the dots that carry one: 36 while armed, 0 otherwise. Arming reports nothing; the
// cost event comes only when a tap applies the tool, whereas a reshuffle acts and reports at once.
// Both kinds of call also abandon a chain that is being dragged, but leave the record of a
// finished one alone.
int dotsWithRings(const BoardFixture& f) {
    int count = 0;
    for (const auto& dot : f.board->getDots())
        count += dot->getChildByTag(1) != nullptr;
    return count;
}

// Calling the other tool does not switch to it. With 'd', 'c', 'c' the status goes 1, 0, 2: the
// second call only disarms, and the third arms the colour tool.
TEST(GameAreaLayerTools, ASecondCallDisarmsWhicheverToolIsArmed) {
    struct Case {
        std::vector<char> calls;
        // As returned by getStatus(): 0 with nothing armed, 1 for the single-dot tool, 2 for the
        // colour tool.
        int status;
    };
    // 'd' arms the single-dot tool, 'c' the colour tool.
    const Case cases[] = {{{'d'}, 1},           {{'c'}, 2},          {{'d', 'd'}, 0},
                          {{'c', 'c'}, 0},      {{'d', 'c'}, 0},     {{'c', 'd'}, 0},
                          {{'d', 'c', 'c'}, 2}, {{'c', 'd', 'd'}, 1}};
    for (const Case& c : cases) {
        BoardFixture f(kPlayground);
        for (char call : c.calls) {
            if (call == 'd')
                f.board->eliminateOneDot();
            else
                f.board->eliminateOneColorDot();
        }
        EXPECT_EQ(f.board->getStatus(), c.status) << c.calls.size() << " calls";
        EXPECT_EQ(dotsWithRings(f), c.status == 0 ? 0 : 36);
        EXPECT_TRUE(f.journal.events.empty()) << "arming costs nothing";
    }
}

TEST(GameAreaLayerTools, ATapAppliesOnlyWhenItEndsOnTheDotWhereItBegan) {
    BoardFixture f(kPlayground);
    std::vector<std::string> journal;
    // Stands behind the board and writes down whichever touches the board lets through.
    auto* behind = testing_support::TouchProbe::create("behind", &journal, true);
    engine::Director::instance().getTouchDispatcher().addTargetedDelegate(behind, 0, true);
    f.board->eliminateOneDot();
    // Begins on one dot and ends on its neighbour, so the tool is neither applied nor disarmed.
    f.down({2, 2});
    f.moveTo({2, 3});
    f.up({2, 3});
    // x = 127 is midway between columns 0 and 1 (79 and 175), and y = 300 midway between rows 0
    // and 1 (252 and 348), so no dot is hit although the point lies inside the area.
    f.harness.touchDown(0, {127, 300});
    f.harness.frame();
    f.harness.touchUp(0, {127, 300});
    f.harness.frame();
    EXPECT_TRUE(journal.empty()) << "a tap between the dots is swallowed";
    EXPECT_TRUE(f.journal.events.empty());
    EXPECT_EQ(f.board->getStatus(), 1);
    EXPECT_EQ(dotsWithRings(f), 36);
    EXPECT_EQ(f.liveDotChildren(), 36);
    f.harness.touchDown(0, {30, 500});
    f.harness.frame();
    EXPECT_EQ(journal.size(), 1u) << "outside the area nothing is claimed";
    // The probe holds a pointer to the local journal, so it has to leave the dispatcher before the
    // journal goes out of scope.
    engine::Director::instance().getTouchDispatcher().removeDelegate(behind);
}

TEST(GameAreaLayerTools, TheSingleDotToolOnATopDotDropsOnlyTheNewDot) {
    BoardFixture f(kPlayground);
    f.board->eliminateOneDot();
    // Taken now because the slot and the cell both pass to the new dot as soon as the tool is
    // applied.
    GameDotSprite* removed = f.dotAt(5, 2);
    f.down({5, 2});
    f.harness.touchUp(0, BoardFixture::centre(5, 2));
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"dismiss", "cost:1", "score:1"}));
    EXPECT_EQ(removed->getDotState(), GameDotSprite::kEliminated);
    GameDotSprite* fresh = f.dotAt(5, 2);
    // One row above its cell: 732 + 96 = 828. No frame has run since the release.
    EXPECT_EQ(fresh->getPosition(), Point(271, 828));
    // Row 5, column 2 is slot 5 * 6 + 2 = 32.
    EXPECT_EQ(fresh->getTag(), 32);
    EXPECT_EQ(f.board->getDots()[32].get(), fresh);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(f.dotAt(row, 2)->getDotState(), GameDotSprite::kResting);
    const auto labels = f.harness.findAll<engine::Label>(f.board);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "+1");
    EXPECT_EQ(labels[0]->getPosition(), Point(271, 732));
    EXPECT_EQ(f.board->getStatus(), 0);
    EXPECT_EQ(dotsWithRings(f), 0);
    f.harness.advance(0.41f);
    EXPECT_EQ(fresh->getPosition(), Point(271, 732));
}

TEST(GameAreaLayerTools, TheSingleDotToolOnABottomDotLetsTheFiveAboveFallOneRow) {
    BoardFixture f(kPlayground);
    std::vector<GameDotSprite*> above;
    for (int row = 1; row < 6; ++row)
        above.push_back(f.dotAt(row, 2));
    f.board->eliminateOneDot();
    f.tap({0, 2});
    // The dot from row 1 is now in row 0, and so on up the column.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(f.dotAt(row, 2), above[std::size_t(row)]);
    // The new dot stands in row 5 but keeps slot 2 of the removed bottom dot, so a tag does not
    // tell the current row.
    EXPECT_EQ(f.dotAt(5, 2)->getTag(), 2);
    EXPECT_TRUE(f.board->getSelectedDots().empty());
    f.settle();
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(f.dotAt(row, 2)->getPosition(), BoardFixture::centre(row, 2));
}

TEST(GameAreaLayerTools, TheColorToolRemovesEveryDotOfTheTappedColor) {
    // Seven dots of colour 4 spread over the board.
    const ColorMap map = {"401234", "123412", "240123", "012341", "234012", "301234"};
    BoardFixture f(map);
    // Only colours 0 to 3 are queued; a new dot of colour 4 would spoil the check further down
    // that no 4 is left.
    for (int i = 0; i < 7; ++i)
        f.nextColors.push_back(i % 4);
    std::vector<GameDotSprite*> fours;
    for (const auto& dot : f.board->getDots())
        if (dot->getDotColorType() == 4)
            fours.push_back(dot.get());
    ASSERT_EQ(fours.size(), 7u);
    f.board->eliminateOneColorDot();
    f.tap({2, 4});
    // Seven dots give 15 points. Here the score comes before dismiss and cost, while the
    // single-dot tool reports it last.
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"score:15", "dismiss", "cost:0"}));
    for (GameDotSprite* dot : fours)
        EXPECT_EQ(dot->getDotState(), GameDotSprite::kEliminated);
    for (const std::string& row : f.colors())
        EXPECT_EQ(row.find('4'), std::string::npos);
    const auto labels = f.harness.findAll<engine::Label>(f.board);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "+15");
    EXPECT_EQ(labels[0]->getPosition(), Point(463, 444)) << "at the tapped dot";
    EXPECT_EQ(f.board->getStatus(), 0);
    EXPECT_TRUE(f.board->getSelectedDots().empty());
    f.settle();
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(f.dotAt(row, column)->getPosition(), BoardFixture::centre(row, column));
}

TEST(GameAreaLayerTools, TheTwoColorReshuffleDropsAllDotsInAStraightLine) {
    BoardFixture f(kPlayground);
    std::vector<GameDotSprite*> old;
    for (const auto& dot : f.board->getDots())
        old.push_back(dot.get());
    f.board->refreshDotsToTwoSameColor();
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"cost:4"}));
    // A reference into the board, taken after the reshuffle, so the loops below watch the new dots
    // as they fall.
    const auto& dots = f.board->getDots();
    for (int i = 0; i < 36; ++i) {
        const GameDotSprite* dot = dots[std::size_t(i)].get();
        // Every slot must hold a new sprite; recolouring the old ones would not do.
        EXPECT_NE(dot, old[std::size_t(i)]);
        EXPECT_EQ(old[std::size_t(i)]->getDotState(), GameDotSprite::kEliminated);
        EXPECT_LE(dot->getDotColorType(), 1);
        EXPECT_EQ(dot->getTag(), i);
        EXPECT_EQ(dot->getPosition(), BoardFixture::centre(i / 6, i % 6) + Point(0, 960));
    }
    // The fall takes 24 frames at constant speed, so 12 frames cover half of the 960 units and
    // leave 480.
    for (int frame = 0; frame < 12; ++frame)
        f.harness.frame();
    for (int i = 0; i < 36; ++i)
        EXPECT_NEAR(dots[std::size_t(i)]->getPositionY(), BoardFixture::centre(i / 6, 0).y + 480,
                    0.01);
    for (int frame = 12; frame < 24; ++frame)
        f.harness.frame();
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(dots[std::size_t(i)]->getPosition(), BoardFixture::centre(i / 6, i % 6));
        EXPECT_EQ(dots[std::size_t(i)]->getDotState(), GameDotSprite::kResting);
    }
    // Gives the old sprites time to leave too; until then the board may have more than 36
    // children.
    f.settle();
    EXPECT_EQ(f.board->getChildrenCount(), 36u);
}

TEST(GameAreaLayerTools, AReshuffleDisarmsAToolAndStillReportsItsKind) {
    for (bool twoColors : {false, true}) {
        BoardFixture f(kPlayground);
        f.board->eliminateOneColorDot();
        if (twoColors)
            f.board->refreshDotsToTwoSameColor();
        else
            f.board->refreshDots();
        EXPECT_EQ(f.board->getStatus(), 0);
        EXPECT_EQ(dotsWithRings(f), 0);
        // The armed tool is dropped without a dismiss event, so the reshuffle's own cost is the
        // only entry.
        EXPECT_EQ(f.journal.events, (std::vector<std::string>{twoColors ? "cost:4" : "cost:3"}));
        f.settle();
        // With a tool still armed this tap would remove dots and add events; as a plain touch on
        // one dot it does nothing.
        f.tap({0, 0});
        EXPECT_EQ(f.journal.events.size(), 1u) << "the tool was not used";
    }
}

TEST(GameAreaLayerTools, WithNoFingerDownAToolOrReshuffleLeavesTheLastChainsRecord) {
    // 'd' and 'c' arm (or disarm) a tool, 'r' and 't' reshuffle, all after a chain has ended.
    for (char call : {'d', 'c', 'r', 't'}) {
        BoardFixture f(kPlayground);
        f.drag({{0, 0}, {0, 1}, {0, 2}});
        // Three dots joined by two segments. The list outlives the chain, so a filled list does
        // not mean that a drag is under way.
        const std::size_t segments = f.board->getDotConnections().size();
        ASSERT_EQ(segments, 2u);
        if (call == 'd')
            f.board->eliminateOneDot();
        else if (call == 'c')
            f.board->eliminateOneColorDot();
        else if (call == 'r')
            f.board->refreshDots();
        else
            f.board->refreshDotsToTwoSameColor();
        EXPECT_EQ(f.board->getDotConnections().size(), segments) << call;
        EXPECT_TRUE(f.board->getSelectedDots().empty()) << call;
    }
}

TEST(GameAreaLayerTools, DuringADragAToolOrReshuffleAbandonsTheChain) {
    for (char call : {'d', 'r'}) {
        BoardFixture f(kPlayground);
        f.down({0, 0});
        f.moveTo({0, 1});
        if (call == 'd')
            f.board->eliminateOneDot();
        else
            f.board->refreshDots();
        EXPECT_TRUE(f.board->getDotConnections().empty()) << call;
        EXPECT_TRUE(f.board->getSelectedDots().empty()) << call;
        EXPECT_EQ(f.segmentChildren(), 0) << call;
        // The finger is still down when the chain is dropped, and its release must not bring the
        // chain back. Points are checked rather than events because the reshuffle reports its own
        // cost.
        f.up({0, 1});
        EXPECT_EQ(f.journal.points.size(), 0u) << call << ": the abandoned chain scored";
    }
}

TEST(GameAreaLayerTools, ANewBoardWithoutAnyChainIsLeftAsItIs) {
    const ColorMap map = {"012340", "340123", "123401", "401234", "234012", "012340"};
    BoardFixture f(map);
    const std::array<std::string, 6> before = f.colors();
    // No two neighbours in this map share a colour, so neither a sideways nor an upward drag can
    // link, and the board does not reshuffle itself while a second passes.
    f.drag({{0, 0}, {0, 1}});
    f.drag({{0, 0}, {1, 0}});
    f.harness.advance(1);
    EXPECT_EQ(f.colors(), before);
    EXPECT_TRUE(f.journal.events.empty());
}

} // namespace
