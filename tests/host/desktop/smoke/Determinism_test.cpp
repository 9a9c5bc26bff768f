// Two runs of the real program with the same replay come to the same game: the same final board,
// score, moves left and database rows, told by the state line the program prints when it ends.
// The round is an arcade one ended by the replay: its moves left do not depend on the frame at
// which the round opened, as a classic round's seconds would.
#include "tests/host/desktop/smoke/BoardOnScreen.h"
#include "tests/host/desktop/smoke/ProgramRun.h"
#include "tests/host/desktop/smoke/SmokeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int kSize = 6;
// The gestures start a second after the round opens; each waits for the dots the last one
// removed to have fallen (0.4 s) and the next one drawn.
constexpr int kFirstGestureFrame = kRoundOpensAtFrame + 60;
constexpr int kFramesPerGesture = 30;
constexpr const char* kStateLine = "HueChain: state ";
constexpr std::size_t kHashDigits = 16;

float cellX(int column) {
    return 79.0f + 96.0f * float(column);
}
float cellY(int row) {
    return 252.0f + 96.0f * float(row);
}

// A finger drawn from the dot of (row, column) to its neighbour (row + up, column + right): a
// chain wherever the two share a colour, nothing otherwise, whatever the board.
std::string pair(int frame, int row, int column, int up, int right) {
    std::ostringstream lines;
    lines << "frame " << frame << " down 0 " << cellX(column) << " " << cellY(row) << "\n"
          << "frame " << frame + 4 << " move 0 " << cellX(column + right) << " " << cellY(row + up)
          << "\n"
          << "frame " << frame + 8 << " up 0 " << cellX(column + right) << " " << cellY(row + up)
          << "\n";
    return lines.str();
}

// A tap on the refresh prop's button: a new board of 36 dots, one refresh spent.
std::string refreshTap(int frame) {
    return "frame " + std::to_string(frame) + " down 0 196 45\nframe " + std::to_string(frame + 3) +
           " up 0 196 45\n";
}

struct Replay {
    std::string text;
    // The frame by which its last gesture has settled.
    int endFrame = 0;
};

// Every row's dots joined to their right neighbours in twos; with `refreshed`, then a refresh
// and every column's dots joined to the ones above in twos.
Replay replayOf(bool refreshed) {
    Replay replay;
    int frame = kFirstGestureFrame;
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; column += 2, frame += kFramesPerGesture)
            replay.text += pair(frame, row, column, 0, 1);
    if (refreshed) {
        replay.text += refreshTap(frame);
        frame += 2 * kFramesPerGesture;
        for (int column = 0; column < kSize; ++column)
            for (int row = 0; row < kSize; row += 2, frame += kFramesPerGesture)
                replay.text += pair(frame, row, column, 1, 0);
    }
    replay.endFrame = frame + kFramesPerGesture;
    return replay;
}

class Determinism : public ProgramTest {
protected:
    struct Outcome {
        std::string hash;
        std::string database;
        std::string log;
    };

    // One run of an arcade round in a fresh data folder `name` with replayOf(refreshed).
    Outcome play(const std::string& name, bool refreshed) const {
        const Replay script = replayOf(refreshed);
        const std::string replay = dir + "/" + name + ".txt";
        std::ofstream(replay) << script.text;
        const std::string shot = dir + "/" + name + ".png";
        const ProgramRun run =
            ProgramRun::start(dir, {"--headless --fixed-step --mode arcade --data-dir '" + dir +
                                        "/" + name + "' --replay '" + replay + "' --screenshot '" +
                                        shot + "' --at " + std::to_string(script.endFrame / 60.0),
                                    "", ""});
        Outcome outcome;
        outcome.log = run.out + run.err;
        EXPECT_EQ(run.status, 0) << outcome.log;
        const std::size_t line = run.out.find(kStateLine);
        EXPECT_NE(line, std::string::npos) << outcome.log;
        EXPECT_EQ(run.out.find(kStateLine, line + 1), std::string::npos) << "one state line";
        if (line != std::string::npos)
            outcome.hash =
                run.out.substr(line + std::char_traits<char>::length(kStateLine), kHashDigits);
        outcome.database = name;
        std::error_code ignored;
        std::filesystem::create_directories(HUE_SCREENSHOTS_DIR, ignored);
        std::filesystem::copy_file(
            shot, std::string(HUE_SCREENSHOTS_DIR) + "/determinism-" + name + ".png",
            std::filesystem::copy_options::overwrite_existing, ignored);
        return outcome;
    }

    std::vector<std::vector<std::string>> rows(const Outcome& outcome,
                                               const std::string& sql) const {
        return query(dir + "/" + outcome.database + "/databases/_info.bin", sql);
    }
};

TEST_F(Determinism, TheSameReplayTwiceGivesTheSameBoardScoreAndDatabase) {
    const Outcome first = play("first", true);
    const Outcome second = play("second", true);
    ASSERT_EQ(first.hash.size(), kHashDigits) << first.log;
    EXPECT_EQ(first.hash, second.hash) << first.log << second.log;
    for (const char* sql : {"select * from dot_info", "select * from best_score order by rowid",
                            "select * from arcade_best_score order by rowid"})
        EXPECT_EQ(rows(first, sql), rows(second, sql)) << sql;
    // The replay reached the round: its refresh was spent (the starter holds two).
    EXPECT_EQ(rows(first, "select refresh_prop_count from dot_info"),
              (std::vector<std::vector<std::string>>{{"1"}}))
        << first.log;

    const Outcome shorter = play("shorter", false);
    ASSERT_EQ(shorter.hash.size(), kHashDigits) << shorter.log;
    EXPECT_NE(shorter.hash, first.hash) << "a replay without the refresh ends elsewhere";
}

} // namespace
