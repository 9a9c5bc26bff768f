#include "host/desktop/DesktopShell.h"

#include "Classes/app/DesignSize.h"
#include "Classes/app/GameServices.h"
#include "Classes/app/GameStateHash.h"
#include "engine/backends/headless/OffscreenRenderer.h"
#include "engine/backends/sdl/MixerAudioDevice.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/shared/SdlImageDecoder.h"
#include "engine/backends/shared/TtfFontRasterizer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "host/desktop/DesktopHostMethods.h"
#include "host/desktop/WindowSize.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {
using engine::Director;

constexpr const char* kTitle = "Hue Chain";
// A frame's game time counts as reached when it is this close.
constexpr double kTimeSlack = 1e-6;
// How long the loop sleeps between looks at the event queue while minimised.
constexpr int kBackgroundWaitMs = 100;
// The longest a still window waits for an event before it looks again.
constexpr int kStillWaitMs = 1000;

double millisecondsBetween(DesktopShell::Clock::time_point from,
                           DesktopShell::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}
} // namespace

DesktopShell::DesktopShell(DesktopOptions options, Clock::time_point processStart)
    : options_(std::move(options)), processStart_(processStart) {}

DesktopShell::~DesktopShell() {
    shutDown();
}

int DesktopShell::run() {
    if (!launch())
        return 1;
    while (!host_.isQuitRequested())
        turn();
    const bool recordFailed = recorder_ && recorder_->failed();
    shutDown();
    return screenshotFailed_ || recordFailed ? 1 : 0;
}

bool DesktopShell::launch() {
    startup_.init = Clock::now();
    if (!start())
        return false;
    startup_.fonts = Clock::now();
    fonts_ = std::make_unique<engine::backends::TtfFontRasterizer>(paths_.resources + "fonts");
    engine::platform::install({window_ ? &window_->renderer()
                                       : static_cast<engine::platform::Renderer*>(offscreen_.get()),
                               images_.get(), fonts_.get(), audio_.get(), &host_});
    startup_.launch = Clock::now();
    int width = options_.width;
    int height = options_.height;
    if (window_)
        window_->outputSize(width, height);
    Director::instance().setWaitsForTextureLoads(options_.fixedStep);
    lifecycle_ = std::make_unique<AppLifecycle>(options_.screen);
    lifecycle_->surfaceReady(width, height);
    firstScene_ = Director::instance().getRunningScene();
    startup_.firstFrame = Clock::now();
    lastTurn_ = startup_.firstFrame;
    return true;
}

void DesktopShell::turn() {
    // A still window sleeps until something happens; the frame after it is one step long, as
    // if the frames had gone on drawing the same picture. A window with only timers left sleeps
    // until the next is due, and the time slept is caught up on in a frame of its own before
    // any input that woke it, so an action the input starts counts from the frame after.
    const double sleep = sleepSeconds();
    SDL_Event event;
    const bool woken = sleep > 0 && SDL_WaitEventTimeout(&event, int(std::lround(sleep * 1000)));
    const Clock::time_point now = Clock::now();
    Director& director = Director::instance();
    const double interval = director.getAnimationInterval();
    const double sinceLastTurn = std::chrono::duration<double>(now - lastTurn_).count();
    lastTurn_ = now;
    if (sleep > 0 && !director.isStill() && sinceLastTurn > interval)
        showFrame(sinceLastTurn - interval);
    if (woken)
        handleEvent(event);
    if (lifecycle_->isInBackground() && SDL_WaitEventTimeout(&event, kBackgroundWaitMs))
        handleEvent(event);
    while (SDL_PollEvent(&event))
        handleEvent(event);
    playDueReplay();
    host_.deliverKeyboardNotices();
    showFrame(options_.fixedStep || sleep > 0 ? interval : sinceLastTurn);
    if (options_.headless && hasNothingLeftToDo() && !director.hasEnded())
        director.end();
    if (paces()) {
        const double left = interval - std::chrono::duration<double>(Clock::now() - now).count();
        if (left > 0)
            waitOutFrame(left);
    }
}

void DesktopShell::waitOutFrame(double seconds) {
    // On the real clock a picture the game waits for cuts the wait short, so that its completion
    // (the splash screen's last, the home menu) comes as it is decoded, not up to a frame later.
    engine::TextureCache& cache = engine::TextureCache::instance();
    if (!options_.fixedStep && cache.pendingLoadCount() > 0)
        cache.waitForNextLoad(std::chrono::duration<double>(seconds));
    else
        SDL_Delay(Uint32(seconds * 1000));
}

void DesktopShell::showFrame(double secondsSinceLastFrame) {
    Director& director = Director::instance();
    const Clock::time_point frameStart = Clock::now();
    if (!frame(secondsSinceLastFrame))
        return;
    if (frames_ == 1)
        logStartup();
    // A still frame is not drawn again, but a screenshot of it is of a frame drawn.
    const bool drawn = director.wasFrameDrawn() || isScreenshotDue();
    if (!director.wasFrameDrawn() && drawn)
        director.drawScene();
    takeDueScreenshots();
    if (drawn)
        present();
    if (!secondSceneShown_ && director.wasFrameDrawn() &&
        director.getRunningScene() != firstScene_) {
        secondSceneShown_ = true;
        logSecondSceneShown(frameStart);
    }
}

