// The yardstick for the game's start-up, from process start to the home menu's first frame: a
// bare SDL2 program that starts the same subsystems as the headless game (dummy video, a software
// renderer on a 640 x 960 surface, SDL2_ttf with the game's font, SDL2_mixer) and then does what
// the splash screen and the home menu do, the same way:
//
// - each picture decoded as the game's decoder does (one whose layout holds no transparency
//   straight to the frame's format; the others brought to RGBA, and one without a transparent
//   pixel then to the frame's format) and uploaded to a static texture of that format;
// - the splash picture decoded and uploaded at once;
// - on this first start, the starter database copied into the data folder as the host's
//   "copySqlite" copies it: through a temporary name, forced to the disk before it takes the
//   database's name (the game cannot skip it: the player's saves start from that file);
// - the twelve sound effects decoded in order on a thread of their own, beside the pictures, and
//   never waited for (nothing plays before the home menu);
// - the 77 background pictures decoded on as many threads as the game's decoder has (the same
//   rule: one a core but one, 1 to 8), uploaded in order on the main thread as they arrive;
// - one frame of the splash picture while they decode;
// - at the 62nd picture in, the home menu's logo and four buttons decoded by name on the main
//   thread and uploaded, its background being one of the 62;
// - one frame of the home menu: the background, the logo and the buttons' top halves where the
//   menu builds them, before they fly in.
//
// The last 15 pictures are uploaded after the line, as the game does behind the home menu.
//
//     bare_startup RESOURCES_DIR STARTER_DATABASE DATA_DIR
//
// It prints one line: "bare start-up T ms to the home frame: init I, fonts F, splash S, loads L,
// home pictures H, home frame D".
#include "Classes/app/GameResources.h"
#include "engine/backends/shared/DecodeWorkerCount.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// The background loads that have arrived when the splash screen gives way to the home menu.
constexpr std::size_t kHandOverCount = 62;
constexpr float kFrameHeight = 960;

// A picture of the home menu: where its anchor lies in design units (y up), the anchor, and
// whether only its top half is drawn (a button's normal frame above its pressed one).
struct HomePicture {
    const char* fileName;
    float x;
    float y;
    float anchorY;
    bool topHalf;
};

constexpr std::array<HomePicture, 5> kHomePictures = {{
    {"ic_title_logo.png", 320, 1200, 1, false},
    {"ic_classic.png", -320, 487, 0.5f, true},
    {"ic_aracade.png", 960, 383, 0.5f, true},
    {"ic_leaderboard.png", -320, 280, 0.5f, true},
    {"ic_settings.png", 960, 180, 0.5f, true},
}};

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool isEveryPixelOpaque(SDL_Surface* rgba) {
    SDL_LockSurface(rgba);
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + std::ptrdiff_t(rgba->pitch) * y;
        for (int x = 0; x < rgba->w && opaque; ++x)
            opaque = row[std::ptrdiff_t(x) * 4 + 3] == 255;
    }
    SDL_UnlockSurface(rgba);
    return opaque;
}

// The file decoded as the game's decoder does it: a JPEG or an RGB PNG straight to the frame's
// own format; any other brought to RGBA, then, without a transparent pixel, to the frame's
// format; each conversion off the main thread when this runs on a worker.
SDL_Surface* decode(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return nullptr;
    const Uint32 format = loaded->format->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) &&
        !SDL_HasColorKey(loaded)) {
        SDL_Surface* opaque = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        return opaque;
    }
    // A PNG with an alpha channel decodes as RGBA already; opaque, it is brought to the frame's
    // format all the same, as the play screen's background is.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba || !isEveryPixelOpaque(rgba))
        return rgba;
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(rgba);
    return opaque;
}

// The starter database under DATA_DIR/databases/, made durable before it is given its name, so
// that a power cut leaves either no database or the whole copy.
bool placeStarterDatabase(const std::string& starter, const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::path(dataDir) / "databases";
    fs::create_directories(folder, error);
    const fs::path temporary = folder / "_info.bin.part";
    if (!fs::copy_file(starter, temporary, fs::copy_options::overwrite_existing, error))
        return false;
    const int file = ::open(temporary.c_str(), O_RDONLY);
    const bool synced = file >= 0 && ::fsync(file) == 0;
    if (file >= 0)
        ::close(file);
    fs::rename(temporary, folder / "_info.bin", error);
    return synced && !error;
}

