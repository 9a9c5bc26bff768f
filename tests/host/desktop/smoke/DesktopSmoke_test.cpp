// Runs the real hue-chain program on a replayed chain and looks at its screenshots: the board
// the game's unseeded generator makes first, a straight chain drawn through it, and the board
// after the chain has been removed and refilled. Whole rounds of either mode play to their end.
#include "Classes/board/BoardTables.h"
#include "tests/host/desktop/smoke/DatabaseRows.h"
#include "tests/host/desktop/smoke/Picture.h"
#include "tests/host/desktop/smoke/ProgramRun.h"
#include "tests/host/desktop/smoke/RoundOpening.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Set by --window: the program opens a real window (under Xvfb) instead of running headless.
bool inWindow = false;

constexpr int kSize = 6;
constexpr int kColors = 5;
constexpr int kFrameHeight = 960;
constexpr double kFramesPerSecond = 60;
// A chain's drag takes a few frames; the next one starts once its dots have landed.
constexpr int kFramesPerChain = 60;
// Sum of the three channels' differences; dots are far apart, renderers a few steps.
constexpr int kSameColor = 60;

using Board = std::array<std::array<int, kSize>, kSize>; // [row][column], row 0 at the bottom
struct Cell {
    int row;
    int column;
};

// The first board, drawn as the game draws it: one lrand48 value per dot, row by row from the
// bottom left, colour = value mod 5, from the generator's unseeded state.
Board firstBoard() {
    // The generator's state before its first use, whatever this test program drew before.
    unsigned short unseeded[3] = {0, 0, 0};
    seed48(unseeded);
    Board board{};
    for (int i = 0; i < kSize * kSize; ++i)
        board[std::size_t(i / kSize)][std::size_t(i % kSize)] = int(lrand48() % kColors);
    return board;
}

// The board as the round changes it: each of the 36 slots holds a dot's cell and colour, drawn
// from a copy of the game's generator (the same sequence as the unseeded lrand48, so a model can
// be copied to try a chain). The first board fills the slots row by row from the bottom left. A
// chain's dots leave their slots; column by column from the left, the survivors above fall onto
// the freed cells, and new dots take the freed slots in slot order and fill the column's top rows
// from below.
class BoardModel {
public:
    BoardModel() {
        for (int slot = 0; slot < kSize * kSize; ++slot)
            slots_[std::size_t(slot)] = {slot / kSize, slot % kSize, nextColor()};
    }

    Board colors() const {
        Board board{};
        for (const Slot& slot : slots_)
            board[std::size_t(slot.row)][std::size_t(slot.column)] = slot.color;
        return board;
    }

    void remove(const std::vector<Cell>& chain) {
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
                for (int row : removedRows)
                    below += row < slots_[i].row ? 1 : 0;
                slots_[i].row -= below;
            }
            int refilled = 0;
            for (std::size_t i = 0; i < slots_.size(); ++i)
                if (removed[i] && slots_[i].column == column)
                    slots_[i] = {kSize - int(removedRows.size()) + refilled++, column, nextColor()};
        }
    }

private:
    struct Slot {
        int row;
        int column;
        int color;
    };

    int nextColor() { return int(nrand48(generator_.data()) % kColors); }

    std::array<Slot, kSize * kSize> slots_{};
    std::array<unsigned short, 3> generator_{};
};

// Every two neighbours of one colour, from the bottom left: each dot with the one on its right,
// then with the one above.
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

// `moves` chains of two, each through the board the one before leaves; a board can be left
// without two neighbours of one colour, so a pair that leads there is given up for the next.
bool planChains(const BoardModel& board, int moves, std::vector<std::vector<Cell>>& plan) {
    if (moves == 0)
        return true;
    for (const std::vector<Cell>& pair : pairsOf(board.colors())) {
        BoardModel after = board;
        after.remove(pair);
        plan.push_back(pair);
        if (planChains(after, moves - 1, plan))
            return true;
        plan.pop_back();
    }
    return false;
}

