// The main loop's own work per frame (update and draw) while the 36 dots of a reshuffled board
// fall, in the desktop build's software renderer at the page's 360 x 640 frame: the same rounds
// as bench/web_frame_work.js plays in the browser. Each of ROUNDS classic rounds opens on the
// starter database and uses its two reshuffles, the 24 frames of each fall timed; the
// reshuffle itself (the button's handler, run before the frame as the page's touch is) is not.
//
//     build/release/bench/refresh_fall_bench [ROUNDS]      (default: 7)
#include "Classes/app/SplashScene.h"
#include "Classes/round/GameScene.h"
#include "engine/director/Director.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameWidth = 360;
constexpr int kFrameHeight = 640;
constexpr int kReshuffles = 2;
constexpr int kFallFrames = 24;
// The board and its first tips at rest before the first reshuffle, and between the two.
constexpr float kSettleSeconds = 1.0f;

double at(const std::vector<double>& sorted, double share) {
    return sorted[std::size_t(share * double(sorted.size() - 1))];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    std::vector<double> frameMs;
    for (int round = 0; round < rounds; ++round) {
        testing_support::GameHarness::Options options;
        options.offscreen = true;
        options.frameWidth = kFrameWidth;
        options.frameHeight = kFrameHeight;
        testing_support::GameHarness harness(options);
        engine::Director& director = engine::Director::instance();
        director.setWaitsForTextureLoads(true);
        harness.run(SplashScene::scene(HandOverScreen::ClassicRound));
        harness.advance(kSettleSeconds);
        GameScene* game = harness.findAll<GameScene>().front();
        for (int reshuffle = 0; reshuffle < kReshuffles; ++reshuffle) {
            game->refreshButtonCallback();
            for (int frame = 0; frame < kFallFrames; ++frame) {
                const Clock::time_point start = Clock::now();
                director.mainLoop(1.0 / 60);
                frameMs.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
            harness.advance(kSettleSeconds);
        }
    }
    std::sort(frameMs.begin(), frameMs.end());
    std::printf("frame work: median %.3f ms, p10 %.3f ms, p90 %.3f ms over %zu frames\n",
                at(frameMs, 0.5), at(frameMs, 0.1), at(frameMs, 0.9), frameMs.size());
    return 0;
}
