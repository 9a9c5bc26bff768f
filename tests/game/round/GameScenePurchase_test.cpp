// The purchase panel opened from the round: for a prop with none left, the purchase credited to
// the count and dot_info, done resuming the round; the round held paused behind the panel, and
// the board playing no part while the panel is open.
#include "Classes/board/BoardStatus.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/board/PropKind.h"
#include "Classes/economy/BuyDotLayer.h"
#include "Classes/economy/PropOffers.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/round/GameScene.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/game/round/PropProbes.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace round_testing;

namespace {

// A label has to match the whole text, not part of it, so a number or a name inside a longer label
// does not count.
bool shows(const RoundFixture& f, const std::string& text) {
    const std::vector<std::string> texts = f.harness.visibleLabelTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A panel being open does not tell which prop it sells, so the offer's own text has to be on
// screen too. With no panel the text is not looked for.
bool opensFor(const RoundFixture& f, int kind) {
    return purchasePanel(f) && shows(f, PropOffers::offerFor(kind).text);
}

// Ties a button on the play screen to the kind under which PropOffers keeps its text and price.
struct PropCase {
    int mode;
    PropSpot spot;
    int kind;
};

// Stop-time has its button only in classic and move-add only in arcade. The other three are in
// both modes and are tried in classic.
const PropCase kProps[] = {
    {GameMode::kClassic, kEliminateOneColorSpot, PropKind::kEliminateOneColor},
    {GameMode::kClassic, kEliminateOneDotSpot, PropKind::kEliminateOneDot},
    {GameMode::kClassic, kStopTimeSpot, PropKind::kStopTime},
    {GameMode::kClassic, kRefreshSpot, PropKind::kRefresh},
    {GameMode::kArcade, kMoveAddSpot, PropKind::kMoveAdd},
};

TEST(GameScenePurchase, APropWithNoneLeftOpensThePanelForItsKindAndDoneResumes) {
    for (const PropCase& c : kProps) {
        RoundFixture f(c.mode);
        // The zero makes the button open the panel, and the 10000 dots pay for the pack bought
        // below. Both are written before the tap, in one statement.
        reopen(f, c.mode,
               std::string("update dot_info set dot_count=10000, ") + c.spot.column + "=0");
        // Read after reopen, so that it belongs to the round under test.
        const int remaining = f.game->getRemaining();
        tapProp(f, c.spot);
        f.harness.frame();
        EXPECT_TRUE(opensFor(f, c.kind)) << c.spot.name;
        EXPECT_TRUE(f.game->getIsPaused()) << c.spot.name;
        EXPECT_FALSE(f.game->getGameArea()->isVisible()) << c.spot.name;

        tapBuy(f);
        // The price comes from the offer, so a new price needs no change here. The pack size does
        // not: these five props are each expected to go from 0 to 5.
        const int price = PropOffers::offerFor(c.kind).price;
        EXPECT_EQ(storedCount(c.spot.column), 5) << c.spot.name;
        EXPECT_EQ(propLabelText(f, c.spot), "5") << c.spot.name;
        EXPECT_EQ(storedCount("dot_count"), 10000 - price) << c.spot.name;
        EXPECT_NE(purchasePanel(f), nullptr) << c.spot.name << ": the panel stays for more";
        // Long enough for a running classic clock to lose seconds. An arcade counter moves by
        // chains and not by time, so there the pause flag is the telling check.
        f.harness.advance(3.0f);
        EXPECT_TRUE(f.game->getIsPaused()) << c.spot.name;
        EXPECT_EQ(f.game->getRemaining(), remaining) << c.spot.name << ": no clock behind it";

        tapDone(f);
        // Done takes the panel away over a short while, so the checks wait half a second.
        f.harness.advance(0.5f);
        EXPECT_EQ(purchasePanel(f), nullptr) << c.spot.name;
        EXPECT_FALSE(f.game->getIsPaused()) << c.spot.name;
        EXPECT_TRUE(f.game->getGameArea()->isVisible()) << c.spot.name;
    }
}

TEST(GameScenePurchase, TheBuyDotsButtonOpensTheSingleDotPanelSilentlyWithoutItsTip) {
    RoundFixture f(GameMode::kClassic);
    tapProp(f, kBuyDotsSpot);
    f.harness.advance(0.5f);
    EXPECT_TRUE(opensFor(f, PropKind::kEliminateOneDot));
    // Arming the single-dot tool plays this sound and shows a tip. Buy-dots opens the same prop's
    // panel without arming anything, so neither may appear.
    EXPECT_EQ(f.effectCount("ic_button"), 0);
    EXPECT_EQ(tipText(f), "");
    EXPECT_TRUE(f.game->getIsPaused());
}

TEST(GameScenePurchase, APropButtonWithThePanelOpenReplacesItByItsOwn) {
    RoundFixture f(GameMode::kClassic);
    tapProp(f, kBuyDotsSpot);
    f.harness.advance(0.5f);
    tapProp(f, kRefreshSpot);
    f.harness.advance(0.5f);
    EXPECT_TRUE(opensFor(f, PropKind::kRefresh));
    // The old panel has to leave the scene: a second one left underneath would still satisfy the
    // check on the offer's text.
    EXPECT_EQ(f.harness.findAll<BuyDotLayer>().size(), 1u);
    // The starter count of 2 is untouched. With a panel open, even a prop in stock gets its own
    // panel instead of being used.
    EXPECT_EQ(storedCount(kRefreshSpot.column), 2) << "the prop is not used";
    EXPECT_TRUE(f.game->getIsPaused());
}

TEST(GameScenePurchase, PauseReplacesThePanelAndKeepsTheRoundPaused) {
    RoundFixture f(GameMode::kClassic);
    tapProp(f, kBuyDotsSpot);
    f.harness.advance(0.5f);
    f.pause();
    EXPECT_EQ(purchasePanel(f), nullptr);
    EXPECT_TRUE(f.game->getIsPaused());
    // The screen is 640 wide, so 320 is its middle: the pause panel has slid fully in where the
    // purchase panel was.
    EXPECT_FLOAT_EQ(f.pauseButton(GameScene::kResumeButtonTag)->getPositionX(), 320);
}

TEST(GameScenePurchase, ACostReportFromTheBoardNeverUnpausesTheRound) {
    const struct {
        const char* behind;
        bool pausePanel;
    } cases[] = {{"the purchase panel", false}, {"the pause panel", true}};
    for (const auto& c : cases) {
        RoundFixture f(GameMode::kClassic);
        if (c.pausePanel)
            f.pause();
        else
            tapProp(f, kBuyDotsSpot);
        f.harness.advance(0.5f);
        // Read once the panel is up, so time passed while it opened is not mistaken for a running
        // clock.
        const int remaining = f.game->getRemaining();
        // The board's own reshuffle reports the spent prop.
        f.game->getGameArea()->refreshDots();
        // Gives a clock wrongly set going by the report time to tick, in case the pause flag alone
        // does not show it.
        f.harness.advance(3.0f);
        EXPECT_TRUE(f.game->getIsPaused()) << c.behind;
        EXPECT_EQ(f.game->getRemaining(), remaining) << c.behind;
    }
}

TEST(GameScenePurchase, APurchaseButtonOverThePausePanelHoldsTheRoundUntilDone) {
    const struct {
        const char* when;
        // The pause panel button tapped before, or 0: the panel up.
        int chosen;
    } states[] = {{"the pause panel up", 0},
                  {"the panel sliding out to resume", GameScene::kResumeButtonTag},
                  {"the panel sliding out to restart", GameScene::kRestartButtonTag},
                  {"the panel sliding out to the menu", GameScene::kExitToMenuButtonTag}};
    const PropSpot buttons[] = {kBuyDotsSpot, kEliminateOneDotSpot};
    // Four states and two buttons make eight rounds, each started afresh. One button always leads
    // to a panel; the other would normally arm a tool, but over the pause panel it has to open its
    // panel too.
    for (const auto& s : states) {
        for (const PropSpot& button : buttons) {
            RoundFixture f(GameMode::kClassic);
            // This reference keeps the scene alive even if the slide to the menu wrongly went
            // through and replaced it.
            const engine::RefPtr<GameScene> game = f.game;
            const engine::Node* stage = f.harness.runningScene();
            // Scores something first, so that a restart, which begins again at 0, would show in
            // the score.
            f.chain({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
            f.pause();
            // A restart makes a new board, so the same pointer at the end means that none took
            // place.
            const GameAreaLayer* board = f.game->getGameArea();
            const int remaining = f.game->getRemaining();
            const int score = f.game->getScore();
            if (s.chosen)
                f.tap(f.pauseButton(s.chosen));
            // One frame starts the slide without finishing it, so the purchase button is tapped
            // while the chosen action is still pending.
            f.harness.frame();
            tapProp(f, button);
            // Far longer than the slide needs. A pending resume, restart or exit that the panel
            // failed to cancel would have happened by the end of it.
            f.harness.advance(3.0f);
            const std::string what = std::string(button.name) + ", " + s.when;
            // An assert, because the checks that follow make sense only while the play screen is
            // the running scene.
            ASSERT_EQ(f.harness.runningScene(), stage) << what << ": still on the play screen";
            EXPECT_NE(purchasePanel(f), nullptr) << what;
            EXPECT_TRUE(f.game->getIsPaused()) << what;
            EXPECT_EQ(f.game->getRemaining(), remaining) << what << ": no clock ticks";
            EXPECT_EQ(f.game->getGameArea(), board) << what << ": no restart";
            EXPECT_EQ(f.game->getScore(), score) << what;
            EXPECT_FALSE(f.game->getGameArea()->isVisible()) << what;
            for (int tag : {GameScene::kResumeButtonTag, GameScene::kRestartButtonTag,
                            GameScene::kExitToMenuButtonTag}) {
                const float x = f.pauseButton(tag)->getPositionX();
                // The buttons may leave by either side, so beyond 0 or beyond 640 both count as
                // off the screen.
                EXPECT_TRUE(x < 0 || x > 640) << what << ": pause button " << tag << " off";
            }
            tapDone(f);
            f.harness.advance(0.5f);
            // Done resumes this same round in all four states; an earlier choice of restart or
            // menu is forgotten, not put off.
            EXPECT_FALSE(f.game->getIsPaused()) << what;
            EXPECT_TRUE(f.game->getGameArea()->isVisible()) << what;
        }
    }
}

TEST(GameScenePurchase, APropWithoutItsLabelHereIsCreditedOnItsStoredCount) {
    const struct {
        int mode;
        int kind;
        const char* column;
        int stored;
        int bought;
    } cases[] = {
        {GameMode::kArcade, PropKind::kStopTime, "stop_time_prop_count", 3, 5},
        {GameMode::kClassic, PropKind::kMoveAdd, "move_count_adds_prop_count", 3, 5},
        {GameMode::kClassic, PropKind::kRefreshToTwoColors, "refresh_to_two_color_prop_count", 1,
         1},
    };
    // The panel is opened by kind, since these modes have no button for these props. The credit
    // has to start from the stored count: 3 + 5 = 8 for stop-time and move-add, 1 + 1 = 2 for the
    // two-colour reshuffle.
    for (const auto& c : cases) {
        RoundFixture f(c.mode);
        reopen(f, c.mode, "update dot_info set dot_count=20000");
        f.game->showBuyDotLayer(c.kind);
        f.harness.frame();
        tapBuy(f);
        EXPECT_EQ(storedCount(c.column), c.stored + c.bought) << c.column;
        // The second pack has to add to the first: 13 for the packs of five, 3 for the single one.
        // Crediting again from the count read at the start would leave 8 and 2.
        tapBuy(f);
        EXPECT_EQ(storedCount(c.column), c.stored + 2 * c.bought) << c.column;
    }
}

TEST(GameScenePurchase, TheUnofferedTwoColourReshuffleSpendsFromItsStoredCount) {
    RoundFixture f(GameMode::kClassic);
    // Called on the board itself. The starter database holds one of these, so 0 means that exactly
    // one was spent although the prop has no label on this screen.
    f.game->getGameArea()->refreshDotsToTwoSameColor();
    EXPECT_EQ(storedCount("refresh_to_two_color_prop_count"), 0);
}

TEST(GameScenePurchase, TheHiddenBoardTakesNoPlayWhileThePanelIsOpen) {
    RoundFixture f(GameMode::kArcade);
    reopen(f, GameMode::kArcade, "update dot_info set refresh_prop_count=0");
    // A chain under way when a second finger opens the panel is dropped.
    f.harness.touchDown(0, board_testing::BoardFixture::centre(0, 0));
    f.harness.frame();
    f.harness.touchMove(0, board_testing::BoardFixture::centre(0, 1));
    f.harness.frame();
    // The first finger is still down on its chain of two dots when this button opens the panel.
    f.tap(propButton(f, kRefreshSpot.buttonX));
    // Lifting the finger would normally remove the pair and bring the arcade counter from 30 to
    // 29.
    f.harness.touchUp(0, board_testing::BoardFixture::centre(0, 1));
    f.harness.advance(1.0f);
    ASSERT_NE(purchasePanel(f), nullptr);
    EXPECT_EQ(f.timeText(), "30") << "no chain removed";
    EXPECT_EQ(f.scoreText(), "0");

    // A new touch on the hidden board is not claimed.
    f.harness.touchDown(0, board_testing::BoardFixture::centre(2, 2));
    f.harness.frame();
    // Looks at the board while the finger is still down. The unchanged counter below would not by
    // itself tell an ignored touch from a chain dropped later.
    EXPECT_EQ(f.game->getGameArea()->getCurrentDot(), nullptr);
    f.harness.touchMove(0, board_testing::BoardFixture::centre(2, 3));
    f.harness.touchUp(0, board_testing::BoardFixture::centre(2, 3));
    f.harness.advance(1.0f);
    EXPECT_EQ(f.timeText(), "30");

    // A tool tap under way is dropped: nothing removed, nothing spent.
    tapDone(f);
    f.harness.advance(0.5f);
    tapProp(f, kEliminateOneDotSpot);
    f.harness.frame();
    // Without an armed tool the checks below would pass for the wrong reason.
    ASSERT_EQ(f.game->getGameArea()->getStatus(), BoardStatus::kSingleDotToolArmed);
    f.harness.touchDown(0, board_testing::BoardFixture::centre(2, 2));
    f.harness.frame();
    f.tap(propButton(f, kRefreshSpot.buttonX));
    f.harness.touchUp(0, board_testing::BoardFixture::centre(2, 2));
    f.harness.advance(1.0f);
    // The starter count is 3; a tap carried through would have left 2.
    EXPECT_EQ(storedCount(kEliminateOneDotSpot.column), 3);
    EXPECT_EQ(f.scoreText(), "0");
}

// A ring is a child node of its dot, so a dot with any child counts as ringed. An empty place on
// the board counts as none.
int dotsWithRings(const RoundFixture& f) {
    int ringed = 0;
    for (const engine::RefPtr<GameDotSprite>& dot : f.game->getGameArea()->getDots())
        ringed += dot && dot->getChildrenCount() > 0 ? 1 : 0;
    return ringed;
}

// A tool armed when a purchase panel opens is put away with its tip: after done the board is in
// plain play, without rings, and a tap spends nothing.
TEST(GameScenePurchase, APanelOpenedWhileAToolIsArmedPutsTheToolAway) {
    const struct {
        const char* name;
        PropSpot armedBy;
        PropSpot opener;
    } cases[] = {
        {"the other eliminate button, none left", kEliminateOneColorSpot, kEliminateOneDotSpot},
        {"the buy-dots button", kEliminateOneDotSpot, kBuyDotsSpot},
    };
    for (const auto& c : cases) {
        RoundFixture f(GameMode::kClassic);
        // The buy-dots spot has dot_count as its column, which the statement already sets to
        // 10000. Adding "=0" for it would name that column twice, so the last part is written only
        // for a prop's column.
        const std::string opener = c.opener.column;
        reopen(f, GameMode::kClassic,
               std::string("update dot_info set dot_count=10000, ") + c.armedBy.column + "=3" +
                   (opener == "dot_count" ? "" : ", " + opener + "=0"));
        tapProp(f, c.armedBy);
        f.harness.frame();
        ASSERT_NE(f.game->getGameArea()->getStatus(), BoardStatus::kNormalPlay) << c.name;
        // Arming rings 36 dots. Seeing them here gives the 0 after done its meaning.
        ASSERT_EQ(dotsWithRings(f), 36) << c.name;

        tapProp(f, c.opener);
        f.harness.advance(0.5f);
        ASSERT_NE(purchasePanel(f), nullptr) << c.name;
        tapDone(f);
        f.harness.advance(0.5f);
        ASSERT_EQ(purchasePanel(f), nullptr) << c.name;
        EXPECT_EQ(f.game->getGameArea()->getStatus(), BoardStatus::kNormalPlay) << c.name;
        EXPECT_EQ(dotsWithRings(f), 0) << c.name;
        EXPECT_EQ(tipText(f), "") << c.name;

        // A complete tap on a dot. A tool still armed would take the stored 3 down to 2 and remove
        // the dot.
        f.harness.touchDown(0, board_testing::BoardFixture::centre(2, 2));
        f.harness.frame();
        f.harness.touchUp(0, board_testing::BoardFixture::centre(2, 2));
        f.harness.advance(1.0f);
        EXPECT_EQ(storedCount(c.armedBy.column), 3) << c.name << ": nothing spent";
        EXPECT_EQ(f.scoreText(), "0") << c.name;
    }
}

TEST(GameScenePurchase, AnEndedRoundTakesNoPropsAndOpensNoPanel) {
    const struct {
        int mode;
        PropSpot timeProp;
    } modes[] = {{GameMode::kClassic, kStopTimeSpot}, {GameMode::kArcade, kMoveAddSpot}};
    for (const auto& m : modes) {
        RoundFixture f(m.mode, kOneColor);
        // Keeps the same two cells matching, so the arcade round can be played out with thirty
        // identical chains.
        f.scriptedColors.nextColors.assign(1000, 0);
        // Classic ends by time and 61 seconds outlasts its clock; arcade ends by moves and thirty
        // chains use up its 30.
        if (m.mode == GameMode::kClassic)
            f.harness.advance(61.0f);
        else
            for (int move = 0; move < 30; ++move)
                f.chain({{0, 0}, {0, 1}});
        ASSERT_TRUE(f.game->getIsPaused());
        for (const PropSpot& spot : {kEliminateOneColorSpot, kEliminateOneDotSpot, m.timeProp,
                                     kRefreshSpot, kBuyDotsSpot}) {
            // For the buy-dots spot this is the balance of dots, for the others the count of the
            // prop.
            const int stored = storedCount(spot.column);
            tapProp(f, spot);
            f.harness.advance(0.5f);
            EXPECT_EQ(purchasePanel(f), nullptr) << spot.name;
            // A time prop accepted now would lift the display from 0 to 5 and bring the finished
            // round back.
            EXPECT_EQ(f.timeText(), "0") << spot.name;
            EXPECT_EQ(storedCount(spot.column), stored) << spot.name;
            EXPECT_TRUE(f.game->getIsPaused()) << spot.name;
            // The board keeps a pause flag of its own beside the round's. Both have to stay set,
            // or the board could take touches after the end.
            EXPECT_TRUE(f.game->getGameArea()->getIsPauseTheGame()) << spot.name;
        }
    }
}

} // namespace
