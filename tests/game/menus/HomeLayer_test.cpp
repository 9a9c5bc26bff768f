/*
 * Drives the home menu through its time on the stage: the fly-in, taps on its four buttons, the
 * fly-out and fade into the next screen, and the back key. The fixture starts a menu, and a test
 * moves the harness clock to the phase it needs, then checks positions, the running scene, the
 * sounds played and the calls made to the host. The menu takes no input until it has landed, so a
 * test that wants a tap to work first advances by kFlyInSeconds and kSlack.
 */
#include "Classes/menus/HomeLayer.h"

#include "Classes/kit/KdTiledButton.h"
#include "Classes/round/GameMode.h"
#include "Classes/round/GameScene.h"
#include "Classes/screens/SettingScene.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseFile.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using engine::Director;
using engine::Point;

// Includes the first 0.3 s, in which nothing moves, so the flight itself takes about one second.
constexpr float kFlyInSeconds = 1.3f;
constexpr float kFlyOutSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;
// A little more than a frame, so that what ends at a time has ended.
constexpr float kSlack = 0.05f;

// Where the logo and each button are made (off the screen) and where they fly in to.
struct Place {
    Point out;
    Point in;
};
const Place kLogo{{320, 1200}, {320, 840}};
// Each button starts 640 points to one side of its resting place, the sides taking turns, and
// keeps its y all the way.
const Place kClassic{{-320, 487}, {320, 487}};
const Place kArcade{{960, 383}, {320, 383}};
const Place kLeaderboard{{-320, 280}, {320, 280}};
const Place kSettings{{960, 180}, {320, 180}};

// A new home menu on the stage, as the splash or a screen's way back brings it.
class HomeLayerTest : public ::testing::Test {
protected:
    HomeLayerTest() {
        // Where the play screen finds its database.
        DBUtil::initDB("images", DatabaseFile::kFileName);
        harness.run(HomeLayer::scene());
        home = harness.find<HomeLayer>();
        // Drops what the menu asked of the host while starting, so the tests count from zero.
        harness.hostMethods().clearCalls();
    }

    // The logo and the four buttons, in the order they are made.
    engine::Node* logo() const { return home->getChildren()[1]; }
    // Searched afresh on each call, so the accessors below follow home when a test puts a new menu
    // there.
    std::vector<KdTiledButton*> buttons() const {
        return harness.findAll<KdTiledButton>(home.get());
    }
    KdTiledButton* classic() const { return buttons()[0]; }
    KdTiledButton* arcade() const { return buttons()[1]; }
    KdTiledButton* leaderboard() const { return buttons()[2]; }
    KdTiledButton* settings() const { return buttons()[3]; }

    // Aims at where the button is at this moment, which also makes it usable in mid-flight.
    void tap(const KdTiledButton* button) { harness.tap(button->getPosition()); }
    // A finger held down on the button: whether it shows its pressed frame.
    bool showsPressedFrame(KdTiledButton* button) {
        harness.touchDown(0, button->getPosition());
        // The frames are stacked, so any origin below the first row of the picture means the
        // pressed frame.
        const bool pressed = button->getTextureRect().origin.y > 0;
        // Cancelled and not lifted, so that looking at a button does not click it and send the
        // menu away.
        harness.touchCancel(0, button->getPosition());
        return pressed;
    }
    // Counts button sounds, not listener calls: only effects with ic_button in their name. The
    // total grows for as long as the harness lives, so a test with several rounds has to subtract
    // the earlier count.
    int clicks() const {
        const std::vector<std::string> played = harness.playedEffects();
        return int(std::count_if(played.begin(), played.end(), [](const std::string& effect) {
            return effect.find("ic_button") != std::string::npos;
        }));
    }
    // The places of the logo and the four buttons now.
    std::vector<Point> places() const {
        std::vector<Point> at = {logo()->getPosition()};
        for (KdTiledButton* button : buttons())
            at.push_back(button->getPosition());
        return at;
    }
    static std::vector<Point> placesOut() {
        return {kLogo.out, kClassic.out, kArcade.out, kLeaderboard.out, kSettings.out};
    }
    static std::vector<Point> placesIn() {
        return {kLogo.in, kClassic.in, kArcade.in, kLeaderboard.in, kSettings.in};
    }
    // The key reaches the menu through the keypad dispatcher, so being registered there stands for
    // the key being on.
    bool backKeyWorks() const {
        return Director::instance().getKeypadDispatcher().isRegistered(home.get());
    }

