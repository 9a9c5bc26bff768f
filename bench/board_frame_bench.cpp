// The frame of the real board while all 36 dots fall, drawn by the software renderer into frames
// of the phone sizes the game meets (the design size among them), against the floor at the same
// size: a bare SDL2 loop that draws the same textures at the same places, stretched as the game
// stretches them. bench/frame_time.sh runs both and gives their ratio at each size.
#include "Classes/app/DesignSize.h"
#include "Classes/app/GameResources.h"
#include "Classes/app/StartLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "engine/backends/headless/OffscreenRenderer.h"
#include "engine/director/Director.h"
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
    testing_support::GameHarness::Options options;
    options.offscreen = true;
    options.frameWidth = int(state.range(0));
    options.frameHeight = int(state.range(1));
    testing_support::GameHarness harness(options);
    harness.run(StartLayer::scene());
    std::vector<GameDotSprite*> dots = harness.findAll<GameDotSprite>();
    engine::Director& director = engine::Director::instance();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFallFrames == 0)
            for (GameDotSprite* dot : dots) {
                const float y = cellY(dot->getRowIndex() * 6);
                dot->setPositionY(y + kFallHeight);
                dot->fallToRow(y);
            }
        director.mainLoop(1.0 / 60);
    }
    state.counters["dots"] = double(dots.size());
}
BENCHMARK(BM_BoardWhileDotsFall)->Apply(frameSizes)->Unit(benchmark::kMicrosecond);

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
    int step = 0;
    for (auto _ : state) {
        const float lift =
            kFallHeight * float(kFallFrames - 1 - step++ % kFallFrames) / float(kFallFrames);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < 36; ++i) {
            const SDL_FRect at{cellX(i) * scaleX - dotWidth / 2,
                               float(height) - (cellY(i) + lift) * scaleY - dotHeight / 2, dotWidth,
                               dotHeight};
            SDL_RenderCopyF(renderer, dots[std::size_t(i % 5)], nullptr, &at);
        }
        SDL_RenderFlush(renderer);
    }
    for (SDL_Texture* dot : dots)
        SDL_DestroyTexture(dot);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_BareSdlLoop)->Apply(frameSizes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
