#include "host/web/WebShell.h"

#include "Classes/app/GameResources.h"
#include "Classes/app/GameServices.h"
#include "Classes/app/SplashScene.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/services/DatabaseCheck.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/backends/sdl/MixerAudioDevice.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/shared/SdlImageDecoder.h"
#include "engine/backends/shared/TtfFontRasterizer.h"
#include "engine/backends/web/BrowserBack.h"
#include "engine/backends/web/BrowserSound.h"
#include "engine/backends/web/PageSize.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Platform.h"
#include "engine/resources/AheadImageDecoder.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PacedImageDecoder.h"
#include "engine/scene/Scene.h"
#include "host/web/ScreenText.h"
#include "host/web/WebHostMethods.h"
#include "host/web/WebPage.h"

#include <emscripten.h>

#include <chrono>
#include <string>
#include <vector>

namespace {
using engine::Director;

// What a browser frame spends on the pictures still to decode, before its own frame: the splash
// stays on the screen, and the page answers, while they load.
constexpr std::chrono::microseconds kDecodeSlice{10000};

// Whether the running scene holds a layer of type `Screen`.
template <class Screen> bool runs(const engine::Scene& scene) {
    for (const engine::Node* child : scene.getChildren())
        if (dynamic_cast<const Screen*>(child))
            return true;
    return false;
}

WebShell* running = nullptr;
} // namespace

WebShell::WebShell(HandOverScreen handOver) : handOver_(handOver) {}

WebShell::~WebShell() {
    stop();
}

bool WebShell::start() {
    web_page::markShown("game-started");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log("host: cannot start SDL (%s)", SDL_GetError());
        return false;
    }
    // Text input stays off until a text field asks for the keyboard.
    SDL_StopTextInput();
    running = this;
    engine::backends::browser_storage::open(kDataDir, &WebShell::savedFilesRead);
    return true;
}

void WebShell::savedFilesRead() {
    if (running)
        running->launch();
}

void WebShell::launch() {
    web_page::markShown("saves-read");
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(kResourcesDir);
    files.setWritablePath(std::string(kDataDir) + "/files/");
    // A fresh browser makes the canvas's WebGL context only some while after the page has
    // opened, however soon it is asked for: nearly a second with no GPU. What the start needs and
    // no canvas is done first, in that while.
    // The page's WebGL renderer takes every picture as RGBA.
    images_ =
        std::make_unique<engine::backends::SdlImageDecoder>(engine::platform::PixelFormat::Rgba32);
    aheadImages_ = std::make_unique<engine::AheadImageDecoder>(*images_);
    decodeFirstPicturesAhead();
    lookAtStarterDatabase();
    engine::backends::SdlWindow::Settings settings;
    settings.title = "Hue Chain";
    engine::backends::pageCanvasSize(settings.width, settings.height);
    // SDL's 2-D renderer never tests depth: the canvas's WebGL context is asked for none, so the
    // browser neither makes nor clears a depth buffer for it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = engine::backends::SdlWindow::open(settings);
    if (!window_) {
        web_page::say("This browser cannot draw the game (no WebGL).");
        return;
    }
    web_page::markShown("canvas-opened");
    pacedImages_ = std::make_unique<engine::PacedImageDecoder>(*aheadImages_);
    fonts_ =
        std::make_unique<engine::backends::TtfFontRasterizer>(std::string(kResourcesDir) + "fonts");
    // The sound device opens at the player's first touch, the first moment the browser lets
    // it play; opening it here would hold up the start by the browser's first sound context.
    audio_ = std::make_unique<engine::DeferredAudioDevice>();
    engine::backends::browser_sound::listen();
    hostMethods_ = std::make_unique<WebHostMethods>(kStarterDatabase);
    engine::platform::install(
        {&window_->renderer(), pacedImages_.get(), fonts_.get(), audio_.get(), &host_});
    engine::backends::browser_back::listen();
    int width = 0;
    int height = 0;
    window_->windowSize(width, height);
    input_.setWindowSize(width, height);
    window_->outputSize(width, height);
    engine::log("host: %d x %d canvas, %s renderer", width, height, window_->rendererName());
    lifecycle_ = std::make_unique<AppLifecycle>(handOver_);
    lifecycle_->surfaceReady(width, height);
    web_page::markShown("game-launched");
    lastTurn_ = emscripten_get_now();
    emscripten_set_main_loop(&WebShell::browserFrame, 0, 0);
    web_page::markReady();
}