// The longest run of one colour along a row or a column.
std::vector<Cell> longestStraightRun(const Board& board) {
    std::vector<Cell> best;
    for (int horizontal = 0; horizontal < 2; ++horizontal)
        for (int line = 0; line < kSize; ++line) {
            std::vector<Cell> run;
            for (int step = 0; step < kSize; ++step) {
                const Cell cell = horizontal ? Cell{line, step} : Cell{step, line};
                const int color = board[std::size_t(cell.row)][std::size_t(cell.column)];
                if (!run.empty() &&
                    board[std::size_t(run.back().row)][std::size_t(run.back().column)] != color)
                    run.clear();
                run.push_back(cell);
                if (run.size() > best.size())
                    best = run;
            }
        }
    return best;
}

// The colour of each cell once the chain is gone: the survivors of a column fall to its
// bottom in order; -1 where a new dot fell in.
Board afterRemoval(const Board& board, const std::vector<Cell>& chain) {
    Board after{};
    for (int column = 0; column < kSize; ++column) {
        int to = 0;
        for (int row = 0; row < kSize; ++row) {
            bool removed = false;
            for (const Cell& cell : chain)
                removed = removed || (cell.row == row && cell.column == column);
            if (!removed)
                after[std::size_t(to++)][std::size_t(column)] =
                    board[std::size_t(row)][std::size_t(column)];
        }
        for (; to < kSize; ++to)
            after[std::size_t(to)][std::size_t(column)] = -1;
    }
    return after;
}

float centreX(int column) {
    return 79.0f + 96.0f * float(column);
}
float centreY(int row) {
    return 252.0f + 96.0f * float(row);
}

// What each colour looks like: the middle of its style-0 dot picture.
std::array<Picture::Rgb, kColors> dotColors() {
    std::array<Picture::Rgb, kColors> colors{};
    for (int c = 0; c < kColors; ++c) {
        const std::string path =
            std::string(HUE_RESOURCES_DIR) + "/images/ic_dot_" + std::to_string(c + 1) + ".png";
        const std::optional<Picture> dot = Picture::load(path);
        EXPECT_TRUE(dot) << path;
        if (dot)
            colors[std::size_t(c)] = dot->around(dot->width / 2, dot->height / 2, 2);
    }
    return colors;
}

// The colour of the dot at the cell's centre, or -1 when no dot colour is near.
int dotAt(const Picture& frame, const std::array<Picture::Rgb, kColors>& colors, Cell cell) {
    const Picture::Rgb seen =
        frame.around(int(centreX(cell.column)), kFrameHeight - int(centreY(cell.row)), 2);
    int nearest = -1;
    int nearestDistance = kSameColor;
    for (int c = 0; c < kColors; ++c) {
        const int d = Picture::distance(seen, colors[std::size_t(c)]);
        if (d < nearestDistance) {
            nearest = c;
            nearestDistance = d;
        }
    }
    return nearest;
}

// The replay lines of a chain whose finger goes down at `frame`.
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

std::string replayFor(const std::vector<Cell>& chain) {
    return chainLines(chain, kRoundOpensAtFrame);
}

// A moment `seconds` after the round has opened, on the program's clock.
std::string secondsIntoRound(double seconds) {
    return std::to_string(kRoundOpensAtFrame / kFramesPerSecond + seconds);
}

std::string withoutComments(const std::string& text) {
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            kept += line + "\n";
    return kept;
}

// How many pixels of the dot's colour lie in a line through (x, y), along (dx, dy).
int extent(const Picture& frame, int x, int y, int dx, int dy) {
    const Picture::Rgb centre = frame.around(x, y, 1);
    int length = 1;
    for (int side = -1; side <= 1; side += 2)
        for (int step = 1; step < 200; ++step) {
            const Picture::Rgb p = frame.at(x + side * step * dx, y + side * step * dy);
            if (Picture::distance(p, centre) > 3 * kSameColor)
                break;
            ++length;
        }
    return length;
}

class DesktopSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hue-chain-smoke-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        if (inWindow)
            setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    void TearDown() override {
        if (!HasFailure())
            fs::remove_all(dir);
    }

    // Runs the program with `arguments`; its exit status, its output in `log`.
    int runProgram(const std::string& arguments, std::string& log) const {
        const ProgramRun run =
            ProgramRun::start(dir, {arguments + (inWindow ? "" : " --headless"), "", ""});
        log = run.out + run.err;
        return run.status;
    }

    // Keeps a copy where people look at the pictures of a build.
    static void keep(const std::string& path, const std::string& name) {
        std::error_code ignored;
        fs::create_directories(HUE_SCREENSHOTS_DIR, ignored);
        fs::copy_file(path, std::string(HUE_SCREENSHOTS_DIR) + "/" + name,
                      fs::copy_options::overwrite_existing, ignored);
    }

    std::string dir;
};