    testing_support::GameHarness harness;
    // Keeps the menu alive after its screen has been replaced, so a test can still read its places
    // and ask whether it runs. Declared after the harness, it is let go before the harness is
    // destroyed.
    engine::RefPtr<HomeLayer> home;
};

TEST_F(HomeLayerTest, TheMenuFliesInWithItsButtonsAndTheBackKeyOffUntilItLands) {
    ASSERT_EQ(buttons().size(), 4u);
    EXPECT_EQ(logo()->getAnchorPoint(), Point(0.5f, 1));
    harness.advance(0.2f);
    EXPECT_EQ(places(), placesOut()) << "nothing moves in the first 0.3 s";

    harness.advance(0.5f);
    EXPECT_NE(places(), placesIn());
    for (KdTiledButton* button : buttons())
        EXPECT_FALSE(showsPressedFrame(button));
    // In flight, neither a tap on any button nor the back key may have an effect: no sound, no
    // call to the host, no other scene and no end of the game.
    for (KdTiledButton* button : buttons())
        tap(button);
    harness.pressBack();
    harness.frame();
    EXPECT_EQ(clicks(), 0);
    EXPECT_TRUE(harness.hostMethods().calls().empty());
    EXPECT_FALSE(Director::instance().hasEnded());
    EXPECT_EQ(harness.runningScene(), home->getParent());

    // The 0.2 s, the 0.5 s, the taps' eight frames and one more: 51 frames so far.
    harness.advance(kFlyInSeconds - 51.0f / 60 - kSlack);
    EXPECT_FALSE(backKeyWorks());
    EXPECT_FALSE(showsPressedFrame(classic()));
    // The clock stood at about 1.25 s, just short of the landing. Three more slacks bring it to
    // about 1.4 s, safely past 1.3 s.
    harness.advance(3 * kSlack);
    EXPECT_EQ(places(), placesIn());
    EXPECT_TRUE(backKeyWorks());
    for (KdTiledButton* button : buttons())
        EXPECT_TRUE(showsPressedFrame(button));
}

// Needs no fly-in, since the buttons have their textures as soon as the menu is made.
TEST_F(HomeLayerTest, TheSmoothButtonsAreTheTwoRounds) {
    EXPECT_TRUE(classic()->getTexture()->isSmooth());
    EXPECT_TRUE(arcade()->getTexture()->isSmooth());
    EXPECT_FALSE(leaderboard()->getTexture()->isSmooth());
    EXPECT_FALSE(settings()->getTexture()->isSmooth());
}

