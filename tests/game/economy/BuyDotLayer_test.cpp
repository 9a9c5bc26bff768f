/*
 * Checks the panel that sells props for dots: what it shows for a kind, what a press of its buy
 * button charges, stores and reports, and how it closes or gives way to another panel.
 * EconomyStage supplies the database, the host and the play screen; a test sets the stored
 * balance, opens a panel, taps at fixed positions and then compares three places that must agree:
 * the database, the balance label and the reports the play screen received. The balance has to be
 * stored before the panel opens, since the panel takes it up on entering. Cases in a loop get a
 * fresh stage so that nothing carries over.
 */
#include "Classes/economy/BuyDotLayer.h"

#include "Classes/economy/DotNotEnoughDialogLayer.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/services/HostMethodTable.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/game/economy/EconomyStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace economy_testing;

namespace {

// The starter database's balance.
constexpr int kStarterBalance = 1000;

// One row of the panel's price list. The price repeats the number in the text, so the two must be
// changed together.
struct Offer {
    int kind;
    const char* picture;
    const char* text;
    int price;
};

const Offer kOffers[] = {
    {0, "ic_expanders_des.png", "5 for 5,000 dots", 5000},
    {1, "ic_shrink_des.png", "5 for 500 dots", 500},
    {2, "ic_time_stop_des.png", "5 for 1,000 dots", 1000},
    {3, "ic_reshuffler_des.png", "5 for 5,000 dots", 5000},
    {4, "ic_refresh_to_two.png", "1 for 1,000 dots", 1000},
    {5, "ic_move_adds_des.png", "5 for 1,000 dots", 1000},
    // Kinds the panel does not sell still show an offer.
    {6, "ic_time_stop_des.png", "5 for 1,000 dots", 1000},
    {-1, "ic_time_stop_des.png", "5 for 1,000 dots", 1000},
};

// Kinds 0 to 5 are the ones sold. Tests ask this before they read a stored count or expect a
// charge.
bool isProp(int kind) {
    return kind >= 0 && kind <= 5;
}

// Looks the picture up without loading it, so the result is null until something else has loaded
// it.
engine::Texture* cached(const char* name) {
    return engine::TextureCache::instance().textureForKey(name);
}

TEST(BuyDotLayer, EachKindShowsItsPictureOfferButtonsAndBalanceInOrder) {
    for (const Offer& offer : kOffers) {
        SCOPED_TRACE("kind " + std::to_string(offer.kind));
        EconomyStage stage;
        // Nothing is preloaded here, as when the splash screen has moved on before its last
        // pictures arrived: every picture of the panel must still be there.
        ASSERT_EQ(cached(offer.picture), nullptr);
        // The panel has to load its own pictures here, and it is at rest in its final place when
        // open returns.
        BuyDotLayer* panel = stage.open(offer.kind);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getPosition(), engine::Point(0, 0)) << "slid into place";

        const std::vector<engine::Node*>& children = panel->getChildren();
        // The positions in this list are relied on below and in the replacement test, which reads
        // the offer text at index 2. The check stops the test before a shorter list could be
        // indexed past its end.
        ASSERT_EQ(children.size(), 5u);
        auto* description = dynamic_cast<engine::Sprite*>(children[0]);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->getTexture(), cached(offer.picture));
        // Needed besides the comparison above, which would also hold if both textures were null.
        EXPECT_NE(description->getTexture(), nullptr);
        EXPECT_EQ(description->getPosition(), engine::Point(320, 540));

        auto* buy = dynamic_cast<KdTiledButton*>(children[1]);
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->getTexture(), cached("ic_buy_dot_button.png"));
        EXPECT_EQ(buy->getPosition(), kBuyButton);

        auto* text = dynamic_cast<engine::Label*>(children[2]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), offer.text);
        EXPECT_EQ(text->getFontName(), "Arial");
        EXPECT_EQ(text->getFontSize(), 28);
        // The offer text shares the button's position, so it stands on the button itself.
        EXPECT_EQ(text->getPosition(), kBuyButton);

        auto* done = dynamic_cast<KdTiledButton*>(children[3]);
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->getTexture(), cached("ic_s_done.png"));
        EXPECT_EQ(done->getPosition(), kDoneButton);

        auto* balance = dynamic_cast<engine::Label*>(children[4]);
        ASSERT_NE(balance, nullptr);
        EXPECT_EQ(balance->getTag(), BuyDotLayer::kDotCountLabelTag);
        EXPECT_EQ(balance->getString(), balanceLine(kStarterBalance));
        EXPECT_EQ(balance->getFontName(), "Arial");
        EXPECT_EQ(balance->getFontSize(), 30);
        const engine::Color3B white{255, 255, 255};
        EXPECT_EQ(balance->getColor(), white);
        EXPECT_EQ(balance->getPosition(), engine::Point(320, 810));
    }
}

