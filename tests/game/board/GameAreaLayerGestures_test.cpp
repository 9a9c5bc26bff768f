// Random play on one board: drags, taps, cancels, second fingers, tools and reshuffles at random
// moments, many of them while dots are still falling or in the middle of a chain. After every
// gesture the board must be whole and every removal scored by the table; at settle points every
// dot must rest exactly on its cell.
//
// CI plays a fixed seed. By hand: HUE_BOARD_GESTURES=100000 HUE_BOARD_SEED=7 game_tests
// --gtest_filter='GameAreaLayerGestures.*'
#include "Classes/board/BoardTables.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotConnectionSprite.h"
#include "Classes/board/GameDotSprite.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace board_testing;
using engine::Point;

namespace {

// An unset or empty variable gives the fallback. Text that does not start with a number gives 0,
// as strtoul does, and not the fallback.
unsigned long fromEnvironment(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// The map only points into `storage`, which must therefore outlive it and stay unchanged. Each
// pointer is taken once its row is complete, because appending may move a string's characters.
ColorMap randomMap(std::mt19937& rng, std::array<std::string, 6>& storage) {
    ColorMap map{};
    for (std::size_t row = 0; row < 6; ++row) {
        storage[row].clear();
        for (int column = 0; column < 6; ++column)
            storage[row] += char('0' + rng() % 5);
        map[row] = storage[row].c_str();
    }
    return map;
}

// One generator drives the map, the gestures and the pauses, so a seed plays the same round again.
// Adding, dropping or reordering a draw changes everything that follows it for a given seed.
class GesturePlayer {
public:
    // Members are initialised in the order of their declaration: `rng_` and `mapText_` have to
    // stand before `f_`, whose map is drawn from the one and stored in the other.
    GesturePlayer(unsigned long seed) : rng_(std::uint32_t(seed)), f_(randomMap(rng_, mapText_)) {}

    void play(unsigned long gestures) {
        // Play stops at the first failure, so the trace names the gesture that broke the board and
        // no later damage hides it.
        for (unsigned long i = 0; i < gestures && !::testing::Test::HasFailure(); ++i) {
            SCOPED_TRACE("gesture " + std::to_string(i));
            oneGesture();
            checkWhole();
            // Gestures 7, 15, 23 and so on are followed by a full rest. After the others only 0 to
            // 20 frames pass, so the next gesture often meets dots that are still falling.
            if (i % 8 == 7) {
                f_.settle();
                checkSettled();
            }
            wait(int(rng_() % 21));
        }
        // The count need not be a multiple of 8, so the last gestures get their own settled check.
        f_.settle();
        checkSettled();
    }

    unsigned long removals() const { return removals_; }

private:
    using Dots = std::vector<GameDotSprite*>;

    // Gives 0 to n - 1; n must be above 0, as it is the divisor.
    int below(int n) { return int(rng_() % std::uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    void wait(int frames) {
        for (int i = 0; i < frames; ++i)
            f_.harness.frame();
    }
    // Braces evaluate their values from left to right, so the row is drawn before the column. As
    // function arguments the two draws could swap, and a seed would no longer give the same play
    // everywhere.
    Cell randomCell() { return {below(6), below(6)}; }
    Point pointOf(const Cell& cell) { return BoardFixture::centre(cell); }
    // Mostly a cell, sometimes anywhere on the screen, inside the area or not.
    Point randomPoint() {
        if (chance(85))
            return pointOf(randomCell());
        // Whole points from (0, 0) to (639, 959), many of them outside the board's area.
        return {float(below(640)), float(below(960))};
    }
    Cell step(const Cell& from) {
        static const int moves[][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {0, 2}, {-2, 0}};
        // Four times in five one of the first four moves, to a direct neighbour. Otherwise the
        // diagonal or one of the two-cell jumps, which must not link by themselves.
        const int pick = chance(80) ? below(4) : 4 + below(3);
        const Cell to{from.row + moves[pick][0], from.column + moves[pick][1]};
        // A step off the board leaves the finger where it is: from row 5, {1, 0} would give row 6.
        if (to.row < 0 || to.row > 5 || to.column < 0 || to.column > 5)
            return from;
        return to;
    }
    // Prefers a neighbour of the current dot's colour, so that chains grow long and loop.
    Cell chainStep(const Cell& from) {
        // There is no current dot while nothing is selected, for instance after a touch that
        // claimed nothing or a chain that was let go.
        const GameDotSprite* current = f_.board->getCurrentDot();
        if (current && chance(75)) {
            std::vector<Cell> same;
            const Cell around[] = {{from.row + 1, from.column},
                                   {from.row - 1, from.column},
                                   {from.row, from.column + 1},
                                   {from.row, from.column - 1}};
            // Cells beyond the edge need no check here, since dotAt returns null for them. Dots
            // already in the chain count too, which is how play comes to backtrack and to close
            // loops.
            for (const Cell& cell : around) {
                const GameDotSprite* dot = f_.dotAt(cell.row, cell.column);
                if (dot && dot->getDotColorType() == current->getDotColorType())
                    same.push_back(cell);
            }
            if (!same.empty())
                return same[std::size_t(below(int(same.size())))];
        }
        return step(from);
    }

    // Plain pointers in slot order, which keep no dot alive.
    Dots snapshot() const {
        Dots dots;
        for (const auto& dot : f_.board->getDots())
            dots.push_back(dot.get());
        return dots;
    }
    // Dots are told apart by address, so a dot that fell to another slot is not taken for a
    // removed one. Callers that go on to read a removed dot's colour must do so while it is still
    // shrinking, hence the check soon after the lift.
    Dots removedSince(const Dots& before) const {
        const Dots after = snapshot();
        Dots removed;
        for (GameDotSprite* dot : before)
            if (std::find(after.begin(), after.end(), dot) == after.end())
                removed.push_back(dot);
        return removed;
    }
    // Each call hands out only the points reported since the last one and marks them as seen. A
    // second call in the same check would find nothing, and points left unread would turn up in
    // the next gesture's check.
    std::vector<int> newPoints() {
        std::vector<int> points(f_.journal.points.begin() + long(pointsSeen_),
                                f_.journal.points.end());
        pointsSeen_ = f_.journal.points.size();
        return points;
    }
    // A removal must report exactly one score, the table's points for the number of dots plus the
    // bonus. Without a removal there must be no score at all, not even a 0.
    void expectScored(const Dots& removed, int bonus) {
        const std::vector<int> points = newPoints();
        if (removed.empty()) {
            EXPECT_TRUE(points.empty());
            return;
        }
        ++removals_;
        EXPECT_EQ(points,
                  (std::vector<int>{BoardTables::pointsForDots(int(removed.size())) + bonus}));
    }

    void oneGesture() {
        // One draw shares out the gestures: 55 in 100 drags, 12 taps, 13 uses of a tool, 6 tools
        // merely armed or switched, 6 reshuffles and 8 plain waits.
        const int kind = below(100);
        if (kind < 55)
            drag();
        else if (kind < 67)
            tap();
        else if (kind < 80)
            useTool();
        else if (kind < 86)
            toggleTool();
        else if (kind < 92)
            reshuffle();
        else
            wait(below(40));
    }

    void drag() {
        // Read before the touch, because a tool that is used puts the status back to normal play.
        const int startStatus = f_.board->getStatus();
        Cell at = randomCell();
        f_.harness.touchDown(0, pointOf(at));
        wait(below(3));
        const int steps = below(12);
        bool interrupted = false;
        for (int i = 0; i < steps; ++i) {
            // The second finger comes only while a chain exists. With nothing selected it could
            // start a chain of its own, and secondFinger expects the chain's length to stay the
            // same.
            if (chance(10) && !f_.board->getSelectedDots().empty()) {
                secondFinger();
            } else if (chance(6)) {
                interruptChain();
                interrupted = true;
            } else if (chance(5)) {
                // `at` stays as it was, so the next step and the lift go on from the last cell and
                // not from this stray point.
                f_.harness.touchMove(0, randomPoint());
            } else {
                at = chainStep(at);
                f_.harness.touchMove(0, pointOf(at));
            }
            wait(below(3));
        }
        // A cancelled touch must score nothing, whatever the chain was. That its segments and
        // selection are gone is left to checkWhole.
        if (chance(10)) {
            f_.harness.touchCancel(0, pointOf(at));
            f_.harness.frame();
            EXPECT_TRUE(newPoints().empty());
            return;
        }
        const GameAreaLayer& board = *f_.board;
        // The chain is copied before the lift, which empties the board's selection.
        const Dots chain = [&board] {
            Dots dots;
            for (const auto& dot : board.getSelectedDots())
                dots.push_back(dot.get());
            return dots;
        }();
        // An open chain has one segment fewer than dots, and closing a loop makes the counts
        // equal. Running along a segment a second time gives one segment more than dots, which is
        // no loop by this rule and earns no bonus.
        const bool loop = chain.size() == board.getDotConnections().size();
        const Dots before = snapshot();
        f_.harness.touchUp(0, pointOf(at));
        f_.harness.frame();
        const Dots removed = removedSince(before);
        if (interrupted) {
            // A tool armed or a reshuffle made mid-drag lets go of it: the lift takes nothing.
            EXPECT_TRUE(removed.empty());
            EXPECT_TRUE(newPoints().empty());
            return;
        }
        // A tool was armed when the finger came down, so the lift is judged as the tool's and not
        // as a chain's.
        if (startStatus != BoardStatus::kNormalPlay) {
            checkToolOutcome(startStatus, removed, before);
            return;
        }
        // One dot, or none when the touch was not claimed, is no chain: nothing goes and nothing
        // scores.
        if (chain.size() < 2) {
            EXPECT_TRUE(removed.empty());
            EXPECT_TRUE(newPoints().empty());
            return;
        }
        // Compared as sets, since the chain is in drawing order and the removed dots in slot
        // order.
        EXPECT_EQ(std::set<GameDotSprite*>(removed.begin(), removed.end()),
                  std::set<GameDotSprite*>(chain.begin(), chain.end()));
        expectScored(removed, loop ? BoardTables::kLoopBonus : 0);
    }

    // The whole second touch passes without a frame in between, while finger 0 stays down. It must
    // neither lengthen the chain nor end it.
    void secondFinger() {
        const Point p = randomPoint();
        const std::size_t chain = f_.board->getSelectedDots().size();
        f_.harness.touchDown(1, p);
        f_.harness.touchMove(1, randomPoint());
        f_.harness.touchUp(1, p);
        EXPECT_EQ(f_.board->getSelectedDots().size(), chain) << "a second finger never joins";
        EXPECT_TRUE(newPoints().empty());
    }

    // The chain and its segments have to be gone as soon as the call returns, so no frame is run
    // before the checks.
    void interruptChain() {
        const Dots before = snapshot();
        const int which = below(4);
        if (which == 0)
            f_.board->eliminateOneDot();
        else if (which == 1)
            f_.board->eliminateOneColorDot();
        else if (which == 2)
            f_.board->refreshDots();
        else
            f_.board->refreshDotsToTwoSameColor();
        EXPECT_TRUE(f_.board->getSelectedDots().empty());
        EXPECT_EQ(f_.segmentChildren(), 0);
        EXPECT_TRUE(newPoints().empty());
        // Only the two reshuffles replace dots, and they replace all 36 at once.
        if (which >= 2) {
            EXPECT_EQ(removedSince(before).size(), 36u);
        }
    }

    // The point may miss every dot, so with a tool armed a tap may remove something or nothing. In
    // normal play it must remove nothing.
    void tap() {
        const Point p = randomPoint();
        const Dots before = snapshot();
        const int status = f_.board->getStatus();
        f_.harness.touchDown(0, p);
        wait(below(2));
        f_.harness.touchUp(0, p);
        f_.harness.frame();
        checkToolOutcome(status, removedSince(before), before);
    }

    void useTool() {
        // A tool left armed by an earlier gesture is used as it is; only in normal play is one
        // armed here.
        if (f_.board->getStatus() == BoardStatus::kNormalPlay) {
            if (chance(50))
                f_.board->eliminateOneDot();
            else
                f_.board->eliminateOneColorDot();
        }
        const int status = f_.board->getStatus();
        const Cell down = randomCell();
        // Once in four the finger may slide to another cell before it lifts, and the tool may then
        // take nothing.
        const Cell up = chance(75) ? down : step(down);
        const Dots before = snapshot();
        f_.harness.touchDown(0, pointOf(down));
        wait(below(3));
        f_.harness.touchMove(0, pointOf(up));
        f_.harness.touchUp(0, pointOf(up));
        f_.harness.frame();
        checkToolOutcome(status, removedSince(before), before);
    }

    // `status` is the one from before the touch and `before` the dots of that moment. With a tool
    // armed, no removal is a valid outcome too, since the touch may have missed.
    void checkToolOutcome(int status, const Dots& removed, const Dots& before) {
        if (status == BoardStatus::kNormalPlay) {
            EXPECT_TRUE(removed.empty());
            EXPECT_TRUE(newPoints().empty());
            return;
        }
        if (status == BoardStatus::kSingleDotToolArmed) {
            EXPECT_LE(removed.size(), 1u);
            expectScored(removed, 0);
        } else {
            expectScored(removed, 0);
            if (!removed.empty()) {
                const int color = removed.front()->getDotColorType();
                // Counted among the dots from before the touch, because the new dots that fill the
                // gaps may have the same colour.
                const long ofColor =
                    std::count_if(before.begin(), before.end(), [color](GameDotSprite* dot) {
                        return dot->getDotColorType() == color;
                    });
                EXPECT_EQ(long(removed.size()), ofColor) << "every dot of the colour";
            }
        }
        // A tool is spent once it has removed something. If it took nothing, its status is left
        // unchecked.
        if (!removed.empty()) {
            EXPECT_EQ(f_.board->getStatus(), BoardStatus::kNormalPlay);
        }
    }

    // No touch follows, so a later drag or tap can meet a tool that is already armed.
    void toggleTool() {
        if (chance(50))
            f_.board->eliminateOneDot();
        else
            f_.board->eliminateOneColorDot();
        EXPECT_TRUE(newPoints().empty());
    }

    // Besides replacing every dot, a reshuffle must bring back normal play, even when a tool was
    // armed before it.
    void reshuffle() {
        const Dots before = snapshot();
        if (chance(50))
            f_.board->refreshDots();
        else
            f_.board->refreshDotsToTwoSameColor();
        f_.harness.frame();
        EXPECT_EQ(removedSince(before).size(), 36u);
        EXPECT_EQ(f_.board->getStatus(), BoardStatus::kNormalPlay);
        EXPECT_TRUE(newPoints().empty());
    }

    // Runs right after each gesture, when dots may still be falling, so it looks at rows, columns
    // and tags but not at positions. The ASSERTs leave only this function; play() then stops on
    // the recorded failure.
    void checkWhole() {
        const auto& dots = f_.board->getDots();
        ASSERT_EQ(dots.size(), 36u);
        EXPECT_EQ(f_.liveDotChildren(), 36);
        std::set<int> cells;
        // A slot need not match its dot's cell, but the tag and the stored index must always
        // follow the slot.
        for (int slot = 0; slot < 36; ++slot) {
            const GameDotSprite* dot = dots[std::size_t(slot)].get();
            ASSERT_NE(dot, nullptr);
            EXPECT_EQ(dot->getParent(), f_.board);
            EXPECT_EQ(dot->getTag(), slot);
            EXPECT_EQ(dot->getDotIndexInDotsArray(), slot);
            EXPECT_NE(dot->getDotState(), GameDotSprite::kEliminated);
            EXPECT_TRUE(dot->getRowIndex() >= 0 && dot->getRowIndex() < 6);
            EXPECT_TRUE(dot->getColumnIndex() >= 0 && dot->getColumnIndex() < 6);
            // Row and column make one number from 0 to 35, row 2 and column 3 giving 15. Two dots
            // in one cell would leave fewer than 36 numbers in the set.
            cells.insert(dot->getRowIndex() * 6 + dot->getColumnIndex());
        }
        EXPECT_EQ(cells.size(), 36u) << "one dot per cell";
        EXPECT_EQ(f_.segmentChildren(), 0) << "no segment outlives its touch";
        EXPECT_TRUE(f_.board->getSelectedDots().empty());
    }

    // Valid only after settle(). Positions are compared exactly, so a fall has to end on the
    // cell's centre and not merely near it.
    void checkSettled() {
        for (const auto& dot : f_.board->getDots()) {
            EXPECT_EQ(dot->getPosition(),
                      BoardFixture::centre(dot->getRowIndex(), dot->getColumnIndex()));
            EXPECT_EQ(dot->getDotState(), GameDotSprite::kResting);
            EXPECT_EQ(dot->getScaleX(), 1);
            EXPECT_EQ(dot->getScaleY(), 1);
        }
        EXPECT_EQ(f_.labelChildren(), 0);
        // Counts children of every kind, so a removed dot that never left the board would show up
        // here.
        EXPECT_EQ(f_.board->getChildrenCount(), 36u) << "nothing left but the dots";
    }

    std::mt19937 rng_;
    std::array<std::string, 6> mapText_;
    BoardFixture f_;
    // How many of the journal's points newPoints has already handed out.
    std::size_t pointsSeen_ = 0;
    unsigned long removals_ = 0;
};

TEST(GameAreaLayerGestures, RandomPlayKeepsTheBoardWholeAndScoredByTheTable) {
    const unsigned long seed = fromEnvironment("HUE_BOARD_SEED", 20261223);
    const unsigned long gestures = fromEnvironment("HUE_BOARD_GESTURES", 3000);
    // A failure then prints the seed, which can be given back through HUE_BOARD_SEED to replay the
    // run.
    SCOPED_TRACE("seed " + std::to_string(seed));
    GesturePlayer player(seed);
    player.play(gestures);
    RecordProperty("gestures", std::to_string(gestures));
    RecordProperty("removals", std::to_string(player.removals()));
    std::printf("%lu gestures from seed %lu: %lu removals scored\n", gestures, seed,
                player.removals());
}

} // namespace
