// The soak program: plays the whole game from a seed for a number of minutes or gestures and
// checks every gesture. Prints the seed, then every minute the gestures played and the memory
// held; on a broken invariant it prints the seed, the gesture's number, what broke and the state,
// and exits with 1.
//
//   soak [--seed N] [--minutes M | --gestures N]
#include "bench/soak/MemoryUse.h"
#include "bench/soak/Player.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <string>

namespace {

constexpr std::size_t kRecentGestures = 12;

struct Options {
    std::uint32_t seed = std::random_device{}();
    double minutes = 1;
    long gestures = 0;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        if (std::strcmp(argv[i], "--seed") == 0)
            options.seed = std::uint32_t(std::strtoul(value, nullptr, 10));
        else if (std::strcmp(argv[i], "--minutes") == 0)
            options.minutes = std::strtod(value, nullptr);
        else if (std::strcmp(argv[i], "--gestures") == 0)
            options.gestures = std::strtol(value, nullptr, 10);
        else
            return false;
    }
    return argc % 2 == 1;
}

void reportProgress(double minutes, long gestures, const soak::Player& player) {
    const soak::MemoryUse memory = soak::readMemoryUse();
    std::printf("%6.1f min: %ld gestures (%s), peak RSS %ld KiB, current RSS %ld KiB\n", minutes,
                gestures, player.tally().c_str(), memory.peakKib, memory.currentKib);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: soak [--seed N] [--minutes M | --gestures N]\n");
        return 2;
    }
    std::printf("seed %u\n", options.seed);
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto elapsedMinutes = [&start] {
        return std::chrono::duration<double>(Clock::now() - start).count() / 60;
    };
    soak::Player player(options.seed);
    std::deque<std::string> recent;
    double nextReport = 1;
    long played = 0;
    while (options.gestures > 0 ? played < options.gestures : elapsedMinutes() < options.minutes) {
        std::string gesture;
        const std::string fault = player.playGesture(gesture);
        ++played;
        recent.push_back(gesture);
        if (recent.size() > kRecentGestures)
            recent.pop_front();
        if (!fault.empty()) {
            std::printf("FAULT at gesture %ld (seed %u): %s\nthe last gestures:\n", played,
                        options.seed, fault.c_str());
            for (const std::string& line : recent)
                std::printf("  %s\n", line.c_str());
            std::printf("%s\n", player.describe().c_str());
            return 1;
        }
        if (elapsedMinutes() >= nextReport) {
            reportProgress(elapsedMinutes(), played, player);
            ++nextReport;
        }
    }
    reportProgress(elapsedMinutes(), played, player);
    std::printf("seed %u: %ld gestures played, every invariant held\n", options.seed, played);
    return 0;
}
