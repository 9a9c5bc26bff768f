// The props in the round: their buttons and counts in each mode, each prop's use, its limits, and
// the counts written back to dot_info.
#include "Classes/board/BoardStatus.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/round/GameScene.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "tests/game/round/PropProbes.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

// The tests compare the returned pointer with a button's texture, so a button passes only when it
// shows the very texture cached under that name.
const engine::Texture* cached(const char* name) {
    return engine::TextureCache::instance().textureForKey(name);
}

// A snapshot of the dots as raw pointers, in the board's order. Two snapshots differ when a dot
// was replaced or changed its place. The pointers may outlive their dots, so the tests here
// compare them and never follow them.
std::vector<const GameDotSprite*> dotsOf(const RoundFixture& f) {
    std::vector<const GameDotSprite*> dots;
    for (const auto& dot : f.game->getGameArea()->getDots())
        dots.push_back(dot.get());
    return dots;
}

TEST(GameSceneProps, EachModeShowsItsPropButtonsWithTheStoredCounts) {
    const struct {
        int mode;
        PropSpot timeProp;
        const char* timePicture;
    } modes[] = {{GameMode::kClassic, kStopTimeSpot, "ic_stop_time.png"},
                 {GameMode::kArcade, kMoveAddSpot, "ic_move_add.png"}};
    // Three of the four props are the same in both modes; only the time prop and its picture
    // change, stop-time in classic and move-add in arcade.
    for (const auto& m : modes) {
        RoundFixture f(m.mode);
        const struct {
            PropSpot spot;
            const char* picture;
        } props[] = {{kEliminateOneColorSpot, "ic_eliminate_one_color_dot.png"},
                     {kEliminateOneDotSpot, "ic_eliminate_one_dot.png"},
                     {m.timeProp, m.timePicture},
                     {kRefreshSpot, "ic_refresh.png"}};
        for (const auto& p : props) {
            const KdTiledButton* button = propButton(f, p.spot.buttonX);
            ASSERT_NE(button, nullptr) << p.spot.name;
            EXPECT_EQ(button->getTexture(), cached(p.picture)) << p.spot.name;
            EXPECT_EQ(button->getZOrder(), 9) << p.spot.name;
            // Compared with what dot_info holds at that moment, so this ties the label to the
            // file; the literal numbers further down tie it to the starter counts.
            EXPECT_EQ(propLabelText(f, p.spot), std::to_string(storedCount(p.spot.column)))
                << p.spot.name;
            EXPECT_EQ(propLabel(f, p.spot.labelX)->getZOrder(), 9) << p.spot.name;
        }
        // This button sells rather than spends, so its label is a fixed word and not a count.
        ASSERT_NE(propButton(f, kBuyDotsSpot.buttonX), nullptr);
        EXPECT_EQ(propButton(f, kBuyDotsSpot.buttonX)->getTexture(), cached("ic_buy_dots.png"));
        EXPECT_EQ(propLabelText(f, kBuyDotsSpot), "buy");
        // The starter database: 3 stop-time, 3 move-add, 3 single-dot, 2 colour, 2 refresh.
        EXPECT_EQ(propLabelText(f, m.timeProp), "3");
        EXPECT_EQ(propLabelText(f, kEliminateOneColorSpot), "2");
    }
}