// The pictures shown before the home menu, kept for the screens that ask for them.
void WebShell::decodeFirstPicturesAhead() {
    std::vector<std::string> paths;
    for (const std::string& name : GameResources::picturesBeforeHomeMenu())
        paths.push_back(engine::FileUtils::instance().fullPathForFilename("images/" + name));
    aheadImages_->decodeAhead(paths);
    web_page::markShown("pictures-decoded");
}

// The starter database the page carries, which a first visit copies, looked at as the splash
// looks at the saves. On a first visit the browser compiles each of the game's functions the
// first time it runs, and SQLite's take it some 50 ms: run here, they are ready for the splash.
void WebShell::lookAtStarterDatabase() {
    const std::string problem = DatabaseCheck::problemWith(kStarterDatabase);
    if (!problem.empty())
        engine::log("host: the page's starter database %s", problem.c_str());
    web_page::markShown("starter-looked-at");
}

void WebShell::browserFrame() {
    if (running)
        running->turn();
}

void WebShell::turn() {
    openSoundOnce();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
    for (int back = engine::backends::browser_back::takePresses(); back > 0; --back)
        engine::dispatchInput(engine::InputEvent::plain(engine::InputEvent::Kind::Back));
    host_.deliverKeyboardNotices();
    const double now = emscripten_get_now();
    const double dt = (now - lastTurn_) / 1000.0;
    lastTurn_ = now;
    Director& director = Director::instance();
    const unsigned long before = director.getTotalFrames();
    // The splash is drawn before any of its pictures arrives, though they were decoded ahead.
    if (before > 0)
        pacedImages_->decodeFor(kDecodeSlice);
    director.mainLoop(dt);
    if (director.getTotalFrames() != before) {
        // SDL hands the frame's queued drawing to WebGL in present(), so the frame's own work
        // ends after it.
        if (director.wasFrameDrawn())
            window_->present();
        noteFrame(now, emscripten_get_now() - now);
    }
    if (host_.isQuitRequested()) {
        stop();
        // A page opened with nothing before it has nowhere to go back to and stays.
        web_page::say("The game has ended; reload the page to play again.");
        engine::backends::browser_back::leave();
    }
}

// Before the touch that allowed the sound is handled, so the sound it makes is heard; the
// effects preloaded until then are decoded one a browser frame after it.
void WebShell::openSoundOnce() {
    if (audio_->attached()) {
        audio_->preloadNext();
        return;
    }
    if (!engine::backends::browser_sound::allowed())
        return;
    audio_->attach(engine::backends::MixerAudioDevice::open());
    web_page::markShown("sound-opened");
}

void WebShell::noteFrame(double startMs, double workMs) {
    web_page::addFrameWork(startMs, workMs);
    const engine::Scene* scene = Director::instance().getRunningScene();
    if (!scene || !Director::instance().wasFrameDrawn())
        return;
    std::string text;
    for (const std::string& line : screenText(*scene))
        text += (text.empty() ? "" : "\n") + line;
    if (text != screenText_) {
        screenText_ = text;
        web_page::showScreenText(text);
    }
    if (!splashShown_ && runs<SplashScene>(*scene)) {
        splashShown_ = true;
        web_page::markShown("splash-shown");
    }
    if (!homeMenuShown_ && runs<HomeLayer>(*scene)) {
        homeMenuShown_ = true;
        web_page::markShown("home-menu-shown");
    }
}

void WebShell::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Director::instance().end();
        return;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        return;
    default:
        for (const engine::InputEvent& input : input_.translate(event))
            engine::dispatchInput(input);
    }
}

void WebShell::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
        // The fingers are let go of behind the game's back; the page's script saves.
        for (const engine::InputEvent& input : input_.cancelAll())
            engine::dispatchInput(input);
        lifecycle_->minimised();
        break;
    case SDL_WINDOWEVENT_SHOWN:
        lifecycle_->restored();
        Director::instance().setNeedsRedraw();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resized();
        break;
    default:
        break;
    }
}

void WebShell::resized() {
    int width = 0;
    int height = 0;
    window_->windowSize(width, height);
    input_.setWindowSize(width, height);
    window_->outputSize(width, height);
    lifecycle_->surfaceResized(width, height);
    Director::instance().setNeedsRedraw();
}

void WebShell::stop() {
    if (!running)
        return;
    running = nullptr;
    emscripten_cancel_main_loop();
    // The last screen leaves the stage while the game and its host methods are still there.
    runtime_.reset();
    lifecycle_.reset();
    resetGameServices();
    hostMethods_.reset();
    audio_.reset();
    fonts_.reset();
    pacedImages_.reset();
    images_.reset();
    window_.reset();
    SDL_Quit();
}