// A texture of the decoded pixels in their own format; an opaque one is copied when drawn, the
// others blended, as the game's renderer draws them.
SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* picture) {
    if (!picture)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, picture->format->format,
                                             SDL_TEXTUREACCESS_STATIC, picture->w, picture->h);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, picture->pixels, picture->pitch);
        SDL_SetTextureBlendMode(texture, picture->format->format == SDL_PIXELFORMAT_RGB888
                                             ? SDL_BLENDMODE_NONE
                                             : SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(picture);
    return texture;
}

// A 640 x 960 picture centred on the design area, which it fills.
void drawFullFrame(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
}

void drawHomePicture(SDL_Renderer* renderer, SDL_Texture* texture, const HomePicture& picture) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const int shownHeight = picture.topHalf ? h / 2 : h;
    const SDL_Rect source{0, 0, w, shownHeight};
    const SDL_FRect at{picture.x - float(w) / 2,
                       kFrameHeight - picture.y - float(shownHeight) * (1 - picture.anchorY),
                       float(w), float(shownHeight)};
    SDL_RenderCopyF(renderer, texture, &source, &at);
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_startup RESOURCES_DIR STARTER_DATABASE DATA_DIR\n");
        return 2;
    }
    const std::string resources = std::string(argv[1]) + "/";
    const std::string images = resources + "images/";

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
    SDL_Texture* splash = upload(renderer, decode(images + "ic_splash_bg.jpg"));
    std::vector<Mix_Chunk*> chunks;
    std::thread effects;
    if (audio)
        effects = std::thread([&] {
            for (const char* sound : GameResources::soundEffects)
                chunks.push_back(Mix_LoadWAV((resources + sound).c_str()));
        });
    if (!placeStarterDatabase(argv[2], argv[3]))
        std::fprintf(stderr, "bare_startup: cannot copy %s into %s\n", argv[2], argv[3]);
    const std::size_t count = std::size(GameResources::preloadTextures);
    std::vector<std::promise<SDL_Surface*>> decoded(count);
    std::vector<std::future<SDL_Surface*>> pictures(count);
    for (std::size_t i = 0; i < count; ++i)
        pictures[i] = decoded[i].get_future();
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < engine::backends::decodeWorkerCount(); ++w)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++)
                decoded[i].set_value(decode(images + GameResources::preloadTextures[i]));
        });
    SDL_RenderClear(renderer);
    drawFullFrame(renderer, splash);
    SDL_RenderFlush(renderer);
    const double splashShown = since(step);

    step = Clock::now();
    std::vector<SDL_Texture*> textures;
    SDL_Texture* background = nullptr;
    for (std::size_t i = 0; i < kHandOverCount; ++i) {
        textures.push_back(upload(renderer, pictures[i].get()));
        if (std::string(GameResources::preloadTextures[i]) == "ic_game_background.png")
            background = textures.back();
    }
    const double loads = since(step);

    step = Clock::now();
    std::array<SDL_Texture*, kHomePictures.size()> home{};
    for (std::size_t i = 0; i < kHomePictures.size(); ++i)
        home[i] = upload(renderer, decode(images + kHomePictures[i].fileName));
    const double homePictures = since(step);

    step = Clock::now();
    SDL_RenderClear(renderer);
    drawFullFrame(renderer, background);
    for (std::size_t i = 0; i < kHomePictures.size(); ++i)
        drawHomePicture(renderer, home[i], kHomePictures[i]);
    SDL_RenderFlush(renderer);
    const double homeFrame = since(step);

    std::printf("bare start-up %.1f ms to the home frame: init %.1f, fonts %.1f, splash %.1f, "
                "loads %.1f, home pictures %.1f, home frame %.1f\n",
                since(start), init, fonts, splashShown, loads, homePictures, homeFrame);
    std::fflush(stdout);

    for (std::size_t i = kHandOverCount; i < count; ++i)
        textures.push_back(upload(renderer, pictures[i].get()));
    for (std::thread& worker : workers)
        worker.join();
    if (effects.joinable())
        effects.join();
    for (SDL_Texture* texture : textures)
        SDL_DestroyTexture(texture);
    for (SDL_Texture* texture : home)
        SDL_DestroyTexture(texture);
    SDL_DestroyTexture(splash);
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
