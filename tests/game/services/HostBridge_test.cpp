/*
 * Checks the way from the game's service functions to the methods a host registers, and what
 * happens when a method is not there. A table pairs each service function with the host call it
 * should make, and two tests run through it, one with the methods present and one with them
 * removed. The harness records the calls that arrive and the log capture holds the messages. The
 * remaining tests work on the registry itself: how a method is matched, what its answers look like
 * and whether it may change while running.
 */
#include "Classes/services/AndroidBridge.h"
#include "Classes/services/CrossUtil.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"
#include "Classes/services/VibrateUtil.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One service function and its expected effect. The name is used in failure messages, and hostCall
// is written as the harness records a call, with the arguments in brackets.
struct Forward {
    const char* name;
    std::function<void()> call;
    // The host call it makes; null when it makes none.
    const char* hostCall;
};

// Built on first use and shared by the two tests that loop over it, so a service added here is
// checked both with and without its host method.
const std::vector<Forward>& crossUtilCalls() {
    static const std::vector<Forward> calls = {
        {"rank", CrossUtil::rank, "showLeaderboard()"},
        {"submitScore", [] { CrossUtil::submitScore(1, 2450); }, "submitScore(1,2450)"},
        {"rating", CrossUtil::rating, "rate()"},
        {"showAndroidAppList", CrossUtil::showAndroidAppList, "showApplist()"},
        {"showAdAtTop", CrossUtil::showAdAtTop, nullptr},
        {"showAdAtBottom", CrossUtil::showAdAtBottom, "showAdAtBottom()"},
        {"showInterstitial", CrossUtil::showInterstitial, "showInterstitial()"},
        {"dismissAds", CrossUtil::dismissAds, "dismissAds()"},
        {"showGameSceneAds", CrossUtil::showGameSceneAds, "showGameSceneAds()"},
        {"buyProductIdentifier", [] { AndroidBridge::buyProductIdentifier("dots_1000"); }, nullptr},
    };
    return calls;
}

// The line logged when a void call finds no matching host method.
const char* const kMissing = "HueChain: 没有此方法!!";

class HostBridgeTest : public ::testing::Test {
protected:
    testing_support::GameHarness harness;
    testing_support::LogCapture log;
};

} // namespace

TEST_F(HostBridgeTest, EachServiceCallsItsHostMethodSilently) {
    for (const Forward& forward : crossUtilCalls()) {
        // Clearing before each entry ties the recorded calls to that one service, so a call too
        // many is also noticed.
        harness.hostMethods().clearCalls();
        forward.call();
        const std::vector<std::string> expected = forward.hostCall
                                                      ? std::vector<std::string>{forward.hostCall}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(harness.hostMethods().calls(), expected) << forward.name;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(HostBridgeTest, SubmitScorePassesTheModeFirstAndTheScoreSecond) {
    // The mode and the score differ in both calls, so swapped arguments would show up.
    CrossUtil::submitScore(0, 120);
    CrossUtil::submitScore(1, 7);
    EXPECT_EQ(harness.hostMethods().calls(),
              (std::vector<std::string>{"submitScore(0,120)", "submitScore(1,7)"}));
}

TEST_F(HostBridgeTest, AHostWithoutTheMethodsLogsOnceForEachVoidCallAndTheGameGoesOn) {
    harness.hostMethods().removeAll();
    for (const Forward& forward : crossUtilCalls()) {
        log.clear();
        forward.call();
        // Exactly one message for a service that needs the host, and none for the two entries
        // whose hostCall is null.
        const std::vector<std::string> expected =
            forward.hostCall ? std::vector<std::string>{kMissing} : std::vector<std::string>{};
        EXPECT_EQ(log.lines(), expected) << forward.name;
    }

    // The direct calls of the game stay silent, and a missing award counts as none.
    log.clear();
    DBUtil::initDB(nullptr, "_info.bin");
    VibrateUtil::vibrate();
    // A missing method gives an empty optional, which value_or turns into 0 dots.
    EXPECT_EQ(HostMethods::instance().call(HostMethodTable::kGetAwardDots).value_or(0), 0);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(harness.hostMethods().calls().empty());
}

TEST_F(HostBridgeTest, AMethodIsFoundOnlyByItsClassNameAndSignatureTogether) {
    harness.hostMethods().removeAll();
    HostMethods& registry = HostMethods::instance();
    std::vector<std::string> heard;
    // Two near misses are registered: this one has the right class and name but takes no
    // arguments, the next has the right name and signature but another class. A lookup that
    // ignored any of the three parts would run one of them.
    registry.define({HostMethodTable::kActivityClass, "submitScore", "()V"},
                    [&heard](std::span<const int>) {
                        heard.push_back("wrong signature");
                        return 0;
                    });
    registry.define({HostMethodTable::kBaseActivityClass, "submitScore", "(II)V"},
                    [&heard](std::span<const int>) {
                        heard.push_back("wrong class");
                        return 0;
                    });
    CrossUtil::submitScore(0, 1);
    // A null name or a null class must be handled as a method that is not found. With submitScore
    // above, that makes three messages.
    AndroidBridge::jniCommonVoidCall(nullptr, HostMethodTable::kActivityClass);
    AndroidBridge::jniCommonVoidCall("dismissAds", nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.count(kMissing), 3);
}

TEST_F(HostBridgeTest, AwardedDotsAreAnsweredUntilTheHostIsToldToForgetThem) {
    harness.hostMethods().setAwardDots(300);
    EXPECT_EQ(HostMethods::instance().call(HostMethodTable::kGetAwardDots), 300);
    // Tests that the optional holds a value, meaning that the host method was found and ran,
    // whatever number it returned.
    EXPECT_TRUE(HostMethods::instance().call(HostMethodTable::kResetAwardDots));
    // An optional holding 0 is not equal to an empty one, so this also shows that the method is
    // still there after the reset.
    EXPECT_EQ(HostMethods::instance().call(HostMethodTable::kGetAwardDots), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(HostBridgeTest, VibrateAsksTheHostAndSaysSo) {
    VibrateUtil::vibrate();
    EXPECT_EQ(harness.hostMethods().calls(), std::vector<std::string>{"vibrate()"});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"HueChain: VibrateUtil      [vibrate] find the "
                                                    "vibrate, so need vibrate now."});
}

TEST_F(HostBridgeTest, AHostMethodMayReplaceItselfWhileItRuns) {
    HostMethods& registry = HostMethods::instance();
    int calls = 0;
    registry.define(HostMethodTable::kDismissAds, [&registry, &calls](std::span<const int>) {
        // The lambda removes its own entry and then still uses its captured calls, so the registry
        // must keep the callable alive until it returns. The second dismissAds finds nothing,
        // which gives one run and one message.
        registry.undefine(HostMethodTable::kDismissAds);
        return ++calls;
    });
    CrossUtil::dismissAds();
    CrossUtil::dismissAds();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.count(kMissing), 1);
}
