#pragma once

// The game's side of the host shell: each operation calls one static host method by name.
class AndroidBridge {
public:
    // Does nothing: the game sells nothing through the host.
    static void buyProductIdentifier(const char* id);

    // Calls the "()V" method of the host class; logs "没有此方法!!" when the host lacks it.
    static void jniCommonVoidCall(const char* method, const char* hostClass);
    // Calls the "(II)V" method with a then b; logs "没有此方法!!" when the host lacks it.
    static void jniCommonVoidCall(const char* method, const char* hostClass, int a, int b);

    static void rating();
    static void showLeardboard();
    static void showApplist();
    // The mode (0 classic, 1 arcade) goes first, the score second.
    static void submitScore(int mode, int score);
    static void showAdAtBottom();
    static void showInterstitial();
    static void dismissAds();
    static void showGameSceneAds();
};
