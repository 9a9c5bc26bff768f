#include "Classes/services/AndroidBridge.h"

#include "Classes/kit/KdLog.h"
#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"

namespace {

void callVoid(const HostMethodId& id) {
    AndroidBridge::jniCommonVoidCall(id.method, id.hostClass);
}

} // namespace

void AndroidBridge::buyProductIdentifier(const char* /*id*/) {}

void AndroidBridge::jniCommonVoidCall(const char* method, const char* hostClass) {
    if (!HostMethods::instance().call(hostClass, method, HostMethodTable::voidSignature))
        KdLog("没有此方法!!");
}

void AndroidBridge::jniCommonVoidCall(const char* method, const char* hostClass, int a, int b) {
    if (!HostMethods::instance().call(hostClass, method, HostMethodTable::twoIntsSignature, {a, b}))
        KdLog("没有此方法!!");
}

void AndroidBridge::rating() {
    callVoid(HostMethodTable::rate);
}

void AndroidBridge::showLeardboard() {
    callVoid(HostMethodTable::showLeaderboard);
}

void AndroidBridge::showApplist() {
    callVoid(HostMethodTable::showApplist);
}

void AndroidBridge::submitScore(int mode, int score) {
    const HostMethodId& id = HostMethodTable::submitScore;
    jniCommonVoidCall(id.method, id.hostClass, mode, score);
}

void AndroidBridge::showAdAtBottom() {
    callVoid(HostMethodTable::showAdAtBottom);
}

void AndroidBridge::showInterstitial() {
    callVoid(HostMethodTable::showInterstitial);
}

void AndroidBridge::dismissAds() {
    callVoid(HostMethodTable::dismissAds);
}

void AndroidBridge::showGameSceneAds() {
    callVoid(HostMethodTable::showGameSceneAds);
}