TEST(GameSceneProps, EitherEliminateButtonDisarmsAnArmedToolWithoutSpending) {
    const struct {
        PropSpot spot;
        int armed;
        const char* tip;
        // The button pressed next, which disarms it.
        PropSpot second;
    } cases[] = {{kEliminateOneDotSpot, BoardStatus::kSingleDotToolArmed,
                  "Select a dot to shrink off the board.", kEliminateOneDotSpot},
                 {kEliminateOneColorSpot, BoardStatus::kColorToolArmed, "Select a color to remove.",
                  kEliminateOneColorSpot},
                 {kEliminateOneDotSpot, BoardStatus::kSingleDotToolArmed,
                  "Select a dot to shrink off the board.", kEliminateOneColorSpot},
                 {kEliminateOneColorSpot, BoardStatus::kColorToolArmed, "Select a color to remove.",
                  kEliminateOneDotSpot}};
    // The first two cases press the same button twice, the last two press the other eliminate
    // button. Crossing over does not switch tools: the second press only disarms, and the board
    // ends in normal play.
    for (const auto& c : cases) {
        RoundFixture f(GameMode::kClassic);
        const int before = storedCount(c.spot.column);
        tapProp(f, c.spot);
        // Three seconds is long enough for a time prop's tip to vanish, so a tip still showing
        // here is one that waits for the player.
        f.harness.advance(3.0f);
        EXPECT_EQ(f.game->getGameArea()->getStatus(), c.armed) << c.spot.name;
        EXPECT_EQ(tipText(f), c.tip) << c.spot.name << ": a selection tip stays";
        EXPECT_EQ(f.effectCount("ic_button"), 1);
        tapProp(f, c.second);
        f.harness.advance(0.5f);
        EXPECT_EQ(f.game->getGameArea()->getStatus(), BoardStatus::kNormalPlay) << c.spot.name;
        EXPECT_EQ(tipText(f), "") << c.spot.name << ", then " << c.second.name;
        // Arming alone must not touch the file. The label is checked as well, since it could
        // change without the stored count.
        EXPECT_EQ(storedCount(c.spot.column), before) << c.spot.name;
        EXPECT_EQ(propLabelText(f, c.spot), std::to_string(before)) << c.spot.name;
    }
}

TEST(GameSceneProps, AnArmedToolSpendsOnePropWhenADotIsTapped) {
    for (const PropSpot& spot : {kEliminateOneDotSpot, kEliminateOneColorSpot}) {
        // Arcade is used because its counter goes down by one per chain: a removal wrongly taken
        // for a move would show 29 instead of 30.
        RoundFixture f(GameMode::kArcade);
        const int before = storedCount(spot.column);
        tapProp(f, spot);
        f.harness.advance(0.6f);
        // Taken after arming and before the dot is tapped, so that a difference later comes from
        // the removal alone.
        const std::vector<const GameDotSprite*> beforeDots = dotsOf(f);
        f.harness.tap(board_testing::BoardFixture::centre(5, 0));
        f.harness.advance(1.0f);
        EXPECT_NE(dotsOf(f), beforeDots) << spot.name << ": dots removed and refilled";
        // The prop is spent by the tap on the dot, not by arming. From the starter counts,
        // single-dot goes from 3 to 2 and colour from 2 to 1.
        EXPECT_EQ(storedCount(spot.column), before - 1) << spot.name;
        EXPECT_EQ(propLabelText(f, spot), std::to_string(before - 1)) << spot.name;
        EXPECT_EQ(f.game->getGameArea()->getStatus(), BoardStatus::kNormalPlay) << spot.name;
        EXPECT_EQ(tipText(f), "") << spot.name << ": the tip went up with the removal";
        EXPECT_EQ(f.timeText(), "30") << spot.name << ": a prop's removal is not a move";
        EXPECT_FALSE(f.game->getIsPaused()) << spot.name;
    }
}