// Tries both sides of the price limit. For kind 1, a balance of 500 buys and leaves 0, while 499
// is refused, stays 499 and brings up the dialog. Kinds that are not sold do neither at either
// balance.
TEST(BuyDotLayer, ExactlyThePriceBuysAndOneDotShortShowsTheDialog) {
    for (const Offer& offer : kOffers) {
        for (const int shortBy : {0, 1}) {
            SCOPED_TRACE("kind " + std::to_string(offer.kind) + ", short by " +
                         std::to_string(shortBy));
            EconomyStage stage;
            const int balance = offer.price - shortBy;
            stage.setStoredBalance(balance);
            // An unsold kind has no stored count to read, so 0 stands in and the count is not
            // compared later.
            const int countBefore = isProp(offer.kind) ? stage.storedCount(offer.kind) : 0;
            stage.open(offer.kind);
            ASSERT_EQ(stage.balanceText(), balanceLine(balance));

            stage.harness.tap(kBuyButton);

            // Both are false for an unsold kind: it has to end with no report, no charge and no
            // dialog, even when the balance covers the price shown.
            const bool buys = isProp(offer.kind) && shortBy == 0;
            const bool refused = isProp(offer.kind) && shortBy == 1;
            EXPECT_EQ(stage.playScreen->reports,
                      buys ? std::vector<int>{offer.kind} : std::vector<int>{});
            EXPECT_EQ(stage.storedBalance(), buys ? 0 : balance);
            EXPECT_EQ(stage.balanceText(), balanceLine(buys ? 0 : balance));
            if (isProp(offer.kind)) {
                EXPECT_EQ(stage.storedCount(offer.kind),
                          countBefore + (buys ? packSize(offer.kind) : 0));
            }
            DotNotEnoughDialogLayer* dialog = stage.dialog();
            // The dialog must be there exactly when the purchase was refused for lack of dots. Its
            // parent is the play screen rather than the panel.
            ASSERT_EQ(dialog != nullptr, refused);
            if (dialog) {
                EXPECT_EQ(dialog->getParent(), stage.playScreen) << "above the panel";
                EXPECT_EQ(dialog->getZOrder(), 11);
            }
            EXPECT_NE(stage.panel(), nullptr) << "the panel stays open";
        }
    }
}

struct Session {
    const char* name;
    int balance;
    int kind;
    // After each press of the buy button: the balance, and whether the dialog is up.
    std::vector<int> balances;
    // Runs in step with balances, one entry for each press; a shorter list would be read past its
    // end.
    std::vector<bool> dialogs;
    std::vector<int> reports;
};

TEST(BuyDotLayer, RepeatedPurchasesWithThePanelOpen) {
    // With 600 dots and a price of 500, the first press leaves 100 and the second is refused, so
    // the balance stays 100 and the dialog appears. In each session a refused press is the last,
    // so no press is made with the dialog already up.
    const Session sessions[] = {
        {"600 buys one pack of kind 1, then is short", 600, 1, {100, 100}, {false, true}, {1}},
        {"2000 buys two packs of kind 2", 2000, 2, {1000, 0}, {false, false}, {2, 2}},
        {"4999 is short of kind 0 at once", 4999, 0, {4999}, {true}, {}},
        {"5000 buys kind 3 and leaves 0", 5000, 3, {0, 0}, {false, true}, {3}},
        {"3000 buys three of kind 4, one prop each",
         3000,
         4,
         {2000, 1000, 0},
         {false, false, false},
         {4, 4, 4}},
    };
    for (const Session& session : sessions) {
        SCOPED_TRACE(session.name);
        EconomyStage stage;
        stage.setStoredBalance(session.balance);
        const int countBefore = stage.storedCount(session.kind);
        stage.open(session.kind);
        int bought = 0;
        for (std::size_t press = 0; press < session.balances.size(); ++press) {
            SCOPED_TRACE("press " + std::to_string(press + 1));
            stage.harness.tap(kBuyButton);
            // A press that brings up no dialog counts as a purchase. The expected count grows by a
            // whole pack each time: two packs of kind 2 add 10 props, three of kind 4 add 3.
            if (!session.dialogs[press])
                ++bought;
            EXPECT_EQ(stage.storedBalance(), session.balances[press]);
            EXPECT_EQ(stage.balanceText(), balanceLine(session.balances[press]));
            EXPECT_EQ(stage.storedCount(session.kind),
                      countBefore + bought * packSize(session.kind));
            EXPECT_EQ(stage.dialog() != nullptr, session.dialogs[press]);
        }
        // The listener hears the kind once for each pack bought and nothing for a refused press.
        EXPECT_EQ(stage.playScreen->reports, session.reports);
    }
}

