// The frame of the real board while all 36 dots fall, drawn by the software renderer into frames
// of the phone sizes the game meets (the design size among them), against the floor at the same
// size: a bare SDL2 loop that draws the same textures at the same places, stretched as the game
// stretches them. bench/frame_time.py runs the two interleaved and gives their ratio at each size.
// The busiest frame of a round adds to the falling board, at the design size, what else moves on
// the play screen at its busiest.
#include "Classes/app/DesignSize.h"
#include "Classes/app/GameResources.h"
#include "Classes/app/SplashScene.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/round/GameScene.h"
#include "engine/backends/headless/OffscreenRenderer.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "tests/support/GameHarness.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// A fall lasts 0.4 s: 24 frames; every dot starts this far above its cell.
constexpr float kFallHeight = 480;
constexpr int kFallFrames = 24;

float cellX(int i) {
    return 79.0f + 96.0f * float(i % 6);
}
float cellY(int i) {
    return 252.0f + 96.0f * float(i / 6);
}

testing_support::GameHarness::Options offscreenFrame(int width = kDesignSize.width,
                                                     int height = kDesignSize.height) {
    testing_support::GameHarness::Options options;
    options.offscreen = true;
    options.frameWidth = width;
    options.frameHeight = height;
    return options;
}

// The splash's loading, all of it delivered at once, hands over to a classic round.
void openClassicRound(testing_support::GameHarness& harness) {
    engine::Director::instance().setWaitsForTextureLoads(true);
    harness.run(SplashScene::scene(HandOverScreen::ClassicRound));
}

// Every dot lifted above its cell and falling back onto it.
void dropAll(const std::vector<GameDotSprite*>& dots) {
    for (GameDotSprite* dot : dots) {
        const float y = cellY(dot->getRowIndex() * 6);
        dot->setPositionY(y + kFallHeight);
        dot->fallToRow(y);
    }
}

// A new screen's first frames compose its still picture and touch a fresh frame's memory, once
// for the round; the frames measured come after one whole fall, in the game and the floor alike.
void drawOneFall(const std::vector<GameDotSprite*>& dots) {
    dropAll(dots);
    for (int frame = 0; frame < kFallFrames; ++frame)
        engine::Director::instance().mainLoop(1.0 / 60);
}

// The sizes measured, in pixels: half the design size, the design size, and the phone screens
// from 1080p to 4K.
void frameSizes(benchmark::internal::Benchmark* bench) {
    bench->Args({320, 480})
        ->Args({kDesignSize.width, kDesignSize.height})
        ->Args({1080, 1920})
        ->Args({1280, 1920})
        ->Args({2160, 3840});
}

void BM_BoardWhileDotsFall(benchmark::State& state) {
    testing_support::GameHarness harness(offscreenFrame(int(state.range(0)), int(state.range(1))));
    openClassicRound(harness);
    engine::Director& director = engine::Director::instance();
    std::vector<GameDotSprite*> dots = harness.findAll<GameDotSprite>();
    drawOneFall(dots);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFallFrames == 0)
            dropAll(dots);
        director.mainLoop(1.0 / 60);
    }
    state.counters["dots"] = double(dots.size());
}
BENCHMARK(BM_BoardWhileDotsFall)->Apply(frameSizes)->Unit(benchmark::kMicrosecond);

// A chain's "+N" label rises for 1 s, the tip line drops in over 0.5 s.
constexpr int kChainLabelFrames = 60;
constexpr int kTipFrames = 30;
constexpr engine::Point kTimeLabelPosition{217, 900};