bool DesktopShell::start() {
    if (options_.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log("host: cannot start SDL (%s)%s", SDL_GetError(),
                    options_.headless ? "" : "; without a display, try --headless");
        return false;
    }
    sdlStarted_ = true;
    if (!options_.headless && !hasDisplay())
        return false;
    // Text input stays off until a text field asks for the keyboard.
    SDL_StopTextInput();
    std::string pathError;
    std::optional<DesktopPaths> paths = DesktopPaths::find(options_.dataDir, pathError);
    if (!paths) {
        engine::log("host: %s", pathError.c_str());
        return false;
    }
    paths_ = std::move(*paths);
    if (!writesOnlyOutsideTheData())
        return false;
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(paths_.resources);
    files.setWritablePath(paths_.writableDir());
    if (!openDisplay())
        return false;
    images_ = std::make_unique<engine::backends::SdlImageDecoder>(
        window_ ? window_->opaquePixelFormat()
                : engine::backends::OffscreenRenderer::kOpaquePixelFormat);
    audio_ = engine::backends::MixerAudioDevice::open();
    DesktopHostMethods::Settings settings;
    settings.dataDir = paths_.dataDir;
    settings.starterDatabase = paths_.starterDatabase;
    settings.dialogs = !options_.headless && options_.replayPath.empty();
    settings.window = window_ ? window_->handle() : nullptr;
    hostMethods_ = std::make_unique<DesktopHostMethods>(settings);
    openRecordAndReplay();
    return true;
}

bool DesktopShell::writesOnlyOutsideTheData() const {
    std::vector<std::pair<const char*, std::string>> outputs;
    for (const DesktopOptions::Screenshot& shot : options_.screenshots)
        outputs.emplace_back("a screenshot", shot.path);
    if (!options_.recordPath.empty())
        outputs.emplace_back("a record", options_.recordPath);
    for (const auto& [what, path] : outputs)
        if (paths_.holdsData(path)) {
            engine::log("host: %s may not be written to %s, inside the player's data folder %s",
                        what, path.c_str(), paths_.dataDir.c_str());
            return false;
        }
    return true;
}

bool DesktopShell::hasDisplay() const {
    // Without a display SDL falls back to a driver that shows nothing, and the game would run
    // unseen until killed; that is only wanted when the driver was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver != "offscreen" && driver != "dummy") ||
        (asked && std::string(asked).find(driver) != std::string::npos))
        return true;
    engine::log("host: no display (SDL found only its \"%s\" video driver); without a display, "
                "try --headless",
                driver.c_str());
    return false;
}

bool DesktopShell::openDisplay() {
    WindowSize size{options_.width, options_.height};
    if (size.width <= 0)
        size = options_.headless ? WindowSize{kDesignSize.width, kDesignSize.height}
                                 : WindowSize::forPrimaryDisplay();
    options_.width = size.width;
    options_.height = size.height;
    if (options_.headless) {
        offscreen_ = std::make_unique<engine::backends::OffscreenRenderer>(size.width, size.height);
        return true;
    }
    engine::backends::SdlWindow::Settings settings;
    settings.title = kTitle;
    settings.width = size.width;
    settings.height = size.height;
    settings.iconPath = paths_.icon;
    window_ = engine::backends::SdlWindow::open(settings);
    if (!window_)
        return false;
    int windowWidth = 0;
    int windowHeight = 0;
    window_->windowSize(windowWidth, windowHeight);
    input_.setWindowSize(windowWidth, windowHeight);
    engine::log("host: %d x %d window, %s renderer", size.width, size.height,
                window_->rendererName());
    return true;
}

void DesktopShell::openRecordAndReplay() {
    if (!options_.replayPath.empty())
        replay_ = ReplayScript::load(options_.replayPath);
    if (!options_.recordPath.empty())
        recorder_ = std::make_unique<ReplayRecorder>(options_.recordPath, options_.fixedStep);
}

void DesktopShell::shutDown() {
    if (!sdlStarted_)
        return;
    sdlStarted_ = false;
    // The last screen leaves the stage while the game and its host methods are still there.
    runtime_.reset();
    lifecycle_.reset();
    resetGameServices();
    hostMethods_.reset();
    recorder_.reset();
    audio_.reset();
    fonts_.reset();
    images_.reset();
    offscreen_.reset();
    window_.reset();
    IMG_Quit();
    SDL_Quit();
}

