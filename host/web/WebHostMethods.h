#pragma once

#include <string>

// The page's side of the game's host bridge. The starter database is placed on the first
// visit; the best score of each mode is kept in the browser's storage and shown in the page's
// overlay as the leaderboard; 100 dots are awarded once a day; "vibrate" uses the browser's
// vibration where it has one. The advertisements, "rate" and "showApplist" exist and do nothing.
class WebHostMethods {
public:
    static constexpr int kDailyDots = 100;

    // Registers every method; they stay registered until this object goes.
    explicit WebHostMethods(std::string starterDatabase);
    ~WebHostMethods();
    WebHostMethods(const WebHostMethods&) = delete;
    WebHostMethods& operator=(const WebHostMethods&) = delete;

private:
    void copySqlite() const;
    void submitScore(int mode, int score) const;
    void showLeaderboard() const;
    int getAwardDots() const;

    std::string starterDatabase_;
};
