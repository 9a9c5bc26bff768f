#pragma once

#include "engine/backends/sdl/SdlInput.h"
#include "engine/platform/Runtime.h"
#include "host/desktop/AppLifecycle.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopOptions.h"
#include "host/desktop/DesktopPaths.h"
#include "host/desktop/ReplayScript.h"

#include <chrono>
#include <memory>
#include <optional>

namespace engine {
class Scene;
namespace platform {
class AudioDevice;
class Renderer;
} // namespace platform
namespace backends {
class OffscreenRenderer;
class SdlImageDecoder;
class SdlWindow;
class TtfFontRasterizer;
} // namespace backends
} // namespace engine
class DesktopHostMethods;

// The program a player runs: the window (or, headless, an offscreen frame), the backends, the
// host methods, the one game application, and the loop that feeds it input and frames until
// the game ends.
class DesktopShell {
public:
    using Clock = std::chrono::steady_clock;

    DesktopShell(DesktopOptions options, Clock::time_point processStart);
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // Runs the game to its end. 0 when all went well; 1 when it could not start, or a
    // screenshot or the record could not be written.
    int run();

private:
    // When each step of the start began, for the start-up log line.
    struct StartupTimes {
        Clock::time_point init;
        Clock::time_point fonts;
        Clock::time_point launch;
        Clock::time_point firstFrame;
    };

    // Everything up to the game's first scene; false when no display could be had.
    bool launch();
    // One turn of the main loop: events, replayed input, a frame, screenshots, pacing.
    void turn();
    bool start();
    // False (logged) when a screenshot or the record would be written into the player's data.
    bool writesOnlyOutsideTheData() const;
    // False (logged) when SDL has only a video driver that shows nothing, unasked.
    bool hasDisplay() const;
    bool openDisplay();
    void openRecordAndReplay();
    void shutDown();

    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void feed(const engine::InputEvent& event);
    void playDueReplay();
    // The director's frame, not yet shown: false when none ran (stopped or ending).
    bool frame(double secondsSinceLastFrame);
    // One frame, and what it owes: the start-up line, a screenshot due, the present.
    void showFrame(double secondsSinceLastFrame);
    bool isScreenshotDue() const;
    void takeDueScreenshots();
    bool saveFrame(const std::string& path);
    void present();
    // A headless run ends once every screenshot is written and the replay has played out.
    bool hasNothingLeftToDo() const;
    // Whether each turn waits out the rest of its frame interval.
    bool paces() const;
    // The rest of a paced turn's interval; on the real clock, only until the next background
    // load can be delivered.
    void waitOutFrame(double seconds);
    // How long the window may sleep before this turn's frame: a second at most when only an
    // event can change its picture, until a frame before the next timer is due when only
    // timers are left (at most one frame's longest step), 0 when the frames go on.
    double sleepSeconds() const;
    void logStartup() const;
    // Once, when the first frame drawn with a scene other than the one launched with has been
    // shown: the time from process start, from the first frame's start to this one's, and
    // this frame's own.
    void logSecondSceneShown(Clock::time_point frameStart) const;

    // The engine of this run, before everything that uses it.
    std::unique_ptr<engine::Runtime> runtime_ = std::make_unique<engine::Runtime>();
    DesktopOptions options_;
    Clock::time_point processStart_;
    StartupTimes startup_;
    Clock::time_point lastTurn_;
    // The scene the game was launched with, and whether a frame has drawn another since.
    const engine::Scene* firstScene_ = nullptr;
    bool secondSceneShown_ = false;
    DesktopPaths paths_;
    engine::backends::SdlInput input_;
    DesktopHost host_{input_};
    std::unique_ptr<engine::backends::SdlWindow> window_;
    std::unique_ptr<engine::backends::OffscreenRenderer> offscreen_;
    std::unique_ptr<engine::backends::SdlImageDecoder> images_;
    std::unique_ptr<engine::backends::TtfFontRasterizer> fonts_;
    std::unique_ptr<engine::platform::AudioDevice> audio_;
    std::unique_ptr<DesktopHostMethods> hostMethods_;
    std::unique_ptr<AppLifecycle> lifecycle_;
    std::optional<ReplayScript> replay_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::size_t nextScreenshot_ = 0;
    bool screenshotFailed_ = false;
    bool sdlStarted_ = false;
    long frames_ = 0;
    double gameTime_ = 0;
};
