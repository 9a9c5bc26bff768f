// The dots the host awards, collected by the purchase panel on entering and every 3 s.
#include "Classes/economy/BuyDotLayer.h"

#include "Classes/app/GameServices.h"
#include "Classes/services/HostMethodTable.h"
#include "tests/game/economy/EconomyStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace economy_testing;
using testing_support::FakeHostMethods;

namespace {

constexpr int kStarterBalance = 1000;
// Long enough for one more poll, whatever the phase of the poll's timer.
constexpr float kOnePoll = 3.1f;

struct Host {
    const char* name;
    std::function<void(FakeHostMethods&)> shape;
    // The balance after 300 dots were awarded and polled for, then after polls to come.
    int balanceAfterAward;
    int resets;
};

const Host kHosts[] = {
    {"a host that forgets what was collected", [](FakeHostMethods&) {}, 1300, 1},
    {"a host without resetAwardDots",
     [](FakeHostMethods& host) { host.remove(HostMethodTable::kResetAwardDots); }, 1300, 0},
    {"a host without getAwardDots",
     [](FakeHostMethods& host) { host.remove(HostMethodTable::kGetAwardDots); }, 1000, 0},
};

TEST(BuyDotLayerAwards, AnAwardWhileThePanelIsOpenIsCreditedOnce) {
    for (const Host& host : kHosts) {
        SCOPED_TRACE(host.name);
        EconomyStage stage;
        host.shape(stage.harness.hostMethods());
        stage.open(1);
        stage.harness.hostMethods().setAwardDots(300);

        stage.harness.advance(kOnePoll);
        EXPECT_EQ(stage.balanceText(), balanceLine(host.balanceAfterAward));
        EXPECT_EQ(stage.storedBalance(), host.balanceAfterAward);

        stage.harness.advance(3 * kOnePoll);
        EXPECT_EQ(stage.balanceText(), balanceLine(host.balanceAfterAward)) << "credited once";
        EXPECT_EQ(stage.storedBalance(), host.balanceAfterAward);
        EXPECT_EQ(stage.harness.hostMethods().count("resetAwardDots"), host.resets);
        EXPECT_TRUE(stage.playScreen->reports.empty()) << "an award is no purchase";
    }
}

TEST(BuyDotLayerAwards, AnAwardWaitingOnEnteringIsInTheFirstBalanceShown) {
    for (const Host& host : kHosts) {
        SCOPED_TRACE(host.name);
        EconomyStage stage;
        host.shape(stage.harness.hostMethods());
        stage.harness.hostMethods().setAwardDots(300);
        stage.open(1);
        EXPECT_EQ(stage.balanceText(), balanceLine(host.balanceAfterAward));
        EXPECT_EQ(stage.storedBalance(), host.balanceAfterAward);
        stage.harness.advance(2 * kOnePoll);
        EXPECT_EQ(stage.storedBalance(), host.balanceAfterAward);
        EXPECT_EQ(stage.harness.hostMethods().count("resetAwardDots"), host.resets);
    }
}

TEST(BuyDotLayerAwards, AHostThatCannotForgetIsCreditedOnlyWhatItsAnswerAdds) {
    EconomyStage stage;
    stage.harness.hostMethods().remove(HostMethodTable::kResetAwardDots);
    stage.harness.hostMethods().setAwardDots(300);
    stage.open(1);
    ASSERT_EQ(stage.storedBalance(), 1300);

    // Another panel later in the same run: the same answer is nothing new.
    stage.harness.tap(kDoneButton);
    stage.open(2);
    EXPECT_EQ(stage.balanceText(), balanceLine(1300));
    stage.harness.hostMethods().setAwardDots(500);
    stage.harness.advance(kOnePoll);
    EXPECT_EQ(stage.balanceText(), balanceLine(1500));
    EXPECT_EQ(stage.storedBalance(), 1500);
    stage.harness.advance(2 * kOnePoll);
    EXPECT_EQ(stage.storedBalance(), 1500);

    // The host dropped its awards by itself; what it awards from there is new.
    stage.harness.hostMethods().setAwardDots(0);
    stage.harness.advance(kOnePoll);
    stage.harness.hostMethods().setAwardDots(40);
    stage.harness.advance(kOnePoll);
    EXPECT_EQ(stage.storedBalance(), 1540);
}

TEST(BuyDotLayerAwards, ANewRunCreditsWhatAHostThatCannotForgetStillAwards) {
    {
        EconomyStage stage;
        stage.harness.hostMethods().remove(HostMethodTable::kResetAwardDots);
        stage.harness.hostMethods().setAwardDots(300);
        stage.open(1);
        ASSERT_EQ(stage.storedBalance(), 1300);
    }
    // The harness ended the run; the next starts from a fresh starter database.
    EconomyStage stage;
    stage.harness.hostMethods().remove(HostMethodTable::kResetAwardDots);
    stage.harness.hostMethods().setAwardDots(300);
    stage.open(1);
    EXPECT_EQ(stage.storedBalance(), 1300);
}

TEST(BuyDotLayerAwards, ANegativeAnswerAwardsNothing) {
    EconomyStage stage;
    stage.harness.hostMethods().setAwardDots(-50);
    stage.open(1);
    stage.harness.advance(kOnePoll);
    EXPECT_EQ(stage.storedBalance(), kStarterBalance);
    EXPECT_EQ(stage.harness.hostMethods().count("resetAwardDots"), 0);
}

} // namespace
