/*
 * Translates between board cells and the screen, in both directions: dotColors samples the
 * reference pictures, boardIn matches each cell of a frame against those samples, and chainLines
 * turns cells into replay touches. Touch heights count up from the bottom while picture rows count
 * down from the top, so reading a frame flips them.
 */
#include "tests/host/desktop/smoke/BoardOnScreen.h"

#include <gtest/gtest.h>

#include <sstream>

float centreX(int column) {
    return 79.0f + 96.0f * float(column);
}

// Row 0 lies at 252 and row 5 at 732.
float centreY(int row) {
    return 252.0f + 96.0f * float(row);
}

DotColors dotColors(const DotStyle& style) {
    DotColors colors;
    colors.rise = style.rise;
    for (int c = 0; c < kColors; ++c) {
        const std::string path = std::string(HUE_RESOURCES_DIR) + "/images/" + style.family +
                                 std::to_string(c + 1) + ".png";
        const std::optional<Picture> dot = Picture::load(path);
        EXPECT_TRUE(dot) << path;
        // The sample is taken style.rise above the middle, the same offset dotAt uses in the
        // frame, so both look at the same spot of a dot.
        if (dot)
            colors.colors[std::size_t(c)] =
                dot->around(dot->width / 2, dot->height / 2 - style.rise, 2);
    }
    return colors;
}

int dotAt(const Picture& frame, const DotColors& colors, Cell cell) {
    const Picture::Rgb seen = frame.around(int(centreX(cell.column)),
                                           kFrameHeight - int(centreY(cell.row)) - colors.rise, 2);
    int nearest = -1;
    // Starting from the limit means a colour must be strictly nearer than kSameColor to count;
    // otherwise the cell reads as -1.
    int nearestDistance = kSameColor;
    for (int c = 0; c < kColors; ++c) {
        const int d = Picture::distance(seen, colors.colors[std::size_t(c)]);
        if (d < nearestDistance) {
            nearest = c;
            nearestDistance = d;
        }
    }
    return nearest;
}

Board boardIn(const Picture& frame, const DotColors& colors) {
    Board board{};
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column)
            board[std::size_t(row)][std::size_t(column)] = dotAt(frame, colors, {row, column});
    return board;
}

// The chain needs at least one cell. Steps are four frames apart: two dots from frame 100 give
// down at 100, move at 104 and up at 108.
std::string chainLines(const std::vector<Cell>& chain, int frame) {
    std::ostringstream replay;
    replay << "# a straight chain of " << chain.size() << " dots\n";
    replay << "frame " << frame << " down 0 " << centreX(chain[0].column) << " "
           << centreY(chain[0].row) << "\n";
    for (std::size_t i = 1; i < chain.size(); ++i) {
        frame += 4;
        replay << "frame " << frame << " move 0 " << centreX(chain[i].column) << " "
               << centreY(chain[i].row) << "\n";
    }
    frame += 4;
    replay << "frame " << frame << " up 0 " << centreX(chain.back().column) << " "
           << centreY(chain.back().row) << "\n";
    return replay.str();
}
