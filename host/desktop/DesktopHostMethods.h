#pragma once

#include "host/desktop/Haptics.h"
#include "host/desktop/HostRecords.h"

#include <SDL.h>

#include <string>

// The desktop's side of the game's host bridge: every host method, registered by host class,
// method name and signature as a phone's host shell would offer it. The advertisements, "rate"
// and "showApplist" exist and show nothing.
class DesktopHostMethods {
public:
    struct Settings {
        // The data directory: the host's own file lies here.
        std::string dataDir;
        // The starter database this program packages.
        std::string starterDatabase;
        // False in runs nobody watches (headless, replays): the leaderboard is logged, since a
        // message box would wait for a click that never comes.
        bool dialogs = true;
        // The window the leaderboard's message box belongs to; may be null.
        SDL_Window* window = nullptr;
    };

    static constexpr int kDailyDots = 100;

    // Registers every method; they stay registered until this object goes.
    explicit DesktopHostMethods(Settings settings);
    ~DesktopHostMethods();
    DesktopHostMethods(const DesktopHostMethods&) = delete;
    DesktopHostMethods& operator=(const DesktopHostMethods&) = delete;

    // The text the leaderboard shows.
    std::string leaderboardText() const;

private:
    void copySqlite();
    void showLeaderboard();
    int getAwardDots() const;

    Settings settings_;
    HostRecords records_;
    Haptics haptics_;
};
