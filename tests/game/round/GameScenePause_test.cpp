// The pause panel: its slide in and out, resume, restart in both modes, the way to the menu, and
// the hidden board and the sliding buttons taking no play.
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Scene.h"
#include "tests/game/round/RoundFixture.h"

#include <gtest/gtest.h>

using namespace round_testing;

namespace {

struct Spot {
    float x;
    float y;
};

// Where the three buttons stand, in the order resume, restart, exit.
std::vector<Spot> spots(const RoundFixture& f) {
    std::vector<Spot> at;
    for (int tag : {GameScene::kResumeButtonTag, GameScene::kRestartButtonTag,
                    GameScene::kExitToMenuButtonTag}) {
        // A button that can't be found yields {-1, -1} instead of a null dereference, so the
        // comparison fails with its index in the message.
        const KdTiledButton* button = f.pauseButton(tag);
        at.push_back(button ? Spot{button->getPosition().x, button->getPosition().y}
                            : Spot{-1, -1});
    }
    return at;
}

// The button must exist, since nothing here checks for null.
float widthOf(const RoundFixture& f, int tag) {
    return f.pauseButton(tag)->getContentSize().width;
}

void expectSpots(const RoundFixture& f, const std::vector<Spot>& expected, const char* when) {
    const std::vector<Spot> at = spots(f);
    // A failed ASSERT leaves only this helper, not the calling test; it also keeps the loop below
    // from reading past the end of a shorter expected list.
    ASSERT_EQ(at.size(), expected.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_FLOAT_EQ(at[i].x, expected[i].x) << when << ", button " << i;
        EXPECT_FLOAT_EQ(at[i].y, expected[i].y) << when << ", button " << i;
    }
}

TEST(GameScenePause, ThePanelSlidesInOverTheHiddenBoardAndOutAgainOnResume) {
    RoundFixture f(GameMode::kClassic);
    const float w7 = widthOf(f, GameScene::kResumeButtonTag);
    const float w8 = widthOf(f, GameScene::kRestartButtonTag);
    const float w9 = widthOf(f, GameScene::kExitToMenuButtonTag);
    // Resume and exit wait left of the screen and restart right of it, each moved out by a button
    // width. The outer two start 20 nearer the middle than they will later stand: 596 against 616,
    // and 363 against 343. The exit button's first x uses the resume button's width, while after a
    // slide-out it uses its own.
    expectSpots(f, {{-w7, 596}, {w8 + 640, 480}, {-w7, 363}}, "as made");

    f.pause();
    expectSpots(f, {{320, 616}, {320, 480}, {320, 343}}, "shown");
    EXPECT_TRUE(f.game->getIsPaused());
    EXPECT_FALSE(f.game->getGameArea()->isVisible());
    EXPECT_EQ(f.effectCount("ic_button"), 1);

    // A bare tap, with no time advanced after it, so the state between the tap and the end of the
    // slide can be seen: the click has sounded but the round is still paused.
    f.tap(f.pauseButton(GameScene::kResumeButtonTag));
    EXPECT_TRUE(f.game->getIsPaused()) << "the action waits for the slide-out";
    EXPECT_EQ(f.effectCount("ic_button"), 2);
    f.harness.advance(0.6f);
    // Sliding out changes only x. The heights stay at 616 and 343 and do not return to the 596 and
    // 363 of the freshly made panel.
    expectSpots(f, {{-w7, 616}, {w8 + 640, 480}, {-w9, 343}}, "hidden");
    EXPECT_FALSE(f.game->getIsPaused());
    EXPECT_TRUE(f.game->getGameArea()->isVisible());

    f.tap(f.scoreButton());
    f.harness.advance(0.6f);
    expectSpots(f, {{320, 616}, {320, 480}, {320, 343}}, "shown by the score button");
}

TEST(GameScenePause, RestartBeginsANewRoundOfTheSameModeOnANewBoard) {
    const struct {
        int mode;
        const char* remaining;
        int adsAfterRestart;
    } cases[] = {
        {GameMode::kClassic, "60", 1},
        {GameMode::kArcade, "30", 0},
    };
    for (const auto& c : cases) {
        RoundFixture f(c.mode, kOneColor);
        // Refills draw from this list, so feeding it colour 0 keeps the board to one colour and
        // the later chains valid.
        f.scriptedColors.nextColors.assign(200, 0);
        SCOPED_TRACE(c.remaining);
        // Both counters must leave their opening value before the restart, or the reset checks
        // would pass without a reset. The chain costs arcade a move, the two seconds lower the
        // classic clock, and the two ASSERTs confirm it.
        f.chain({{0, 0}, {0, 1}, {0, 2}});
        f.harness.advance(2.0f);
        ASSERT_NE(f.timeText(), c.remaining);
        ASSERT_NE(f.scoreText(), "0");
        // Holding a reference keeps the old board alive once the scene drops it, so its parent can
        // still be asked for and the new board cannot reuse its address and compare equal.
        const engine::RefPtr<GameAreaLayer> oldBoard = f.game->getGameArea();
        // Opening the screen has already made such calls, so only the increase across the restart
        // is compared: one in classic, none in arcade.
        const int ads = f.harness.hostMethods().count("showGameSceneAds");

        f.pause();
        f.choose(GameScene::kRestartButtonTag);
        EXPECT_EQ(f.timeText(), c.remaining);
        EXPECT_EQ(f.scoreText(), "0");
        EXPECT_FALSE(f.game->getIsPaused());
        EXPECT_EQ(f.harness.hostMethods().count("showGameSceneAds"), ads + c.adsAfterRestart);
        GameAreaLayer* board = f.game->getGameArea();
        EXPECT_NE(board, oldBoard.get());
        EXPECT_EQ(oldBoard->getParent(), nullptr);
        EXPECT_EQ(f.harness.findAll<GameAreaLayer>().size(), 1u);
        EXPECT_TRUE(board->isVisible());
        // Six rows of six dots, so the new board is full and holds no leftovers.
        EXPECT_EQ(f.harness.findAll<GameDotSprite>(board).size(), 36u);

        // The new round plays, and its first second comes a whole second after the restart.
        f.drag({{0, 0}, {0, 1}});
        EXPECT_NE(f.scoreText(), "0");
        // In classic, 0.8 s after the drag the clock still reads 60, and at 1.1 s it reads 59; a
        // fraction of a second carried over from the old round would bring the first tick early.
        // In arcade the drag itself takes the counter from 30 to 29, and time then changes
        // nothing.
        f.harness.advance(0.8f);
        EXPECT_EQ(f.timeText(), c.mode == GameMode::kClassic ? "60" : "29");
        f.harness.advance(0.3f);
        EXPECT_EQ(f.timeText(), c.mode == GameMode::kClassic ? "59" : "29");
    }
}

TEST(GameScenePause, AfterARestartTheDatabaseStaysOpenForTheRoundsWrites) {
    RoundFixture f(GameMode::kClassic, kOneColor);
    f.pause();
    f.choose(GameScene::kRestartButtonTag);
    EXPECT_NE(DBUtil::pDB, nullptr);
    f.chain({{0, 0}, {0, 1}, {0, 2}});
    const int score = f.game->getScore();
    // The chain has already used some of the round, so 60 more seconds are sure to run the clock
    // out.
    f.harness.advance(60.0f);
    EXPECT_TRUE(f.game->getIsPaused());
    // The fixture's balance starts at 1000, and the round's score is added to it when the round
    // ends.
    EXPECT_EQ(f.dotCountOnDisk(), 1000 + score) << "the end of the round could not write";
}

TEST(GameScenePause, ExitFadesToTheHomeMenuAndClosesTheDatabaseOnce) {
    RoundFixture f(GameMode::kArcade);
    // Both references outlive the scene change, so the game can still be asked whether it runs and
    // the old scene compared by address.
    const engine::RefPtr<GameScene> game = f.game;
    const engine::RefPtr<engine::Scene> playScene = f.harness.runningScene();
    // Another user of the shared connection, as the end panel is around its own work.
    DBUtil::openSqlite();

    f.pause();
    f.choose(GameScene::kExitToMenuButtonTag);
    auto* fade = dynamic_cast<engine::TransitionFade*>(f.harness.runningScene());
    ASSERT_NE(fade, nullptr) << "the screen fades";
    EXPECT_EQ(fade->getOutScene(), playScene.get());
    EXPECT_NE(f.harness.find<HomeLayer>(fade->getInScene()), nullptr);
    EXPECT_TRUE(game->isRunning()) << "the play screen stays on the stage while it fades";

    // The frame limit keeps a fade that never ends from hanging the test; the check after the loop
    // then reports it.
    for (int frame = 0; frame < 120 && game->isRunning(); ++frame)
        f.harness.frame();
    EXPECT_FALSE(game->isRunning()) << "the play screen left the stage";
    // Opens are counted: the screen's and the one made above give two. One close by the screen
    // leaves the connection up here, and the test's own close then brings it down. A second close
    // by the screen would fail this check, a missing one the last check.
    EXPECT_NE(DBUtil::pDB, nullptr) << "closed more than once: the other user lost it";
    DBUtil::closeDB();
    EXPECT_EQ(DBUtil::pDB, nullptr) << "the play screen did not close its open";
}

TEST(GameScenePause, TheHiddenBoardTakesNoPlayAndDropsTheDragUnderWay) {
    RoundFixture f(GameMode::kArcade, kOneColor);
    GameAreaLayer* board = f.game->getGameArea();
    f.harness.advance(0.4f);
    const std::vector<engine::Point> cells = {board_testing::BoardFixture::centre(0, 0),
                                              board_testing::BoardFixture::centre(0, 1),
                                              board_testing::BoardFixture::centre(0, 2)};
    f.harness.touchDown(0, cells[0]);
    f.harness.frame();
    f.harness.touchMove(0, cells[1]);
    f.harness.frame();
    ASSERT_EQ(board->getSelectedDots().size(), 2u);

    // The back key pauses while finger 0 is still down on the board, so the drag is interrupted
    // halfway with two dots selected.
    f.harness.pressBack();
    f.harness.frame();
    EXPECT_TRUE(board->getSelectedDots().empty()) << "the chain under way is dropped";
    // The rest of the gesture still arrives after the pause. It must neither pick up dots nor
    // complete a chain, which in arcade would show as 29 moves and a score above 0.
    f.harness.touchMove(0, cells[2]);
    f.harness.frame();
    f.harness.touchUp(0, cells[2]);
    f.harness.frame();
    EXPECT_EQ(f.scoreText(), "0");
    EXPECT_EQ(f.timeText(), "30");

    f.harness.advance(0.6f);
    // All effects played so far are counted, so any sound the board made for the next drag would
    // show, even if no chain were completed.
    const int notes = int(f.harness.playedEffects().size());
    f.harness.drag(
        {board_testing::BoardFixture::centre(3, 0), board_testing::BoardFixture::centre(3, 1)});
    EXPECT_TRUE(board->getSelectedDots().empty());
    EXPECT_EQ(int(f.harness.playedEffects().size()), notes) << "the hidden board took a chain";
    EXPECT_EQ(f.scoreText(), "0");
    EXPECT_EQ(f.timeText(), "30");

    f.choose(GameScene::kResumeButtonTag);
    f.chain({{0, 0}, {0, 1}});
    EXPECT_EQ(f.timeText(), "29") << "after resuming the board plays again";
}

// Each case taps a second button while the first one's slide-out is under way; only the first may
// take effect. Restart twice is included because a repeated restart leaves much the same state and
// shows mainly in the click and ad counts.
TEST(GameScenePause, ButtonsSlidingOutTakeNoSecondTap) {
    const struct {
        int first;
        int second;
    } cases[] = {
        {GameScene::kResumeButtonTag, GameScene::kExitToMenuButtonTag},
        {GameScene::kResumeButtonTag, GameScene::kRestartButtonTag},
        {GameScene::kRestartButtonTag, GameScene::kRestartButtonTag},
        {GameScene::kExitToMenuButtonTag, GameScene::kResumeButtonTag},
    };
    for (const auto& c : cases) {
        RoundFixture f(GameMode::kClassic, kOneColor);
        f.scriptedColors.nextColors.assign(200, 0);
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        f.chain({{0, 0}, {0, 1}});
        const std::string score = f.scoreText();
        const engine::RefPtr<GameAreaLayer> board = f.game->getGameArea();
        const engine::RefPtr<engine::Scene> playScene = f.harness.runningScene();
        f.pause();
        const int ads = f.harness.hostMethods().count("showGameSceneAds");
        const int clicks = f.effectCount("ic_button");

        f.tap(f.pauseButton(c.first));
        f.tap(f.pauseButton(c.second));
        f.harness.advance(0.6f);
        // One click more, not two: the second tap is not even acknowledged with a sound.
        EXPECT_EQ(f.effectCount("ic_button"), clicks + 1);
        if (c.first == GameScene::kExitToMenuButtonTag) {
            EXPECT_NE(f.harness.runningScene(), playScene.get());
            EXPECT_TRUE(f.game->getIsPaused()) << "the round was resumed on its way out";
            // The checks below are about a round still being played on this screen, which no
            // longer holds after the exit.
            continue;
        }
        EXPECT_EQ(f.harness.runningScene(), playScene.get()) << "the screen was left";
        // A single restart in classic asks for ads once, so a second one would make it two;
        // resuming asks for none.
        EXPECT_EQ(f.harness.hostMethods().count("showGameSceneAds"),
                  ads + (c.first == GameScene::kRestartButtonTag ? 1 : 0));
        // Resume keeps the same board and score, while restart replaces the board and returns the
        // score to 0.
        EXPECT_EQ(f.game->getGameArea() == board.get(), c.first == GameScene::kResumeButtonTag);
        EXPECT_EQ(f.scoreText(), c.first == GameScene::kResumeButtonTag ? score : "0");
        EXPECT_FALSE(f.game->getIsPaused());
    }
}

TEST(GameScenePause, PuttingThePanelAwayAtOnceStopsItsSlideAndKeepsTheRoundPaused) {
    RoundFixture f(GameMode::kClassic);
    f.tap(f.timeButton());
    // Stops partway through the slide-in, which needs more than this 0.1 s.
    f.harness.advance(0.1f);
    f.game->dimissPauseGameUIDirectly();
    // Long enough for a slide left running to carry the buttons back to x = 320, which the
    // positions below would reveal.
    f.harness.advance(0.6f);
    const float w7 = widthOf(f, GameScene::kResumeButtonTag);
    const float w8 = widthOf(f, GameScene::kRestartButtonTag);
    const float w9 = widthOf(f, GameScene::kExitToMenuButtonTag);
    expectSpots(f, {{-w7, 616}, {w8 + 640, 480}, {-w9, 343}}, "put away");
    // Unlike the resume button, putting the panel away directly neither restarts the round nor
    // shows the board.
    EXPECT_TRUE(f.game->getIsPaused());
    EXPECT_FALSE(f.game->getGameArea()->isVisible());
}

} // namespace
