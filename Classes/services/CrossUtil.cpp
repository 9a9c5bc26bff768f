/*
 * Forwards each request with its arguments unchanged to AndroidBridge, adding no state or checks
 * of its own; showAdAtTop alone has an empty body, so calling it reaches no bridge method.
 */
#include "Classes/services/CrossUtil.h"

#include "Classes/services/AndroidBridge.h"

void CrossUtil::rank() {
    AndroidBridge::showLeardboard();
}

void CrossUtil::submitScore(int mode, int score) {
    AndroidBridge::submitScore(mode, score);
}

void CrossUtil::rating() {
    AndroidBridge::rating();
}

void CrossUtil::showAndroidAppList() {
    AndroidBridge::showApplist();
}

void CrossUtil::showAdAtTop() {}

void CrossUtil::showAdAtBottom() {
    AndroidBridge::showAdAtBottom();
}

void CrossUtil::showInterstitial() {
    AndroidBridge::showInterstitial();
}

void CrossUtil::dismissAds() {
    AndroidBridge::dismissAds();
}

void CrossUtil::showGameSceneAds() {
    AndroidBridge::showGameSceneAds();
}