TEST_F(DesktopSmoke, AReplayedChainIsRemovedAndItsCellsRefilled) {
    const Board board = firstBoard();
    const std::vector<Cell> chain = longestStraightRun(board);
    ASSERT_GE(chain.size(), 2u) << "the first board has no two neighbours of one colour";
    const std::string replay = dir + "/chain.txt";
    std::ofstream(replay) << replayFor(chain);

    const std::string before = dir + "/before.png";
    const std::string after = dir + "/after.png";
    const std::string record = dir + "/record.txt";
    std::string log;
    const int status =
        runProgram("--fixed-step --size 640x960 --data-dir '" + dir + "/data' --replay '" + replay +
                       "' --record '" + record + "' --screenshot '" + before +
                       "' --at 0.5 --screenshot '" + after + "' --at 2.5",
                   log);
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(withoutComments(readWholeFile(record)), withoutComments(readWholeFile(replay)))
        << "the session's record is the input it was given";
    const std::string mode = inWindow ? "xvfb" : "headless";
    keep(before, "desktop-smoke-" + mode + "-before.png");
    keep(after, "desktop-smoke-" + mode + "-after.png");

    const std::array<Picture::Rgb, kColors> colors = dotColors();
    const std::optional<Picture> first = Picture::load(before);
    const std::optional<Picture> last = Picture::load(after);
    ASSERT_TRUE(first && last) << log;
    ASSERT_EQ(first->width, 640);
    ASSERT_EQ(first->height, 960);

    const Board expected = afterRemoval(board, chain);
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            const Cell cell{row, column};
            EXPECT_EQ(dotAt(*first, colors, cell), board[std::size_t(row)][std::size_t(column)])
                << "before, row " << row << " column " << column;
            const int now = dotAt(*last, colors, cell);
            const int wanted = expected[std::size_t(row)][std::size_t(column)];
            if (wanted >= 0)
                EXPECT_EQ(now, wanted) << "after, row " << row << " column " << column;
            else
                EXPECT_GE(now, 0) << "no new dot in row " << row << " column " << column;
        }

    // "copySqlite" placed the starter database beside the writable directory.
    const std::string database = readWholeFile(dir + "/data/databases/_info.bin");
    EXPECT_EQ(database.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_TRUE(fs::is_directory(dir + "/data/files"));
}

// A whole classic round in the real program: one chain, then the clock runs out. The end panel is
// on screen, the round's points are credited to the balance and, the table having room, recorded
// under the player's name.
TEST_F(DesktopSmoke, AClassicRoundPlaysToItsEndAndKeepsItsDotsAndScore) {
    if (inWindow)
        GTEST_SKIP() << "a window shows the round at its real pace: a minute";
    const std::vector<Cell> chain = longestStraightRun(firstBoard());
    ASSERT_GE(chain.size(), 2u);
    const std::string replay = dir + "/round.txt";
    std::ofstream(replay) << replayFor(chain);
    const std::string database = dir + "/data/databases/_info.bin";
    fs::create_directories(dir + "/data/databases");
    fs::copy_file(HUE_STARTER_DATABASE, database);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "delete from best_score", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    const std::string end = dir + "/end.png";
    std::string log;
    ASSERT_EQ(runProgram("--fixed-step --size 640x960 --mode classic --data-dir '" + dir +
                             "/data' --replay '" + replay + "' --screenshot '" + end + "' --at " +
                             secondsIntoRound(61.4),
                         log),
              0)
        << log;
    keep(end, std::string("desktop-smoke-") + (inWindow ? "xvfb" : "headless") + "-round-end.png");
    ASSERT_TRUE(Picture::load(end)) << log;

    const auto scores = query(database, "select best_score, player from best_score");
    ASSERT_EQ(scores.size(), 1u) << log;
    const int score = std::stoi(scores[0][0]);
    EXPECT_GT(score, 0);
    EXPECT_EQ(scores[0][1], "Player");
    EXPECT_EQ(query(database, "select dot_count from dot_info"),
              (std::vector<std::vector<std::string>>{{std::to_string(1000 + score)}}));
}

