#pragma once

#include "Classes/app/HandOverScreen.h"
#include "engine/platform/Application.h"

// The game's application object: configures the director and the display once the host has
// made the drawing surface, runs the first screen, and stops and restarts the frame loop when
// the app goes to the background and comes back. Exactly one exists per process.
class GameApplication : private engine::Application {
public:
    // The splash screen hands over to `handOver`: the home menu unless the host asks for
    // another screen.
    explicit GameApplication(HandOverScreen handOver = HandOverScreen::Home)
        : handOverScreen(handOver) {}
    ~GameApplication() override = default;

    // The design area 640 × 960 stretched over the screen, the search path "images", no frame
    // statistics, 60 frames a second, and the splash screen running. Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop; nothing else.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop; nothing else.
    void applicationWillEnterForeground() override;

private:
    HandOverScreen handOverScreen;
};
