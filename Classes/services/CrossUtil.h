#pragma once

// The host services the screens ask for: leaderboard, score submission, rating, the app list
// and advertisements. Nothing comes back from any of them.
class CrossUtil {
public:
    static void rank();
    // The mode (0 classic, 1 arcade) goes first, the score second.
    static void submitScore(int mode, int score);
    static void rating();
    static void showAndroidAppList();
    // Does nothing: no advertisement is placed at the top.
    static void showAdAtTop();
    static void showAdAtBottom();
    static void showInterstitial();
    static void dismissAds();
    static void showGameSceneAds();
};
