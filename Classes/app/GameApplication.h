#pragma once

#include "Classes/round/GameMode.h"
#include "engine/platform/Application.h"

// The game's application object: configures the director and the display once the host has
// made the drawing surface, runs the first screen, and stops and restarts the frame loop when
// the app goes to the background and comes back. Exactly one exists per process.
class GameApplication : private engine::Application {
public:
    // Until the home menu exists the first screen opens a round of `roundMode` (GameMode).
    explicit GameApplication(int roundMode = GameMode::kClassic) : firstRoundMode(roundMode) {}
    ~GameApplication() override = default;

    // The design area 640 × 960 stretched over the screen, the search path "images", no frame
    // statistics, 60 frames a second, and the first screen running. Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop; nothing else.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop; nothing else.
    void applicationWillEnterForeground() override;

private:
    int firstRoundMode;
};