TEST_F(HomeLayerTest, EachButtonFliesTheMenuOutAndFadesIntoItsScreenOnce) {
    const struct {
        const char* name;
        // Index into buttons(). The leaderboard, number 2, is left out because it opens no screen.
        int button;
        int mode; // -1: the settings screen
        // How many ic_button sounds the tap adds; the arcade button adds none.
        int clicks;
        int interstitials;
    } cases[] = {
        {"classic", 0, GameMode::kClassic, 1, 1},
        {"arcade", 1, GameMode::kArcade, 0, 1},
        {"settings", 3, -1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round replaces the screen opened by the last one with a new menu, and home has to
        // be pointed at it.
        harness.run(HomeLayer::scene());
        home = harness.find<HomeLayer>();
        harness.advance(kFlyInSeconds + kSlack);
        harness.hostMethods().clearCalls();
        // Sounds add up over the rounds, unlike the host calls, which are cleared just above.
        const int clicksBefore = clicks();

        tap(buttons()[std::size_t(c.button)]);
        EXPECT_EQ(clicks() - clicksBefore, c.clicks);
        EXPECT_EQ(harness.hostMethods().count("showInterstitial"), c.interstitials);
        // Input goes off with the tap itself, not at the end of the fly-out, or a second tap could
        // start another change of screen.
        EXPECT_FALSE(backKeyWorks());
        for (KdTiledButton* button : buttons())
            EXPECT_FALSE(showsPressedFrame(button));

        // Looks at both sides of the 0.3 s fly-out: after 0.25 s the menu's scene still runs, and
        // 0.1 s later the fade has taken over.
        harness.advance(kFlyOutSeconds - kSlack);
        EXPECT_EQ(harness.runningScene(), home->getParent()) << "the screen changed too soon";
        harness.advance(2 * kSlack);
        EXPECT_EQ(places(), placesOut());
        // While the fade lasts, the running scene is the transition and not yet the next screen.
        auto* fade = dynamic_cast<engine::TransitionFade*>(harness.runningScene());
        ASSERT_NE(fade, nullptr);
        // The fade began up to about 0.05 s ago, so 0.2 s more leaves it unfinished and a further
        // 0.1 s takes it past its 0.3 s.
        harness.advance(kFadeSeconds - 2 * kSlack);
        EXPECT_EQ(harness.runningScene(), fade) << "the fade is 0.3 s";
        harness.advance(2 * kSlack);
        EXPECT_FALSE(home->isRunning());
        EXPECT_EQ(harness.find<HomeLayer>(), nullptr);
        if (c.mode < 0) {
            EXPECT_EQ(harness.findAll<SettingScene>().size(), 1u);
        } else {
            ASSERT_EQ(harness.findAll<GameScene>().size(), 1u);
            EXPECT_EQ(harness.find<GameScene>()->getMode(), c.mode);
        }
        // The menu asks for no banner on its way out; the settings screen asks for its own.
        EXPECT_EQ(harness.hostMethods().count("showAdAtBottom"), c.mode < 0 ? 1 : 0);
    }
}

TEST_F(HomeLayerTest, ASecondButtonTappedDuringTheFlyOutIsIgnored) {
    harness.advance(kFlyInSeconds + kSlack);
    tap(classic());
    // At two frames a tap, these and the back key all fall inside the 0.3 s fly-out started by the
    // first tap.
    tap(settings());
    tap(leaderboard());
    harness.pressBack();
    harness.advance(kFlyOutSeconds + kFadeSeconds + kSlack);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(harness.hostMethods().count("showLeaderboard"), 0);
    EXPECT_FALSE(Director::instance().hasEnded());
    ASSERT_NE(harness.find<GameScene>(), nullptr);
    EXPECT_EQ(harness.find<GameScene>()->getMode(), GameMode::kClassic);
}

TEST_F(HomeLayerTest, TheLeaderboardAsksTheHostAndTheMenuStaysAsItIs) {
    harness.advance(kFlyInSeconds + kSlack);
    tap(leaderboard());
    // Longer than the 0.6 s of fly-out and fade together, so a menu that had started to leave
    // would be gone by now.
    harness.advance(1.0f);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(harness.hostMethods().count("showLeaderboard"), 1);
    EXPECT_EQ(places(), placesIn());
    EXPECT_TRUE(backKeyWorks());
    EXPECT_EQ(harness.runningScene(), home->getParent());
    tap(arcade());
    harness.advance(kFlyOutSeconds + kFadeSeconds + kSlack);
    ASSERT_NE(harness.find<GameScene>(), nullptr) << "the buttons stopped working";
    EXPECT_EQ(harness.find<GameScene>()->getMode(), GameMode::kArcade);
}

TEST_F(HomeLayerTest, TheBackKeyClicksAndEndsTheGameOnce) {
    harness.advance(kFlyInSeconds + kSlack);
    // No frame passes between the two presses, so the menu has to stop listening at the first and
    // cannot wait for the next frame.
    harness.pressBack();
    harness.pressBack();
    EXPECT_EQ(clicks(), 1);
    harness.frame();
    EXPECT_TRUE(Director::instance().hasEnded());
    EXPECT_TRUE(harness.host().isQuitRequested());
    EXPECT_FALSE(home->isRunning());
}

TEST_F(HomeLayerTest, TheBackKeyGoesOffWhenTheMenuLeavesTheStage) {
    harness.advance(kFlyInSeconds + kSlack);
    ASSERT_TRUE(backKeyWorks());
    // The reference in home keeps the menu alive here, so the key must go off because the menu
    // left the stage, not because it was destroyed.
    harness.run(engine::Scene::create());
    EXPECT_FALSE(backKeyWorks());
    harness.pressBack();
    harness.frame();
    EXPECT_EQ(clicks(), 0);
    EXPECT_FALSE(Director::instance().hasEnded());
}

} // namespace
