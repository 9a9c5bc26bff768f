// The real program killed with SIGKILL at random moments of a scripted classic round: the first
// preferences flush, the prop tool spent three times, the purchase panel collecting the daily
// dots and selling a pack, chains, the round's end crediting its points and recording its score,
// and the end panel. After each kill the data folder holds a sound database with a balance and a
// prop count the game had written (never the dots of a pack paid without its props), the score
// rows that go with that balance, a preferences file that parses, and the game starts on it.
//
// HUE_KILLS sets how many kills (a few by default, so CI stays quick), HUE_KILL_SEED the seed of
// their moments.
#include "Classes/board/PropKind.h"
#include "Classes/economy/PropOffers.h"
#include "host/desktop/DesktopHostMethods.h"
#include "tests/host/desktop/smoke/BoardOnScreen.h"
#include "tests/host/desktop/smoke/ProgramRun.h"
#include "tests/host/desktop/smoke/SmokeTest.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Rows = std::vector<std::vector<std::string>>;

constexpr int kDefaultKills = 4;
constexpr unsigned kDefaultSeed = 20261223;
// The round's end panel has been up a while by then.
constexpr double kScriptSeconds = 68;

// The script's taps: the first a little after the round opens, one every 40 frames, each
// finger lifted 3 frames after it came down.
constexpr int kFirstTapFrame = kRoundOpensAtFrame + 30;
constexpr int kTapFrames = 40;
constexpr int kLiftFrames = 3;
// The lifts that make the purchase panel write: the fourth tool press opens it and it collects
// the day's dots; the next tap buys a pack, its balance and its props in one transaction.
constexpr int kPanelOpensFrame = kFirstTapFrame + 6 * kTapFrames + kLiftFrames;
constexpr int kBuyFrame = kFirstTapFrame + 7 * kTapFrames + kLiftFrames;

// The stretches of the scripted game a kill aims at, in frames of its clock: the start with its
// first preferences flush (before the first input, timed from the launch instead), the purchase
// panel's writes (aimed at the lifts above), the round going on, and the clock running out into
// the end panel (the panel held the clock for about a second, so it runs out near frame 3680).
struct KillMoment {
    const char* name;
    int fromFrame;
    int toFrame;
    bool isAimedAtPanelWrites;
};
constexpr KillMoment kKillMoments[] = {{"at the start, the first preferences flush", -1, -1, false},
                                       {"in the purchase panel", kPanelOpensFrame, kBuyFrame, true},
                                       {"mid-round", 420, 3600, false},
                                       {"as the round ends", 3640, 3760, false}};
// The wall-clock stretch, in seconds, in which a kill at the start lands.
constexpr double kStartStretch = 0.4;
// An aimed kill lands this long after the program has taken the lift, spread evenly over the
// orders of magnitude between, so that it falls inside the writes whatever the disk's speed.
constexpr double kShortestAimedDelay = 1e-5;
constexpr double kLongestAimedDelay = 0.1;

float cellX(int column) {
    return 79.0f + 96.0f * float(column);
}
float cellY(int row) {
    return 252.0f + 96.0f * float(row);
}

// Three single-dot tools spent, the fourth press opening the purchase panel, a pack bought, the
// panel closed, then chains of two tried across the board until the clock has run out.
std::string script() {
    std::ostringstream lines;
    int frame = kFirstTapFrame;
    auto tap = [&](float x, float y) {
        lines << "frame " << frame << " down 0 " << x << " " << y << "\nframe "
              << frame + kLiftFrames << " up 0 " << x << " " << y << "\n";
        frame += kTapFrames;
    };
    constexpr float kToolX = 445;
    constexpr float kPropY = 45;
    for (int i = 0; i < 3; ++i) {
        tap(kToolX, kPropY);
        tap(cellX(2), cellY(2));
    }
    tap(kToolX, kPropY);
    tap(320, 240);
    tap(320, 160);
    for (int k = 0; k < 130; ++k, frame += 30) {
        const int row = (k / 3) % 6;
        const int column = (k % 3) * 2;
        lines << "frame " << frame << " down 0 " << cellX(column) << " " << cellY(row) << "\n"
              << "frame " << frame + 4 << " move 0 " << cellX(column + 1) << " " << cellY(row)
              << "\n"
              << "frame " << frame + 8 << " up 0 " << cellX(column + 1) << " " << cellY(row)
              << "\n";
    }
    return lines.str();
}

int envNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class KilledGame : public ProgramTest {
protected:
    std::string database(const std::string& data) const { return data + "/databases/_info.bin"; }
    std::string settings(const std::string& data) const { return data + "/files/UserDefault.xml"; }

    // The scripted game in `data`, let run to its end, or killed `delay` after its record shows
    // it has played the input of frame `frame` (after its launch, with no frame), the record
    // looked at every `poll`.
    int play(const std::string& data,
             std::optional<std::pair<std::optional<int>, double>> kill = std::nullopt,
             std::chrono::microseconds poll = std::chrono::milliseconds(1)) const {
        const std::string record = dir + "/record.txt";
        std::remove(record.c_str());
        std::vector<std::string> arguments = {HUE_CHAIN_PROGRAM,
                                              "--headless",
                                              "--fixed-step",
                                              "--mode",
                                              "classic",
                                              "--data-dir",
                                              data,
                                              "--replay",
                                              dir + "/script.txt",
                                              "--record",
                                              record,
                                              "--screenshot",
                                              dir + "/end.png",
                                              "--at",
                                              std::to_string(kScriptSeconds)};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, (dir + "/killed.out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, (dir + "/killed.err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0)
            return -1;
        int status = 0;
        if (kill) {
            const auto [frame, delay] = *kill;
            bool exited = false;
            while (frame && lastRecordedFrame(record) < *frame &&
                   !(exited = ::waitpid(pid, &status, WNOHANG) == pid))
                std::this_thread::sleep_for(poll);
            if (exited)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::duration<double>(delay));
            ::kill(pid, SIGKILL);
        }
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // The frame of the last input the program has recorded; -1 before any.
    static int lastRecordedFrame(const std::string& record) {
        std::istringstream lines(readWholeFile(record));
        int last = -1;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("frame ", 0) == 0 && line.back() != '\\')
                last = std::atoi(line.c_str() + 6);
        return last;
    }

    // A start on what the kill left: the first frames of a round, then the end.
    ProgramRun restart(const std::string& data) const {
        return ProgramRun::start(dir, {"--headless --fixed-step --data-dir '" + data +
                                           "' --screenshot '" + dir + "/restart.png' --at 1",
                                       "", ""});
    }
};

