#pragma once

#include <array>
#include <vector>

constexpr int kSize = 6;
constexpr int kColors = 5;

using Board = std::array<std::array<int, kSize>, kSize>; // [row][column], row 0 at the bottom
struct Cell {
    int row;
    int column;
};

// The board as a round changes it: each of the 36 slots holds a dot's cell and colour, drawn
// from a copy of the game's generator (the same sequence as the unseeded lrand48, so a model can
// be copied to try a chain). The first board fills the slots row by row from the bottom left. A
// chain's dots leave their slots; column by column from the left, the survivors above fall onto
// the freed cells, and new dots take the freed slots in slot order and fill the column's top rows
// from below.
class BoardModel {
public:
    // The first board of a round that opens once the game has drawn `drawnBefore` values from
    // the generator (another round's dots, the nickname editor's spinning letters).
    explicit BoardModel(int drawnBefore = 0);

    Board colors() const;
    void remove(const std::vector<Cell>& chain);

private:
    struct Slot {
        int row;
        int column;
        int color;
    };

    int nextColor();

    std::array<Slot, kSize * kSize> slots_{};
    std::array<unsigned short, 3> generator_{};
};

// Every two neighbours of one colour, from the bottom left: each dot with the one on its right,
// then with the one above.
std::vector<std::vector<Cell>> pairsOf(const Board& board);

// `moves` chains of two, each through the board the one before leaves; a board can be left
// without two neighbours of one colour, so a pair that leads there is given up for the next.
bool planChains(const BoardModel& board, int moves, std::vector<std::vector<Cell>>& plan);