// Opening the panel dismisses the host's ads and Done brings the game scene's ads back. The
// listener gets -1, which no sold kind uses, so it can tell closing from a purchase.
TEST(BuyDotLayer, DoneTellsTheListenerMinusOneAndTheHostAndEndsThePoll) {
    EconomyStage stage;
    stage.open(1);
    EXPECT_EQ(stage.harness.hostMethods().count("dismissAds"), 1);
    EXPECT_EQ(stage.harness.hostMethods().count("showGameSceneAds"), 0);

    stage.harness.tap(kDoneButton);

    EXPECT_EQ(stage.playScreen->reports, std::vector<int>{-1});
    EXPECT_EQ(stage.panel(), nullptr);
    EXPECT_EQ(stage.harness.find<BuyDotLayer>(), nullptr);
    EXPECT_EQ(stage.storedBalance(), kStarterBalance);
    EXPECT_EQ(stage.harness.hostMethods().count("showGameSceneAds"), 1);
    // Clearing the calls leaves just those made after closing. Seven seconds would hold at least
    // two polls at one every 3 s, and the waiting 300 dots would show up in the balance if one
    // still ran.
    stage.harness.hostMethods().clearCalls();
    stage.harness.hostMethods().setAwardDots(300);
    stage.harness.advance(7);
    EXPECT_EQ(stage.harness.hostMethods().count("getAwardDots"), 0) << "the poll ended";
    EXPECT_EQ(stage.storedBalance(), kStarterBalance);
}

// Opening a second panel takes the first one away without the -1 that Done sends; otherwise the
// play screen would act as if the player had closed the panel.
TEST(BuyDotLayer, APanelReplacedByAnotherIsGoneWithItsPollAndSaysNothing) {
    EconomyStage stage;
    stage.open(1);
    stage.open(0);

    EXPECT_EQ(stage.harness.findAll<BuyDotLayer>().size(), 1u);
    EXPECT_TRUE(stage.playScreen->reports.empty());
    auto* offer = dynamic_cast<engine::Label*>(stage.panel()->getChildren()[2]);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getString(), "5 for 5,000 dots");
    stage.harness.hostMethods().clearCalls();
    // Just over one 3 s period, so one live panel asks once. A poll left over from the replaced
    // panel would make the count 2.
    stage.harness.advance(3.1f);
    EXPECT_EQ(stage.harness.hostMethods().count("getAwardDots"), 1) << "one poll runs";

    stage.setStoredBalance(5000);
    // The open panel has already taken up the old balance, so a new one is opened to read the
    // 5000. The single report afterwards shows that the replaced panels do not answer the tap as
    // well.
    stage.open(0);
    stage.harness.tap(kBuyButton);
    EXPECT_EQ(stage.playScreen->reports, std::vector<int>{0});
    EXPECT_EQ(stage.storedBalance(), 0);
}

// The starter balance of 1000 covers the 1,000 dots shown for kinds 6 and -1, so it is the kind
// that stops the sale and not a lack of dots. That is also why no dialog may appear.
TEST(BuyDotLayer, APropKindItDoesNotSellChargesAndReportsNothing) {
    for (const int kind : {6, -1, 99}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        EconomyStage stage;
        stage.open(kind);
        stage.harness.tap(kBuyButton);
        stage.harness.tap(kBuyButton);
        EXPECT_TRUE(stage.playScreen->reports.empty());
        EXPECT_EQ(stage.storedBalance(), kStarterBalance);
        EXPECT_EQ(stage.balanceText(), balanceLine(kStarterBalance));
        EXPECT_EQ(stage.dialog(), nullptr);
        // Done must still work after the presses that did nothing, and its -1 is the only report.
        stage.harness.tap(kDoneButton);
        EXPECT_EQ(stage.playScreen->reports, std::vector<int>{-1});
    }
}

} // namespace