TEST_F(KilledGame, EveryKillLeavesASoundDatabaseAWholeSettingsFileAndAGameThatStarts) {
    std::ofstream(dir + "/script.txt") << script();
    const std::string starter = HUE_STARTER_DATABASE;
    const int starterBalance = std::stoi(query(starter, "select dot_count from dot_info")[0][0]);
    const int starterTools =
        std::stoi(query(starter, "select eliminate_one_dot_prop from dot_info")[0][0]);
    const PropOffers::PropOffer& offer = PropOffers::offerFor(PropKind::kEliminateOneDot);

    // The whole game once, to learn where it ends and how long a frame of it takes.
    const std::string whole = dir + "/whole";
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(play(whole), 0) << readWholeFile(dir + "/killed.err");
    const double frameSeconds =
        std::chrono::duration<double>(Clock::now() - start).count() / (kScriptSeconds * 60);
    const int finalBalance =
        std::stoi(query(database(whole), "select dot_count from dot_info")[0][0]);
    const Rows finalScores = query(database(whole), "select * from best_score order by rowid");

    // Every (balance, single-dot tools) the game writes, in order: the tool spent three times,
    // the daily dots collected, a pack bought (its price and its props together), the round's
    // points credited.
    const int collected = starterBalance + DesktopHostMethods::kDailyDots;
    const int bought = collected - offer.price;
    const std::set<std::pair<int, int>> written = {{starterBalance, starterTools},
                                                   {starterBalance, starterTools - 1},
                                                   {starterBalance, starterTools - 2},
                                                   {starterBalance, 0},
                                                   {collected, 0},
                                                   {bought, 5},
                                                   {finalBalance, 5}};
    const Rows starterScores = query(starter, "select * from best_score order by rowid");
    ASSERT_EQ(query(database(whole), "select dot_count, eliminate_one_dot_prop from dot_info"),
              (Rows{{std::to_string(finalBalance), "5"}}));

    const int kills = envNumber("HUE_KILLS", kDefaultKills);
    std::mt19937 moments(unsigned(envNumber("HUE_KILL_SEED", int(kDefaultSeed))));
    std::map<std::string, int> leftBehind;
    for (int kill = 0; kill < kills; ++kill) {
        const KillMoment& phase = kKillMoments[std::size_t(kill) % std::size(kKillMoments)];
        std::uniform_real_distribution<double> within(0.0, 1.0);
        const std::string data = dir + "/kill" + std::to_string(kill);
        std::optional<int> frame;
        double delay = kStartStretch * within(moments);
        std::chrono::microseconds poll = std::chrono::milliseconds(1);
        std::string moment = phase.name;
        if (phase.isAimedAtPanelWrites) {
            frame = within(moments) < 0.5 ? phase.fromFrame : phase.toFrame;
            moment += frame == kBuyFrame ? ", as it sells" : ", as it collects";
            delay = kShortestAimedDelay *
                    std::pow(kLongestAimedDelay / kShortestAimedDelay, within(moments));
            poll = std::chrono::microseconds(50);
        } else if (phase.fromFrame >= 0) {
            frame = phase.fromFrame + int((phase.toFrame - phase.fromFrame) * within(moments));
            // Inputs come every 30 to 40 frames: the kill lands anywhere up to the next one.
            delay = 30 * frameSeconds * within(moments);
        }
        SCOPED_TRACE("kill " + std::to_string(kill) + " " + moment + ", frame " +
                     std::to_string(frame.value_or(-1)) + " + " + std::to_string(delay) + " s");
        play(data, std::make_pair(frame, delay), poll);

        // What the kill left, before the restart mends anything: a journal of a commit under
        // way is rolled back by the next open.
        std::string found = fs::exists(database(data)) ? "" : "no database yet, ";
        if (fs::exists(settings(data))) {
            tinyxml2::XMLDocument document;
            EXPECT_EQ(document.LoadFile(settings(data).c_str()), tinyxml2::XML_SUCCESS);
        } else {
            found += "no preferences yet, ";
        }
        for (const char* leftover : {"/files/UserDefault.xml.tmp", "/databases/_info.bin.part",
                                     "/databases/_info.bin-journal"})
            if (fs::exists(data + leftover) && fs::file_size(data + leftover) > 0)
                found +=
                    std::string(leftover).substr(std::string(leftover).rfind('/') + 1) + " left, ";

        const ProgramRun again = restart(data);
        EXPECT_EQ(again.status, 0) << again.out << again.err;
        EXPECT_NE(again.out.find("HueChain: state "), std::string::npos) << again.out;
        EXPECT_EQ(again.out.find("DatabaseCheck"), std::string::npos) << again.out;
        EXPECT_EQ(again.err.find("StoredSettings"), std::string::npos) << again.err;
        EXPECT_EQ(query(database(data), "PRAGMA integrity_check"), (Rows{{"ok"}}));
        const Rows info =
            query(database(data), "select dot_count, eliminate_one_dot_prop from dot_info");
        EXPECT_EQ(info.size(), 1u);
        const Rows scores = query(database(data), "select * from best_score order by rowid");
        if (info.size() == 1) {
            const std::pair<int, int> state{std::stoi(info[0][0]), std::stoi(info[0][1])};
            EXPECT_TRUE(written.count(state))
                << "balance " << state.first << " with " << state.second << " tools";
            // The round's points and its score row are written together.
            EXPECT_EQ(scores, state.first == finalBalance ? finalScores : starterScores)
                << "balance " << state.first;
            found += "balance " + info[0][0] + " with " + info[0][1] + " tools";
        }
        found += ", " + std::to_string(scores.size()) + " classic rows";
        ++leftBehind[moment + ": " + found];
        if (!HasFailure())
            fs::remove_all(data);
    }
    std::cout << kills << " kills left behind:\n";
    for (const auto& [found, count] : leftBehind)
        std::cout << "  " << count << " x " << found << "\n";
}

} // namespace
