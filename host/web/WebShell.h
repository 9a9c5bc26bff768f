#pragma once

#include "Classes/app/HandOverScreen.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/platform/Runtime.h"
#include "host/desktop/AppLifecycle.h"
#include "host/web/WebHost.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {
class DeferredAudioDevice;
namespace backends {
class SdlImageDecoder;
class SdlWindow;
class TtfFontRasterizer;
} // namespace backends
} // namespace engine
namespace engine {
class AheadImageDecoder;
class PacedImageDecoder;
} // namespace engine
class WebHostMethods;

// The game in a browser page: the canvas, the backends, the host methods and the frame the
// browser calls on each of its animation frames. It starts once the saved files have been read
// from IndexedDB and lives as long as the page.
class WebShell {
public:
    // The resources and the starter database, packed beside the page, appear here.
    static constexpr const char* kResourcesDir = "/Resources/";
    static constexpr const char* kStarterDatabase = "/starter/_info.bin";
    // The saved files: the writable directory "files/" and the database's "databases/".
    static constexpr const char* kDataDir = "/data";

    // The splash screen hands over to `handOver`.
    explicit WebShell(HandOverScreen handOver);
    ~WebShell();
    WebShell(const WebShell&) = delete;
    WebShell& operator=(const WebShell&) = delete;

    // Reads the saved files, then opens the canvas and runs the game; false when SDL cannot
    // start.
    bool start();

private:
    static void savedFilesRead();
    static void browserFrame();

    void launch();
    void decodeFirstPicturesAhead();
    void lookAtStarterDatabase();
    void turn();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void resized();
    void stop();
    void openSoundOnce();
    void noteFrame(double startMs, double workMs);

    std::unique_ptr<engine::Runtime> runtime_ = std::make_unique<engine::Runtime>();
    HandOverScreen handOver_;
    engine::backends::SdlInput input_;
    WebHost host_{input_};
    std::unique_ptr<engine::backends::SdlWindow> window_;
    std::unique_ptr<engine::backends::SdlImageDecoder> images_;
    std::unique_ptr<engine::AheadImageDecoder> aheadImages_;
    std::unique_ptr<engine::PacedImageDecoder> pacedImages_;
    std::unique_ptr<engine::backends::TtfFontRasterizer> fonts_;
    std::unique_ptr<engine::DeferredAudioDevice> audio_;
    std::unique_ptr<WebHostMethods> hostMethods_;
    std::unique_ptr<AppLifecycle> lifecycle_;
    double lastTurn_ = 0;
    // The words last put into the page's text for screen readers.
    std::string screenText_;
    bool splashShown_ = false;
    bool homeMenuShown_ = false;
};
