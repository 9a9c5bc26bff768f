// Runs the real hue-chain program on a replayed chain and looks at its screenshots: the board
// the game's unseeded generator makes first, a straight chain drawn through it, and the board
// after the chain has been removed and refilled. Whole rounds of either mode play to their end.
#include "Classes/board/BoardTables.h"
#include "tests/host/desktop/smoke/BoardModel.h"
#include "tests/host/desktop/smoke/BoardOnScreen.h"
#include "tests/host/desktop/smoke/Picture.h"
#include "tests/host/desktop/smoke/SmokeTest.h"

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

// With --fixed-step the splash's pictures are all in by the first frame, which shows the home
// menu. Its classic button works once the fly-in is over (1.3 s); tapped at this frame, the
// button's fly-out (0.3 s) and the fade into the round (0.3 s) are over by kRoundFrame.
constexpr int kClassicTapFrame = 100;
constexpr float kClassicButtonX = 320;
constexpr float kClassicButtonY = 487;
// The frames before a round's own first one when it is opened from the home menu.
constexpr int kRoundFrame = 140;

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

// The classic button tapped on the home menu.
std::string classicTap() {
    std::ostringstream replay;
    replay << "# the classic round from the home menu\n";
    replay << "frame " << kClassicTapFrame << " down 0 " << kClassicButtonX << " "
           << kClassicButtonY << "\n";
    replay << "frame " << kClassicTapFrame + 2 << " up 0 " << kClassicButtonX << " "
           << kClassicButtonY << "\n";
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

using DesktopSmoke = SmokeTest;

TEST_F(DesktopSmoke, AReplayedChainIsRemovedAndItsCellsRefilled) {
    const Board board = firstBoard();
    const std::vector<Cell> chain = longestStraightRun(board);
    ASSERT_GE(chain.size(), 2u) << "the first board has no two neighbours of one colour";
    const std::string replay = dir + "/chain.txt";
    std::ofstream(replay) << classicTap() << chainLines(chain, kRoundFrame + kRoundOpensAtFrame);
    // In seconds of the run: half a second into the round, and two and a half.
    const std::string beforeAt = std::to_string(double(kRoundFrame) / 60 + 0.5);
    const std::string afterAt = std::to_string(double(kRoundFrame) / 60 + 2.5);

    const std::string before = dir + "/before.png";
    const std::string after = dir + "/after.png";
    const std::string record = dir + "/record.txt";
    std::string log;
    const int status =
        runProgram("--fixed-step --size 640x960 --data-dir '" + dir + "/data' --replay '" + replay +
                       "' --record '" + record + "' --screenshot '" + before + "' --at " +
                       beforeAt + " --screenshot '" + after + "' --at " + afterAt,
                   log);
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(withoutComments(readWholeFile(record)), withoutComments(readWholeFile(replay)))
        << "the session's record is the input it was given";
    keep(before, "before.png");
    keep(after, "after.png");

    const DotColors colors = dotColors();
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
    keep(end, "round-end.png");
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
    keep(end, "arcade-end.png");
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
    ASSERT_EQ(runProgram("--fixed-step --size 960x960 --mode classic --data-dir '" + dir +
                             "/data' --screenshot '" + shot + "' --at 0.2",
                         log),
              0)
        << log;
    keep(shot, "square.png");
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

// --screen high-scores: the splash runs as usual and hands over to the high-score screen, which no
// screen of the game leads to: its heading on top, the classic list, the global score button.
TEST_F(DesktopSmoke, TheHighScoreScreenOpensAfterTheSplashWhenAskedFor) {
    const std::string shot = dir + "/high-scores.png";
    std::string log;
    ASSERT_EQ(runProgram("--fixed-step --size 640x960 --screen high-scores --data-dir '" + dir +
                             "/data' --screenshot '" + shot + "' --at 0.5",
                         log),
              0)
        << log;
    keep(shot, "high-scores.png");
    const std::optional<Picture> frame = Picture::load(shot);
    ASSERT_TRUE(frame) << log;
    const std::string images = std::string(HUE_RESOURCES_DIR) + "/images/";
    const std::optional<Picture> heading = Picture::load(images + "ic_final_score.png");
    const std::optional<Picture> global = Picture::load(images + "ic_global_score.png");
    ASSERT_TRUE(heading && global);
    // The heading hangs from (320, 920); the button's first frame, the top half of its picture,
    // is centred on (320, 160).
    EXPECT_GT(frame->likeness(*heading, 320 - heading->width / 2, kFrameHeight - 920,
                              heading->height, kSameColor),
              0.9);
    EXPECT_GT(frame->likeness(*global, 320 - global->width / 2,
                              kFrameHeight - 160 - global->height / 4, global->height / 2,
                              kSameColor),
              0.9);
    EXPECT_EQ(query(dir + "/data/databases/_info.bin", "select count(*) from best_score"),
              (std::vector<std::vector<std::string>>{{"10"}}))
        << "the splash put the starter database in place, which the screen reads";
}

TEST_F(DesktopSmoke, HelpAndVersionAnswerWithoutStartingTheGame) {
    std::string log;
    EXPECT_EQ(runProgram("--help", log), 0);
    EXPECT_NE(log.find("--screenshot FILE --at SECONDS"), std::string::npos) << log;
    EXPECT_EQ(runProgram("--version", log), 0);
    EXPECT_EQ(log.rfind("hue-chain ", 0), 0u) << log;
    EXPECT_EQ(runProgram("--size 12", log), 2);
    EXPECT_NE(log.find("--size"), std::string::npos) << log;
    EXPECT_EQ(runProgram("--mode arcade --screen high-scores", log), 2);
    EXPECT_NE(log.find("--screen and --mode"), std::string::npos) << log;
}

// With a fixed step every frame waits for the splash's pictures, so the home menu comes at the
// same frame whatever the machine's decode speed: its fly-in is caught at the same point each run.
TEST_F(DesktopSmoke, WithAFixedStepTheHomeMenuFliesInAlikeInEveryRun) {
    std::vector<Picture> shots;
    for (int run = 0; run < 2; ++run) {
        const std::string shot = dir + "/fly-in-" + std::to_string(run) + ".png";
        std::string log;
        ASSERT_EQ(runProgram("--fixed-step --size 640x960 --data-dir '" + dir + "/data-" +
                                 std::to_string(run) + "' --screenshot '" + shot + "' --at 0.6",
                             log),
                  0)
            << log;
        std::optional<Picture> picture = Picture::load(shot);
        ASSERT_TRUE(picture) << log;
        shots.push_back(std::move(*picture));
        if (run == 0)
            keep(shot, "home-fly-in.png");
    }
    EXPECT_TRUE(shots[0].rgba == shots[1].rgba) << "the two runs showed different frames";
    const std::optional<Picture> splash =
        Picture::load(std::string(HUE_RESOURCES_DIR) + "/images/ic_splash_bg.jpg");
    ASSERT_TRUE(splash);
    ASSERT_EQ(splash->width, 640);
    int unlike = 0;
    for (int y = 40; y < 960; y += 80)
        for (int x = 40; x < 640; x += 80)
            unlike +=
                Picture::distance(shots[0].around(x, y, 2), splash->around(x, y, 2)) > kSameColor;
    // The logo and the buttons on their way in cover a fifth of the samples.
    EXPECT_GT(unlike, 8) << "still the splash screen";
}

} // namespace