TEST(GameSceneProps, TheTimePropWorksOncePerRoundAndAgainAfterARestart) {
    const struct {
        int mode;
        PropSpot spot;
        const char* tip;
    } cases[] = {{GameMode::kClassic, kStopTimeSpot, "Time added for 5 seconds!"},
                 {GameMode::kArcade, kMoveAddSpot, "Add 5 move times!"}};
    for (const auto& c : cases) {
        RoundFixture f(c.mode);
        // Read from the round instead of written as a number, so the same checks serve seconds in
        // classic and moves in arcade. In arcade it is 30, which the prop raises to 35.
        const int start = f.game->getRemaining();
        tapProp(f, c.spot);
        // One frame is enough for the prop to act, and short enough that the classic clock has not
        // yet ticked below start + 5.
        f.harness.frame();
        EXPECT_EQ(f.game->getRemaining(), start + 5) << c.spot.name;
        EXPECT_EQ(f.timeText(), std::to_string(start + 5)) << c.spot.name;
        EXPECT_EQ(tipText(f), c.tip) << c.spot.name;
        EXPECT_EQ(storedCount(c.spot.column), 2) << c.spot.name;
        EXPECT_EQ(propLabelText(f, c.spot), "2") << c.spot.name;
        f.harness.advance(3.0f);
        EXPECT_EQ(tipText(f), "") << c.spot.name << ": gone by itself";

        // Read again because the classic clock has run for three seconds since the first use. The
        // refused second use is measured against this value, not against start + 5.
        const int now = f.game->getRemaining();
        tapProp(f, c.spot);
        f.harness.frame();
        EXPECT_EQ(tipText(f), "Can only used once per round!") << c.spot.name;
        EXPECT_EQ(f.game->getRemaining(), now) << c.spot.name;
        EXPECT_EQ(storedCount(c.spot.column), 2) << c.spot.name;

        // The limit belongs to the round and the count to the player. A restart lifts the limit
        // but gives nothing back, so the next use takes the stored count from 2 to 1. The
        // remaining value is start + 5 and not start + 10, as the first bonus is not carried over.
        f.pause();
        f.choose(GameScene::kRestartButtonTag);
        tapProp(f, c.spot);
        f.harness.frame();
        EXPECT_EQ(f.game->getRemaining(), start + 5) << c.spot.name << ": usable again";
        EXPECT_EQ(storedCount(c.spot.column), 1) << c.spot.name;
    }
}

TEST(GameSceneProps, OnceUsedTheTimePropSaysSoEvenWithNoneLeft) {
    RoundFixture f(GameMode::kClassic);
    // With a single prop the first use leaves 0, so the second tap meets both reasons to refuse.
    // The once-per-round limit has to win: its tip shows and no purchase panel opens.
    reopen(f, GameMode::kClassic, "update dot_info set stop_time_prop_count=1");
    tapProp(f, kStopTimeSpot);
    f.harness.frame();
    EXPECT_EQ(propLabelText(f, kStopTimeSpot), "0");
    tapProp(f, kStopTimeSpot);
    f.harness.frame();
    EXPECT_EQ(tipText(f), "Can only used once per round!");
    EXPECT_EQ(purchasePanel(f), nullptr);
}

TEST(GameSceneProps, RefreshReshufflesThreeTimesPerRoundAndAgainAfterARestart) {
    RoundFixture f(GameMode::kClassic);
    // Five is enough for the whole test, so no tap here can open the purchase panel instead: three
    // uses leave 2, the refused fourth keeps 2, and the use after the restart leaves 1.
    reopen(f, GameMode::kClassic, "update dot_info set refresh_prop_count=5");
    for (int use = 1; use <= 3; ++use) {
        const std::vector<const GameDotSprite*> before = dotsOf(f);
        tapProp(f, kRefreshSpot);
        f.harness.frame();
        EXPECT_NE(dotsOf(f), before) << "refresh " << use;
        EXPECT_EQ(tipText(f), "Completely reshuffles the board!") << "refresh " << use;
        EXPECT_EQ(storedCount(kRefreshSpot.column), 5 - use) << "refresh " << use;
        EXPECT_EQ(propLabelText(f, kRefreshSpot), std::to_string(5 - use));
        f.harness.advance(1.5f);
    }
    // A fourth, with the single-dot tool armed: no reshuffle, the tool disarmed.
    tapProp(f, kEliminateOneDotSpot);
    f.harness.frame();
    // Taken after the tool is armed, so the comparison covers the refused refresh alone.
    const std::vector<const GameDotSprite*> before = dotsOf(f);
    tapProp(f, kRefreshSpot);
    f.harness.frame();
    EXPECT_EQ(dotsOf(f), before);
    EXPECT_EQ(tipText(f), "Can only used 3 times per round!");
    EXPECT_EQ(f.game->getGameArea()->getStatus(), BoardStatus::kNormalPlay);
    EXPECT_EQ(storedCount(kRefreshSpot.column), 2);

    f.pause();
    f.choose(GameScene::kRestartButtonTag);
    // A restart brings a new board, so the earlier snapshot would differ even without a reshuffle.
    // The new dots are recorded before the button is tapped.
    const std::vector<const GameDotSprite*> fresh = dotsOf(f);
    tapProp(f, kRefreshSpot);
    f.harness.frame();
    EXPECT_NE(dotsOf(f), fresh);
    EXPECT_EQ(storedCount(kRefreshSpot.column), 1);
}

