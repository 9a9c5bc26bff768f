// The yardstick for the game's start-up: a bare SDL2 program that starts the same subsystems as
// the headless game (dummy video, a software renderer on a 640 x 960 surface, SDL2_ttf with the
// game's font, SDL2_mixer), then decodes the same twelve sounds, the 77 pictures on as many
// threads as the game's decoder has, uploads the pictures and draws one frame of the background
// and 36 dots.
//
//     bare_startup RESOURCES_DIR
//
// It prints one line: "bare start-up T ms: init I, fonts F, sounds S, images P, first frame D".
#include "Classes/app/GameResources.h"
#include "engine/backends/shared/DecodeWorkerCount.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_startup RESOURCES_DIR\n");
        return 2;
    }
    const std::string resources = std::string(argv[1]) + "/";

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    Mix_Init(MIX_INIT_MP3);
    const bool audio = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (audio)
        Mix_AllocateChannels(16);
    const double init = since(start);

    Clock::time_point step = Clock::now();
    TTF_Init();
    TTF_Font* font = TTF_OpenFont((resources + "fonts/LiberationSans-Regular.ttf").c_str(), 30);
    const double fonts = since(step);

    step = Clock::now();
    std::vector<Mix_Chunk*> chunks;
    for (const char* sound : GameResources::soundEffects)
        if (audio)
            chunks.push_back(Mix_LoadWAV((resources + sound).c_str()));
    const double sounds = since(step);

    // Decoded by as many threads as the game's decoder has, uploaded in order as they finish.
    step = Clock::now();
    const std::size_t count = std::size(GameResources::preloadTextures);
    std::vector<std::future<SDL_Surface*>> pictures(count);
    std::vector<std::promise<SDL_Surface*>> decoded(count);
    for (std::size_t i = 0; i < count; ++i)
        pictures[i] = decoded[i].get_future();
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < engine::backends::decodeWorkerCount(); ++w)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++)
                decoded[i].set_value(
                    IMG_Load((resources + "images/" + GameResources::preloadTextures[i]).c_str()));
        });
    std::vector<SDL_Texture*> textures;
    SDL_Texture* background = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        SDL_Surface* picture = pictures[i].get();
        textures.push_back(picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr);
        SDL_FreeSurface(picture);
        if (std::string(GameResources::preloadTextures[i]) == "ic_game_background.png")
            background = textures.back();
    }
    for (std::thread& worker : workers)
        worker.join();
    const double images = since(step);

    step = Clock::now();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (int i = 0; i < 36; ++i) {
        SDL_Texture* dot = textures[std::size_t(i % 5)];
        int w = 0;
        int h = 0;
        SDL_QueryTexture(dot, nullptr, nullptr, &w, &h);
        const SDL_FRect at{79.0f + 96 * float(i % 6) - float(w) / 2,
                           960 - (252.0f + 96 * float(i / 6)) - float(h) / 2, float(w), float(h)};
        SDL_RenderCopyF(renderer, dot, nullptr, &at);
    }
    SDL_RenderFlush(renderer);
    const double firstFrame = since(step);

    std::printf("bare start-up %.1f ms: init %.1f, fonts %.1f, sounds %.1f, images %.1f, first "
                "frame %.1f\n",
                since(start), init, fonts, sounds, images, firstFrame);
    std::fflush(stdout);

    for (SDL_Texture* texture : textures)
        SDL_DestroyTexture(texture);
    for (Mix_Chunk* chunk : chunks)
        Mix_FreeChunk(chunk);
    TTF_CloseFont(font);
    TTF_Quit();
    if (audio)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
