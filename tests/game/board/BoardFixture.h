#pragma once

#include "Classes/board/GameAreaLayer.h"
#include "engine/base/Geometry.h"
#include "tests/support/GameHarness.h"

#include <array>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

class GameDotSprite;

namespace board_testing {

// A board's colours as it looks on screen: the top row first, one digit 0 to 4 per column.
using ColorMap = std::array<const char*, 6>;

// What the board reported to the play screen, in order ("score:16", "move", "cost:3",
// "dismiss"); `onMove` and `onScore` run extra code inside those listeners.
class BoardJournal {
public:
    void scoreAdded(int points);
    void dotMoved();
    void costDot(int kind);
    void dismissTips();

    std::vector<std::string> events;
    std::vector<int> points;
    std::function<void()> onMove;
    std::function<void()> onScore;
};

struct Cell {
    int row;
    int column;
};

// The colours of every new dot while it lives: the first 36 from the map, then those pushed onto
// `nextColors`, then a fixed pseudo-random sequence. It takes DotRandom's place and gives it
// back when it goes.
class ScriptedColors {
public:
    explicit ScriptedColors(const ColorMap& map);
    ~ScriptedColors();
    ScriptedColors(const ScriptedColors&) = delete;
    ScriptedColors& operator=(const ScriptedColors&) = delete;

    std::deque<int> nextColors;

private:
    long nextColor();

    std::deque<int> script_;
    std::mt19937 fallback_{20261223};
};

// A running board with every dot picture in the texture cache, the colour style stored in the
// preferences, listeners recorded, vibrations counted, and the colours of all its dots scripted:
// the first 36 from the map, then those pushed onto `nextColors`, then a fixed pseudo-random
// sequence.
class BoardFixture {
public:
    explicit BoardFixture(const ColorMap& map, int style = 0,
                          testing_support::GameHarness::Options options = {});
    ~BoardFixture();
    BoardFixture(const BoardFixture&) = delete;
    BoardFixture& operator=(const BoardFixture&) = delete;

    // The dot of the board's array standing in the cell; null when none does.
    GameDotSprite* dotAt(int row, int column) const;
    static engine::Point centre(int row, int column);
    static engine::Point centre(const Cell& cell) { return centre(cell.row, cell.column); }

    void down(const Cell& cell, int id = 0);
    void moveTo(const Cell& cell, int id = 0);
    void up(const Cell& cell, int id = 0);
    // Down on the first cell, a move onto each next one, up on the last, a frame after each.
    void drag(const std::vector<Cell>& cells, int id = 0);
    void tap(const Cell& cell, int id = 0);
    // Lets every animation run out.
    void settle();

    // The board's colours as a map (top row first); '.' for a cell without a dot.
    std::array<std::string, 6> colors() const;
    // Chain notes played since the last call, as "ic_dot_3" etc.
    std::vector<std::string> takeNotes();

    // Children of the board by kind; dots only those not shrinking away.
    int liveDotChildren() const;
    int segmentChildren() const;
    int labelChildren() const;

    testing_support::GameHarness harness;
    GameAreaLayer* board = nullptr;
    BoardJournal journal;
    ScriptedColors scriptedColors;
    std::deque<int>& nextColors = scriptedColors.nextColors;
    int vibrations = 0;

private:
    std::size_t notesSeen_ = 0;
};

// Loads every dot, segment and ring picture into the texture cache.
void loadDotPictures();

} // namespace board_testing