TEST(GameSceneProps, AnArcadeRoundWithMoveAddLastsThirtyFiveChainsNotCountingProps) {
    RoundFixture f(GameMode::kArcade, kOneColor);
    // Refills are drawn from this queue. Filling it with one colour keeps the two cells chained
    // below matching after each removal, through all 35 chains.
    f.scriptedColors.nextColors.assign(1000, 0);
    tapProp(f, kMoveAddSpot);
    f.harness.frame();
    EXPECT_EQ(f.timeText(), "35");
    tapProp(f, kRefreshSpot);
    f.harness.advance(1.5f);
    tapProp(f, kEliminateOneDotSpot);
    f.harness.advance(0.6f);
    // The tap lands on a cell away from the two chained later, and removes one dot with the armed
    // tool.
    f.harness.tap(board_testing::BoardFixture::centre(2, 2));
    f.harness.advance(1.0f);
    EXPECT_EQ(f.timeText(), "35") << "a reshuffle and a removed dot are not moves";
    // The last chain is left out of the loop, so the round can be seen still running at 1 (35 -
    // 34) before the next chain takes it to 0 and ends it.
    for (int move = 1; move <= 34; ++move)
        f.chain({{0, 0}, {0, 1}});
    EXPECT_EQ(f.timeText(), "1");
    EXPECT_FALSE(f.game->getIsPaused());
    f.chain({{0, 0}, {0, 1}});
    EXPECT_EQ(f.timeText(), "0");
    EXPECT_TRUE(f.game->getIsPaused()) << "the 35th chain ends the round";
}

TEST(GameSceneProps, TheTwoColourReshuffleStandsReadyInTheRefreshPropsPlace) {
    RoundFixture f(GameMode::kClassic);
    reopen(f, GameMode::kClassic, "update dot_info set refresh_to_two_color_prop_count=4");
    // The test makes the button and its label itself. Finding exactly one such button afterwards
    // shows that the round had not already put one there.
    f.game->createRefreshToTwoColorButton();
    f.game->createRefreshToTwoColorDotPropCountLabel();
    const engine::Texture* picture = cached("ic_refresh_to_two.png");
    int buttons = 0;
    // The comparison adds 1 for a button with the right picture at exactly 196, 45, and 0 for the
    // rest.
    for (const KdTiledButton* button : f.harness.findAll<KdTiledButton>(f.game))
        buttons += button->getTexture() == picture && button->getPosition().x == 196 &&
                   button->getPosition().y == 45;
    EXPECT_EQ(buttons, 1);
    for (int use = 1; use <= 3; ++use) {
        f.game->refreshToTwoColorButtonCallback();
        f.harness.frame();
        EXPECT_EQ(tipText(f), "Reshuffles the board to two colors!") << "use " << use;
        EXPECT_EQ(storedCount("refresh_to_two_color_prop_count"), 4 - use) << "use " << use;
        // Colour types count from 0, so below 2 leaves just 0 and 1. The whole board is checked,
        // as a single dot of a third colour would break the prop's promise.
        for (const auto& dot : f.game->getGameArea()->getDots())
            EXPECT_LT(dot->getDotColorType(), 2) << "use " << use;
        f.harness.advance(1.5f);
    }
    // Four were stored and three are spent, so one is left here. The refusal therefore comes from
    // the limit of three and not from an empty count, and that last one stays in the file.
    f.game->refreshToTwoColorButtonCallback();
    f.harness.frame();
    EXPECT_EQ(tipText(f), "Can only used 3 times per round!");
    EXPECT_EQ(storedCount("refresh_to_two_color_prop_count"), 1);
}

} // namespace