// A whole arcade round in the real program: thirty chains, each through the board the last one
// left, and the round ends on the thirtieth. Every chain's points, the last one's too, are in the
// recorded score and the balance.
TEST_F(DesktopSmoke, AnArcadeRoundEndsOnItsThirtiethChainWithEveryChainsPoints) {
    if (inWindow)
        GTEST_SKIP() << "the replay is timed by frames, which a window paces in real time";
    constexpr int kMoves = 30;
    ASSERT_EQ(BoardModel().colors(), firstBoard());
    std::vector<std::vector<Cell>> plan;
    ASSERT_TRUE(planChains(BoardModel(), kMoves, plan));
    std::string replay = "# thirty chains, each through the board the one before left\n";
    int points = 0;
    int frame = kRoundOpensAtFrame;
    for (const std::vector<Cell>& chain : plan) {
        replay += chainLines(chain, frame);
        points += BoardTables::pointsForDots(int(chain.size()));
        frame += kFramesPerChain;
    }
    const std::string replayPath = dir + "/arcade.txt";
    std::ofstream(replayPath) << replay;
    const std::string database = dir + "/data/databases/_info.bin";
    fs::create_directories(dir + "/data/databases");
    fs::copy_file(HUE_STARTER_DATABASE, database);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "delete from arcade_best_score", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // The end panel has bounced to full size a second and a half after the last chain.
    const std::string end = dir + "/end.png";
    std::string log;
    ASSERT_EQ(runProgram("--fixed-step --size 640x960 --mode arcade --data-dir '" + dir +
                             "/data' --replay '" + replayPath + "' --screenshot '" + end +
                             "' --at " + std::to_string(frame / kFramesPerSecond + 1.5),
                         log),
              0)
        << log;
    keep(end, "desktop-smoke-headless-arcade-end.png");
    ASSERT_TRUE(Picture::load(end)) << log;

    EXPECT_EQ(query(database, "select best_score, player from arcade_best_score"),
              (std::vector<std::vector<std::string>>{{std::to_string(points), "Player"}}))
        << log;
    EXPECT_EQ(
        query(database, "select count(*) from best_score where player = 'Player'"),
        query(HUE_STARTER_DATABASE, "select count(*) from best_score where player = 'Player'"))
        << "the classic table is left alone";
    EXPECT_EQ(query(database, "select dot_count from dot_info"),
              (std::vector<std::vector<std::string>>{{std::to_string(1000 + points)}}));
}

TEST_F(DesktopSmoke, OnASquareWindowTheDesignIsStretchedAndTheDotsStayRound) {
    const std::string shot = dir + "/square.png";
    std::string log;
    ASSERT_EQ(runProgram("--fixed-step --size 960x960 --data-dir '" + dir +
                             "/data' --screenshot '" + shot + "' --at 0.2",
                         log),
              0)
        << log;
    keep(shot, std::string("desktop-smoke-") + (inWindow ? "xvfb" : "headless") + "-square.png");
    const std::optional<Picture> frame = Picture::load(shot);
    ASSERT_TRUE(frame) << log;
    ASSERT_EQ(frame->width, 960);
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            // The design's 640 units cover 960 pixels across, its 960 units 960 pixels down.
            const int x = int(centreX(column) * 1.5f);
            const int y = 960 - int(centreY(row));
            const int across = extent(*frame, x, y, 1, 0);
            const int down = extent(*frame, x, y, 0, 1);
            EXPECT_NEAR(across, down, 3) << "row " << row << " column " << column;
            EXPECT_GT(down, 20) << "no dot at row " << row << " column " << column;
        }
}

TEST_F(DesktopSmoke, HelpAndVersionAnswerWithoutStartingTheGame) {
    std::string log;
    EXPECT_EQ(runProgram("--help", log), 0);
    EXPECT_NE(log.find("--screenshot FILE --at SECONDS"), std::string::npos) << log;
    EXPECT_EQ(runProgram("--version", log), 0);
    EXPECT_EQ(log.rfind("hue-chain ", 0), 0u) << log;
    EXPECT_EQ(runProgram("--size 12", log), 2);
    EXPECT_NE(log.find("--size"), std::string::npos) << log;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        inWindow = inWindow || std::string(argv[i]) == "--window";
    return RUN_ALL_TESTS();
}