void DesktopShell::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Director::instance().end();
        return;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        lifecycle_->minimised();
        return;
    case SDL_APP_WILLENTERFOREGROUND:
        lifecycle_->restored();
        return;
    case SDL_RENDER_DEVICE_RESET: {
        int width = options_.width;
        int height = options_.height;
        if (window_)
            window_->outputSize(width, height);
        engine::log("host: the render device was reset; reloading every texture");
        lifecycle_->surfaceReady(width, height);
        Director::instance().setNeedsRedraw();
        return;
    }
    default:
        for (const engine::InputEvent& input : input_.translate(event))
            feed(input);
    }
}

void DesktopShell::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        // The fingers and the mouse button are let go of behind the game's back.
        for (const engine::InputEvent& input : input_.cancelAll())
            feed(input);
        lifecycle_->minimised();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        lifecycle_->restored();
        Director::instance().setNeedsRedraw();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Director::instance().setNeedsRedraw();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (window_) {
            int width = 0;
            int height = 0;
            window_->windowSize(width, height);
            input_.setWindowSize(width, height);
            window_->outputSize(width, height);
            lifecycle_->surfaceResized(width, height);
            Director::instance().setNeedsRedraw();
        }
        break;
    default:
        break;
    }
}

void DesktopShell::feed(const engine::InputEvent& event) {
    if (recorder_)
        recorder_->record(frames_, gameTime_, event);
    engine::dispatchInput(event);
}

void DesktopShell::playDueReplay() {
    if (!replay_)
        return;
    for (const engine::InputEvent& event : replay_->takeDue(frames_, gameTime_))
        feed(event);
}

bool DesktopShell::frame(double secondsSinceLastFrame) {
    Director& director = Director::instance();
    if (director.isEnding())
        logGameState();
    const unsigned long before = director.getTotalFrames();
    director.mainLoop(secondsSinceLastFrame);
    if (director.getTotalFrames() == before)
        return false;
    ++frames_;
    gameTime_ +=
        options_.fixedStep ? director.getAnimationInterval() : double(director.getLastDeltaTime());
    return true;
}

bool DesktopShell::isScreenshotDue() const {
    const std::vector<DesktopOptions::Screenshot>& shots = options_.screenshots;
    return nextScreenshot_ < shots.size() &&
           gameTime_ + kTimeSlack >= shots[nextScreenshot_].atSeconds;
}

void DesktopShell::takeDueScreenshots() {
    const std::vector<DesktopOptions::Screenshot>& shots = options_.screenshots;
    while (isScreenshotDue()) {
        const DesktopOptions::Screenshot& shot = shots[nextScreenshot_++];
        if (saveFrame(shot.path))
            engine::log("host: frame %ld (%.3f s) written to %s", frames_, gameTime_,
                        shot.path.c_str());
        else
            screenshotFailed_ = true;
        if (nextScreenshot_ == shots.size())
            Director::instance().end();
    }
}

bool DesktopShell::saveFrame(const std::string& path) {
    return window_ ? window_->savePng(path) : offscreen_->savePng(path);
}

void DesktopShell::present() {
    if (window_)
        window_->present();
}

bool DesktopShell::hasNothingLeftToDo() const {
    return nextScreenshot_ >= options_.screenshots.size() && (!replay_ || replay_->finished());
}

double DesktopShell::sleepSeconds() const {
    // Only a window on the real clock sleeps: a fixed step, a replay or a screenshot to come
    // wants the frames to go on.
    const Director& director = Director::instance();
    if (!window_ || options_.fixedStep || !hasNothingLeftToDo() || director.wasFrameDrawn())
        return 0;
    const double due = director.secondsUntilDue();
    if (std::isinf(due))
        return kStillWaitMs / 1000.0;
    // Woken a frame before the timer is due, and never for longer than one frame may step.
    return std::clamp(due - director.getAnimationInterval(), 0.0, Director::kLongestStep);
}

bool DesktopShell::paces() const {
    // A window is paced even when SDL reports vsync: some drivers report it and return at
    // once, and an unpaced loop takes every core. With a working vsync no time is left to wait.
    return window_ || !options_.fixedStep;
}

void DesktopShell::logStartup() const {
    const Clock::time_point now = Clock::now();
    engine::log("host: start-up %.1f ms to the first frame: before SDL %.1f, init %.1f, fonts "
                "%.1f, launch %.1f, first frame %.1f",
                millisecondsBetween(processStart_, now),
                millisecondsBetween(processStart_, startup_.init),
                millisecondsBetween(startup_.init, startup_.fonts),
                millisecondsBetween(startup_.fonts, startup_.launch),
                millisecondsBetween(startup_.launch, startup_.firstFrame),
                millisecondsBetween(startup_.firstFrame, now));
}

void DesktopShell::logSecondSceneShown(Clock::time_point frameStart) const {
    const Clock::time_point now = Clock::now();
    engine::log("host: start-up %.1f ms to the second scene's first frame: frames before it "
                "%.1f, its frame %.1f",
                millisecondsBetween(processStart_, now),
                millisecondsBetween(startup_.firstFrame, frameStart),
                millisecondsBetween(frameStart, now));
}
