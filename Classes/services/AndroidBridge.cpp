/*
 * Passes each operation to HostMethods as a host class, a method name and a signature. Those
 * without arguments go through callVoid, while submitScore uses the two-integer call directly.
 * Callers get no result back: a failed call leaves only a log line.
 */
#include "Classes/services/AndroidBridge.h"

#include "Classes/kit/KdLog.h"
#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"

namespace {

// The method goes first here, but HostMethods::call takes the class first. Both are plain C
// strings, so the compiler would not notice a swap.
void callVoid(const HostMethodId& id) {
    AndroidBridge::jniCommonVoidCall(id.method, id.hostClass);
}

} // namespace

void AndroidBridge::buyProductIdentifier(const char* /*id*/) {}

void AndroidBridge::jniCommonVoidCall(const char* method, const char* hostClass) {
    if (!HostMethods::instance().call(hostClass, method, HostMethodTable::kVoidSignature))
        KdLog("没有此方法!!");
}

void AndroidBridge::jniCommonVoidCall(const char* method, const char* hostClass, int a, int b) {
    if (!HostMethods::instance().call(hostClass, method, HostMethodTable::kTwoIntsSignature,
                                      {a, b}))
        KdLog("没有此方法!!");
}

void AndroidBridge::rating() {
    callVoid(HostMethodTable::kRate);
}

void AndroidBridge::showLeardboard() {
    callVoid(HostMethodTable::kShowLeaderboard);
}

void AndroidBridge::showApplist() {
    callVoid(HostMethodTable::kShowApplist);
}

void AndroidBridge::submitScore(int mode, int score) {
    const HostMethodId& id = HostMethodTable::kSubmitScore;
    jniCommonVoidCall(id.method, id.hostClass, mode, score);
}

void AndroidBridge::showAdAtBottom() {
    callVoid(HostMethodTable::kShowAdAtBottom);
}

void AndroidBridge::showInterstitial() {
    callVoid(HostMethodTable::kShowInterstitial);
}

void AndroidBridge::dismissAds() {
    callVoid(HostMethodTable::kDismissAds);
}

void AndroidBridge::showGameSceneAds() {
    callVoid(HostMethodTable::kShowGameSceneAds);
}
