/*
 * Works out a board without the game: colours are drawn one by one from the model's own generator
 * state, remove lets a column fall and refills it, and planChains searches for a run of pairs by
 * trying each on a copy. The colours match only while the draws happen in the same order, so the
 * order of the loops is part of the result.
 */
#include "tests/host/desktop/smoke/BoardModel.h"

#include <cstdlib>

BoardModel::BoardModel(int drawnBefore) {
    for (int i = 0; i < drawnBefore; ++i)
        nrand48(generator_.data());
    // Slot 8, for example, starts at row 1, column 2.
    for (int slot = 0; slot < kSize * kSize; ++slot)
        slots_[std::size_t(slot)] = {slot / kSize, slot % kSize, nextColor()};
}

Board BoardModel::colors() const {
    Board board{};
    for (const Slot& slot : slots_)
        board[std::size_t(slot.row)][std::size_t(slot.column)] = slot.color;
    return board;
}

void BoardModel::remove(const std::vector<Cell>& chain) {
    // The slots are marked before anything falls, since a survivor that drops onto a chain's cell
    // would otherwise match it too.
    std::array<bool, kSize * kSize> removed{};
    for (std::size_t i = 0; i < slots_.size(); ++i)
        for (const Cell& cell : chain)
            removed[i] =
                removed[i] || (slots_[i].row == cell.row && slots_[i].column == cell.column);
    for (int column = 0; column < kSize; ++column) {
        std::vector<int> removedRows;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (removed[i] && slots_[i].column == column)
                removedRows.push_back(slots_[i].row);
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (removed[i] || slots_[i].column != column)
                continue;
            int below = 0;
            // With rows 1 and 2 removed, a dot at row 4 drops by two to row 2, and one at row 0
            // stays.
            for (int row : removedRows)
                below += row < slots_[i].row ? 1 : 0;
            slots_[i].row -= below;
        }
        // With two dots gone the new ones land on rows 4 and 5, the earlier slot lower.
        int refilled = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (removed[i] && slots_[i].column == column)
                slots_[i] = {kSize - int(removedRows.size()) + refilled++, column, nextColor()};
    }
}

int BoardModel::nextColor() {
    return int(nrand48(generator_.data()) % kColors);
}

std::vector<std::vector<Cell>> pairsOf(const Board& board) {
    std::vector<std::vector<Cell>> pairs;
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            const int color = board[std::size_t(row)][std::size_t(column)];
            if (column + 1 < kSize && board[std::size_t(row)][std::size_t(column + 1)] == color)
                pairs.push_back({{row, column}, {row, column + 1}});
            if (row + 1 < kSize && board[std::size_t(row + 1)][std::size_t(column)] == color)
                pairs.push_back({{row, column}, {row + 1, column}});
        }
    return pairs;
}

bool planChains(const BoardModel& board, int moves, std::vector<std::vector<Cell>>& plan) {
    if (moves == 0)
        return true;
    for (const std::vector<Cell>& pair : pairsOf(board.colors())) {
        // The copy takes the generator state along, so an abandoned try uses up none of the
        // board's draws.
        BoardModel after = board;
        after.remove(pair);
        plan.push_back(pair);
        if (planChains(after, moves - 1, plan))
            return true;
        // Each failed pair is taken back, so a false result leaves the plan as it was passed in.
        plan.pop_back();
    }
    return false;
}