// The same play screen at its busiest: the 36 dots falling, a chain's label rising from a dot
// (its points reaching the score label), the tip line sliding in, and the clock label showing a
// new number in every frame, the worst of its once-a-second change. The round's own clock is
// stopped so that it never ends the round under the measurement.
void BM_BusiestRoundFrame(benchmark::State& state) {
    testing_support::GameHarness harness(offscreenFrame());
    openClassicRound(harness);
    GameScene* game = harness.findAll<GameScene>().front();
    game->unschedule(&GameScene::gameTiming);
    engine::Label* clock = nullptr;
    for (engine::Label* label : harness.findAll<engine::Label>())
        if (label->getPosition() == kTimeLabelPosition)
            clock = label;
    std::vector<GameDotSprite*> dots = harness.findAll<GameDotSprite>();
    if (!clock || dots.size() != 36) {
        state.SkipWithError("the play screen has no clock label or no full board");
        return;
    }
    drawOneFall(dots);
    engine::Director& director = engine::Director::instance();
    int frame = 0;
    for (auto _ : state) {
        if (frame % kFallFrames == 0)
            dropAll(dots);
        if (frame % kChainLabelFrames == 0)
            game->getGameArea()->addScore(4, 0, dots[std::size_t(frame / kChainLabelFrames) % 36]);
        if (frame % kTipFrames == 0)
            game->showTopTipsLabel("Time added for 5 seconds!", false);
        clock->setString(std::to_string(60 - frame % 60));
        ++frame;
        director.mainLoop(1.0 / 60);
    }
    state.counters["dots"] = double(dots.size());
}
BENCHMARK(BM_BusiestRoundFrame)->Unit(benchmark::kMicrosecond);

// The floor for the same picture: the opaque background copied in the frame's own layout over
// the whole frame (no clear, no blend) and the 36 dots blended at their places by SDL's software
// renderer, moving down as the board's do. Off the design size the background is stretched to
// the frame and each dot scaled as the game scales it: by the smaller of the two stretches, so
// that it stays round.
void BM_BareSdlLoop(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const float scaleX = float(width) / float(kDesignSize.width);
    const float scaleY = float(height) / float(kDesignSize.height);
    const float dotScale = std::min(scaleX, scaleY);
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    const std::string images = std::string(HUE_RESOURCES_DIR) + "/images/";
    auto load = [&](const char* name) {
        SDL_Surface* picture = IMG_Load((images + name).c_str());
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
        SDL_FreeSurface(picture);
        return texture;
    };
    SDL_Surface* opaque = IMG_Load((images + "ic_game_background.png").c_str());
    SDL_Surface* frameLayout = SDL_ConvertSurfaceFormat(opaque, SDL_PIXELFORMAT_RGB888, 0);
    SDL_Texture* background = SDL_CreateTextureFromSurface(renderer, frameLayout);
    SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
    SDL_FreeSurface(frameLayout);
    SDL_FreeSurface(opaque);
    std::vector<SDL_Texture*> dots;
    for (std::size_t color = 0; color < 5; ++color)
        dots.push_back(load(GameResources::preloadTextures[color]));
    int dotPixelsWide = 0;
    int dotPixelsHigh = 0;
    SDL_QueryTexture(dots[0], nullptr, nullptr, &dotPixelsWide, &dotPixelsHigh);
    const float dotWidth = float(dotPixelsWide) * dotScale;
    const float dotHeight = float(dotPixelsHigh) * dotScale;
    auto drawFrame = [&](int step) {
        const float lift =
            kFallHeight * float(kFallFrames - 1 - step % kFallFrames) / float(kFallFrames);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < 36; ++i) {
            const SDL_FRect at{cellX(i) * scaleX - dotWidth / 2,
                               float(height) - (cellY(i) + lift) * scaleY - dotHeight / 2, dotWidth,
                               dotHeight};
            SDL_RenderCopyF(renderer, dots[std::size_t(i % 5)], nullptr, &at);
        }
        SDL_RenderFlush(renderer);
    };
    for (int step = 0; step < kFallFrames; ++step)
        drawFrame(step);
    int step = 0;
    for (auto _ : state)
        drawFrame(step++);
    for (SDL_Texture* dot : dots)
        SDL_DestroyTexture(dot);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_BareSdlLoop)->Apply(frameSizes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
