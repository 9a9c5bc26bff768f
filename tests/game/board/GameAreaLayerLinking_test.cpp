// Drawing a chain: which dots link, how the segments are aimed, backtracking, loops, and notes.
#include "Classes/board/BoardTables.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotConnectionSprite.h"
#include "Classes/board/GameDotSprite.h"
#include "tests/game/board/BoardMaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace board_testing;
using engine::Point;

namespace {

// Keeps the order in which the dots were linked, so comparing with dotsAt checks the order as well
// as the dots.
std::vector<GameDotSprite*> chainOf(const BoardFixture& f) {
    std::vector<GameDotSprite*> chain;
    for (const auto& dot : f.board->getSelectedDots())
        chain.push_back(dot.get());
    return chain;
}

// Looks the dots up at the moment of the call. After a removal the same cells hold other dots, so
// a test that needs the old ones must call it before the lift.
std::vector<GameDotSprite*> dotsAt(const BoardFixture& f, const std::vector<Cell>& cells) {
    std::vector<GameDotSprite*> dots;
    for (const Cell& cell : cells)
        dots.push_back(f.dotAt(cell.row, cell.column));
    return dots;
}

TEST(GameAreaLayerLinking, LinksOnlyTheNextCellUpDownLeftOrRightOfOneColor) {
    struct Case {
        Cell from;
        Cell to;
        bool links;
        const char* why;
    };
    const Case cases[] = {
        {{0, 0}, {0, 1}, true, "right, same colour"},
        {{0, 1}, {0, 0}, true, "left, same colour"},
        {{0, 0}, {1, 0}, true, "up, same colour"},
        {{1, 0}, {0, 0}, true, "down, same colour"},
        {{0, 0}, {1, 1}, false, "diagonal, same colour"},
        {{0, 0}, {0, 2}, false, "two cells away: the path is not interpolated"},
        {{0, 3}, {0, 4}, false, "another colour"},
        {{1, 3}, {1, 4}, false, "another colour, upwards row"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh board, so no chain or removal carries over from the one before.
        BoardFixture f(kPlayground);
        f.down(c.from);
        f.moveTo(c.to);
        EXPECT_EQ(f.board->getSelectedDots().size(), c.links ? 2u : 1u) << c.why;
        EXPECT_EQ(f.board->getDotConnections().size(), c.links ? 1u : 0u) << c.why;
        // A refused move leaves the chain's end on the first dot, from which a later move can
        // still link.
        EXPECT_EQ(f.board->getCurrentDot(),
                  f.dotAt(c.links ? c.to.row : c.from.row, c.links ? c.to.column : c.from.column))
            << c.why;
    }
}

TEST(GameAreaLayerLinking, TheTrailingSegmentFollowsTheFinger) {
    BoardFixture f(kPlayground);
    f.down({0, 0});
    GameDotConnectionSprite* trailing = f.board->getSelectedDotConnection();
    ASSERT_NE(trailing, nullptr);
    EXPECT_EQ(trailing->getParent(), f.board);
    EXPECT_EQ(trailing->getZOrder(), 1);
    // Segments are tagged with their starting dot's tag plus 36. Dots use 0 to 35, so the two
    // ranges do not meet.
    EXPECT_EQ(trailing->getTag(), 0 + 36);
    // The anchor is the middle of the left edge, so turning and stretching leave the segment's
    // start on the dot's centre.
    EXPECT_EQ(trailing->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_EQ(trailing->getPosition(), Point(79, 252));
    EXPECT_EQ(trailing->getRotation(), 0);
    EXPECT_EQ(trailing->getScaleX(), 1);

    // The width at scale 1; a segment reaches a given length through a scale of length / width.
    const float width = trailing->getContentSize().width;
    struct Case {
        Point finger;
        float degrees;
        float length;
    };
    // Still on the first dot, between cells, and across a dot of another colour.
    const Case cases[] = {{{109, 292}, -53.130102f, 50},
                          {{127, 300}, -45, 67.882251f},
                          {{79 - 40, 252 - 30}, 180 - 36.869898f, 50},
                          {{367, 252}, 0, 288}};
    for (const Case& c : cases) {
        f.harness.touchMove(0, c.finger);
        EXPECT_NEAR(trailing->getRotation(), c.degrees, 1e-3);
        EXPECT_NEAR(trailing->getScaleX(), c.length / width, 1e-4);
        EXPECT_EQ(trailing->getPosition(), Point(79, 252));
        // Only the length is stretched; the thickness stays the same.
        EXPECT_EQ(trailing->getScaleY(), 1);
    }
    // The last finger stood on column 3, 288 = 3 × 96 points away, which is no neighbour and so
    // did not link.
    EXPECT_EQ(f.board->getSelectedDots().size(), 1u);
}

TEST(GameAreaLayerLinking, FixesSegmentsBetweenTheCentresOfLinkedDots) {
    BoardFixture f(kPlayground);
    f.down({0, 0});
    f.moveTo({0, 1});
    f.moveTo({1, 1});
    f.moveTo({1, 2});
    const auto& segments = f.board->getDotConnections();
    ASSERT_EQ(segments.size(), 3u);
    const float width = segments[0]->getContentSize().width;
    // Right, up, right: a step to the row above is -90 degrees.
    const float rotations[] = {0, -90, 0};
    const Cell starts[] = {{0, 0}, {0, 1}, {1, 1}};
    const Cell ends[] = {{0, 1}, {1, 1}, {1, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        const GameDotSprite* from = f.dotAt(starts[i].row, starts[i].column);
        const GameDotSprite* to = f.dotAt(ends[i].row, ends[i].column);
        EXPECT_EQ(segments[i]->getPosition(), from->getPosition());
        EXPECT_NEAR(segments[i]->getRotation(), rotations[i], 1e-4);
        // Neighbouring centres are 96 points apart in both directions, so each fixed segment has
        // the same length.
        EXPECT_FLOAT_EQ(segments[i]->getScaleX(), 96 / width);
        EXPECT_EQ(segments[i]->getStartDotTag(), from->getTag());
        EXPECT_EQ(segments[i]->getEndDotTag(), to->getTag());
        EXPECT_EQ(segments[i]->getTag(), from->getTag() + 36);
    }
    // The trailing segment has moved on and now starts at the newest dot. It is not among the
    // fixed ones, which makes three plus one on the board.
    EXPECT_EQ(f.board->getSelectedDotConnection()->getTag(), f.dotAt(1, 2)->getTag() + 36);
    EXPECT_EQ(f.segmentChildren(), 4);
}

TEST(GameAreaLayerLinking, GoingBackUndoesTheLastStepsSilentlyButNeverTheFirstDot) {
    BoardFixture f(kPlayground);
    f.down({0, 0});
    f.moveTo({0, 1});
    f.moveTo({0, 2});
    EXPECT_EQ(f.takeNotes(), (std::vector<std::string>{"ic_dot_1", "ic_dot_2", "ic_dot_3"}));
    // Moving onto the dot before the current one takes back the last dot and its segment. One
    // fixed segment and the trailing one are left.
    f.moveTo({0, 1});
    EXPECT_EQ(chainOf(f), dotsAt(f, {{0, 0}, {0, 1}}));
    EXPECT_EQ(f.board->getDotConnections().size(), 1u);
    EXPECT_EQ(f.segmentChildren(), 2);
    f.moveTo({0, 0});
    EXPECT_EQ(chainOf(f), dotsAt(f, {{0, 0}}));
    EXPECT_TRUE(f.board->getDotConnections().empty());
    EXPECT_EQ(f.segmentChildren(), 1);
    // Back at the start, the trailing segment hangs from the first dot again.
    EXPECT_EQ(f.board->getSelectedDotConnection()->getPosition(), Point(79, 252));
    EXPECT_TRUE(f.takeNotes().empty());
    f.moveTo({1, 0});
    EXPECT_EQ(chainOf(f), dotsAt(f, {{0, 0}, {1, 0}}));
    // The note follows the chain's length and not the number of moves made, so the second dot
    // sounds as note 2 once more.
    EXPECT_EQ(f.takeNotes(), (std::vector<std::string>{"ic_dot_2"}));
    f.up({1, 0});
    // The move is reported before its score.
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:2"}));
}

TEST(GameAreaLayerLinking, ASquareClosesALoopWithFourSegmentsAndTheRepeatedNote) {
    BoardFixture f(kPlayground);
    const std::vector<Cell> square = {{2, 0}, {2, 1}, {3, 1}, {3, 0}};
    // Fetched before the lift, since other dots stand in these cells afterwards.
    const std::vector<GameDotSprite*> squareDots = dotsAt(f, square);
    f.down(square[0]);
    for (std::size_t i = 1; i < square.size(); ++i)
        f.moveTo(square[i]);
    // The dot before (3, 0) is (3, 1), so going to (2, 0) is no step back. It adds a fourth
    // segment but no dot, and as the count of dots is still 4, note 4 sounds again.
    f.moveTo(square[0]);
    EXPECT_EQ(chainOf(f), squareDots);
    EXPECT_EQ(f.board->getDotConnections().size(), 4u);
    EXPECT_EQ(f.takeNotes(), (std::vector<std::string>{"ic_dot_1", "ic_dot_2", "ic_dot_3",
                                                       "ic_dot_4", "ic_dot_4"}));
    const std::array<std::string, 6> before = f.colors();
    f.up(square[0]);
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:16"}));
    for (GameDotSprite* dot : squareDots)
        EXPECT_EQ(dot->getDotState(), GameDotSprite::kEliminated);
    // Only the square went: columns 0 and 1 lost two dots each, nothing else changed.
    const std::array<std::string, 6> after = f.colors();
    // Cutting off the first two characters leaves columns 2 to 5, which must read as they did
    // before the lift.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(after[std::size_t(row)].substr(2), before[std::size_t(row)].substr(2));
}

TEST(GameAreaLayerLinking, BackingOutOfALoopUndoesExactlyItsLastStep) {
    BoardFixture f(kPlayground);
    const std::vector<Cell> square = {{2, 0}, {2, 1}, {3, 1}, {3, 0}};
    f.down(square[0]);
    for (std::size_t i = 1; i < square.size(); ++i)
        f.moveTo(square[i]);
    f.moveTo(square[0]);
    // Only the closing segment is undone, leaving four dots and three segments. The closing step
    // added no dot, so taking one off here would lose a dot that belongs to the chain.
    f.moveTo({3, 0});
    EXPECT_EQ(chainOf(f), dotsAt(f, square)) << "the first dot stays";
    EXPECT_EQ(f.board->getDotConnections().size(), 3u);
    EXPECT_EQ(f.board->getCurrentDot(), f.dotAt(3, 0));
    // From here backtracking is ordinary again: one dot and one segment go, and the trailing
    // segment brings the children to three.
    f.moveTo({3, 1});
    EXPECT_EQ(chainOf(f), dotsAt(f, {{2, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(f.board->getDotConnections().size(), 2u);
    EXPECT_EQ(f.segmentChildren(), 3);
    f.up({3, 1});
    // With the loop opened again there is no bonus, just the 3 points for three dots.
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:3"}));
}

TEST(GameAreaLayerLinking, BackingOutOfALoopClosedOnAMiddleDotKeepsThatDot) {
    BoardFixture f(kPlayground);
    f.down({0, 0});
    // The last move returns to the chain's second dot, so the loop is closed away from its start:
    // five dots and five segments.
    for (const Cell& cell : std::vector<Cell>{{0, 1}, {0, 2}, {1, 2}, {1, 1}, {0, 1}})
        f.moveTo(cell);
    EXPECT_EQ(f.board->getSelectedDots().size(), 5u);
    EXPECT_EQ(f.board->getDotConnections().size(), 5u);
    // (0, 1) is still linked from (0, 0), so it has to stay when the closing step is undone. The
    // lift then scores five dots without a bonus.
    f.moveTo({1, 1});
    EXPECT_EQ(chainOf(f), dotsAt(f, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}}));
    EXPECT_EQ(f.board->getDotConnections().size(), 4u);
    f.up({1, 1});
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:9"}));
}

TEST(GameAreaLayerLinking, RunningAgainAlongASegmentAddsASegmentAndNoDot) {
    BoardFixture f(kPlayground);
    f.down({0, 3});
    // Seven dots are linked up to (1, 2). The move to (0, 2) adds segment 7, and the move to (0,
    // 1) adds segment 8 along a stretch already drawn. That last move is not taken for a step
    // back, because the finger came to (0, 2) from (1, 2).
    for (const Cell& cell :
         std::vector<Cell>{{0, 2}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}, {0, 1}})
        f.moveTo(cell);
    EXPECT_EQ(f.board->getSelectedDots().size(), 7u);
    EXPECT_EQ(f.board->getDotConnections().size(), 8u);
    EXPECT_EQ(f.board->getCurrentDot(), f.dotAt(0, 1));
    f.up({0, 1});
    // Eight segments against seven dots are not equal, so this is the plain score for seven dots.
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:15"}));
}

TEST(GameAreaLayerLinking, AfterALoopTheChainGoesOnToNewDots) {
    BoardFixture f(kPlayground);
    f.down({0, 1});
    // The first five moves visit four dots and close on (0, 1). The last two add a dot and a
    // segment each, so the counts stay equal at six and the loop still earns its bonus at the
    // lift.
    for (const Cell& cell : std::vector<Cell>{{0, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}, {1, 0}})
        f.moveTo(cell);
    EXPECT_EQ(chainOf(f), dotsAt(f, {{0, 1}, {0, 2}, {1, 2}, {1, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(f.takeNotes(),
              (std::vector<std::string>{"ic_dot_1", "ic_dot_2", "ic_dot_3", "ic_dot_4", "ic_dot_4",
                                        "ic_dot_5", "ic_dot_6"}));
    f.up({1, 0});
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:23"}))
        << "six dots and six segments: the loop's bonus";
}

TEST(GameAreaLayerLinking, ASingleDotIsNotRemovedButPulsesAndPlaysTheFirstNote) {
    BoardFixture f(kPlayground);
    GameDotSprite* dot = f.dotAt(0, 0);
    f.down({0, 0});
    EXPECT_EQ(dot->getChildrenCount(), 1u) << "the pulse's ring";
    f.up({0, 0});
    EXPECT_EQ(f.takeNotes(), (std::vector<std::string>{"ic_dot_1"}));
    EXPECT_TRUE(f.journal.events.empty());
    EXPECT_EQ(dot->getDotState(), GameDotSprite::kResting);
    // The very same dot is still in its cell, not a new one of the same colour.
    EXPECT_EQ(f.dotAt(0, 0), dot);
    EXPECT_EQ(f.segmentChildren(), 0);
    EXPECT_TRUE(f.board->getSelectedDots().empty());
}

TEST(GameAreaLayerLinking, NotesRiseWithTheChainUpToTheNinth) {
    BoardFixture f(kPlayground);
    f.down({0, 0});
    // Along row 0 to the right and back along row 1, through all eight dots of the block. The
    // chain ends beside its start but does not return to it, so it is no loop and scores a plain
    // 17.
    for (const Cell& cell :
         std::vector<Cell>{{0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 1}, {1, 0}})
        f.moveTo(cell);
    EXPECT_EQ(f.takeNotes(),
              (std::vector<std::string>{"ic_dot_1", "ic_dot_2", "ic_dot_3", "ic_dot_4", "ic_dot_5",
                                        "ic_dot_6", "ic_dot_7", "ic_dot_8"}));
    f.up({1, 0});
    EXPECT_EQ(f.journal.events, (std::vector<std::string>{"move", "score:17"}));
    // The block gives no chain longer than eight, so the table is asked directly. Counts from 9 up
    // share the ninth note, and so do 0 and -1.
    for (int count : {9, 10, 42, 0, -1})
        EXPECT_STREQ(BoardTables::chainSound(count), "audio/ic_dot_9.mp3") << count;
}

} // namespace
