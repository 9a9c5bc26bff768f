// The end panel: the score recorded in the mode's own table when it beats the tenth row, a new
// best submitted, the balance, the round's score and the best shown, and the first seven rows
// listed with the first one of the round's score in red. A table of fewer than ten rows (or none
// at all) counts each missing row as a score of 0.
#include "Classes/kit/KdTiledButton.h"
#include "Classes/round/GameOverLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/AudioConfigUtil.h"
#include "Classes/services/DBUtil.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/game/round/GameOverFixture.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace round_testing;

namespace {

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr int kChainDots = 4;

// Rows go down by 53 from 543, so row 2 stands at y = 543 - 106 = 437. The values are whole
// numbers that a float holds exactly, which panelLabel's exact comparison relies on.
engine::Point nameAt(std::size_t row) {
    return {142, 543 - 53 * float(row)};
}

engine::Point scoreAt(std::size_t row) {
    return {499, 543 - 53 * float(row)};
}

// Scores relative to the round's: the round's score plus each offset.
std::vector<int> around(int score, const std::vector<int>& offsets) {
    std::vector<int> scores;
    for (int offset : offsets)
        scores.push_back(score + offset);
    return scores;
}

// Each case fills the mode's table around the score the round is going to reach, plays the round,
// then compares the table, the host calls and the two score labels with what was there before. The
// offsets are listed highest first, so the first one is the best score and the tenth is the one to
// beat for a place.
TEST(GameOverLayer, RecordsBeatingTheTenthRowAndSubmitsBeatingTheBestInTheModesOwnTable) {
    // The tenth row equals the round's score, and equal is not enough to enter.
    const std::vector<int> full = {90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
    // Only the tenth row is beaten: the round enters the table, but a best 90 points higher keeps
    // it from being submitted.
    const std::vector<int> fullBelow = {90, 80, 70, 60, 50, 40, 30, 20, 10, -1};
    // The round enters because the tenth row is one below it, yet only ties the best, so nothing
    // is submitted.
    const std::vector<int> bestEqual = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const std::vector<int> allBelow = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // In the arcade cases chainDots has no effect, as both endRound and plannedScore ignore it in
    // that mode. The cases without points end on 0, which does not beat the 0 that a missing row
    // counts as.
    const struct {
        const char* name;
        int mode;
        int chainDots;
        std::vector<int> offsets;
        bool recorded;
        bool submitted;
    } cases[] = {
        {"tenth row equal", GameMode::kClassic, kChainDots, full, false, false},
        {"tenth row one below", GameMode::kClassic, kChainDots, fullBelow, true, false},
        {"best equal", GameMode::kClassic, kChainDots, bestEqual, true, false},
        {"best one below", GameMode::kClassic, kChainDots, allBelow, true, true},
        {"three rows, all above", GameMode::kClassic, kChainDots, {30, 20, 10}, true, false},
        {"empty table: the first score is a best", GameMode::kClassic, kChainDots, {}, true, true},
        {"no points, empty table", GameMode::kClassic, 0, {}, false, false},
        {"no points, full table",
         GameMode::kClassic,
         0,
         {9, 8, 7, 6, 5, 4, 3, 2, 1, 1},
         false,
         false},
        {"arcade, tenth row equal", GameMode::kArcade, 0, full, false, false},
        {"arcade, best equal", GameMode::kArcade, 0, bestEqual, true, false},
        {"arcade, best one below", GameMode::kArcade, 0, allBelow, true, true},
        {"arcade, empty table", GameMode::kArcade, 0, {}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameOverFixture f(c.mode);
        const int score = GameOverFixture::plannedScore(c.mode, c.chainDots);
        const char* own = GameOverFixture::tableOf(c.mode);
        // This gives the other mode only because the two modes are 0 and 1.
        const char* other = GameOverFixture::tableOf(1 - c.mode);
        const std::vector<int> before = around(score, c.offsets);
        f.fillTable(own, before);
        const std::vector<std::string> otherBefore = f.rowsOf(other);
        // The apostrophe would end a quoted SQL text early and the double quotes are special to
        // SQL too, so the name must come back from the table unchanged. It has to be saved before
        // the round ends, when the row is written.
        AudioConfigUtil().savePlayerNickName("O'Neil \"Ace\"");

        f.endRound(c.chainDots);
        ASSERT_NE(f.panel(), nullptr);
        // The table was built around the planned score, so with any other score the case would no
        // longer test what its name says. A failure here leaves the whole test, not just this
        // case.
        ASSERT_EQ(f.game->getScore(), score);

        const std::vector<std::string> rows = f.rowsOf(own);
        const std::string entry = std::to_string(score) + " O'Neil \"Ace\"";
        // The rows put in beforehand belong to players named "Row<i>", so an older row of the same
        // score, as in "best equal", is not mistaken for the new entry.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), entry), c.recorded ? 1 : 0);
        // Recording adds a row and removes none: in "tenth row one below" the table grows from ten
        // rows to eleven.
        EXPECT_EQ(rows.size(), before.size() + (c.recorded ? 1 : 0));
        EXPECT_EQ(f.rowsOf(other), otherBefore) << "the other mode's table changed";
        const std::vector<std::string> expected =
            c.submitted ? std::vector<std::string>{"submitScore(" + std::to_string(c.mode) + "," +
                                                   std::to_string(score) + ")"}
                        : std::vector<std::string>{};
        // The whole list is compared, so a second submission or one under the wrong mode fails as
        // well.
        EXPECT_EQ(f.submissions(), expected);
        const int firstBefore = before.empty() ? 0 : before.front();
        EXPECT_EQ(f.panelText({208, 685}), std::to_string(score));
        // The best shown takes the round into account: "tenth row one below" shows score + 90,
        // while "best one below" shows the round's own score, not the older best.
        EXPECT_EQ(f.panelText({435, 685}), std::to_string(std::max(score, firstBefore)));
    }
}

// The red row is the first listed one whose score equals the round's, whether or not the round
// itself entered the table. In the second case it did not enter and rows 4, 5 and 6 all have its
// score, but only row 4 is red.
TEST(GameOverLayer, ListsTheFirstSevenRowsWithTheFirstOfTheRoundsScoreInRed) {
    const struct {
        const char* name;
        std::vector<int> offsets;
        // Counted after the round and capped at seven: {10, -1} becomes score + 10, score, score -
        // 1, so three rows are listed and the red one is row 1.
        std::size_t listed;
        // The red row, or listed for none.
        std::size_t red;
    } cases[] = {
        {"a new best, first", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 7, 0},
        {"not entered, an older row of that score", {50, 40, 30, 20, 0, 0, 0, 0, 0, 0}, 7, 4},
        {"entered beside an older row of that score",
         {50, 40, 0, -1, -1, -1, -1, -1, -1, -1},
         7,
         2},
        {"fewer rows than seven", {10, -1}, 3, 1},
        {"the round's score below the seventh row", {70, 60, 50, 40, 30, 20, 10, 0, 0, 0}, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameOverFixture f(GameMode::kClassic);
        const int score = GameOverFixture::plannedScore(GameMode::kClassic, kChainDots);
        f.fillTable("best_score", around(score, c.offsets));
        f.endRound(kChainDots);
        ASSERT_NE(f.panel(), nullptr);

        // Read after the round, so that a newly recorded row takes its place in the order the
        // panel is compared with.
        const std::vector<std::string> rows = f.rowsOf("best_score");
        for (std::size_t i = 0; i < c.listed; ++i) {
            SCOPED_TRACE(i);
            engine::Label* name = f.panelLabel(nameAt(i));
            engine::Label* rowScore = f.panelLabel(scoreAt(i));
            ASSERT_NE(name, nullptr);
            ASSERT_NE(rowScore, nullptr);
            // Rows of one score may come in either order.
            EXPECT_EQ(rowScore->getString(), rows[i].substr(0, rows[i].find(' ')));
            // Name and score are looked up as a pair, so a name shown beside another row's score
            // fails.
            EXPECT_NE(std::find(rows.begin(), rows.end(),
                                rowScore->getString() + " " + name->getString()),
                      rows.end());
            // Names start at x = 142 and scores end at x = 499, so texts of any length keep the
            // two columns aligned on their outer edges.
            EXPECT_EQ(name->getAnchorPoint(), (engine::Point{0, 0.5f}));
            EXPECT_EQ(rowScore->getAnchorPoint(), (engine::Point{1, 0.5f}));
            EXPECT_EQ(name->getFontName(), "Arial");
            EXPECT_EQ(rowScore->getFontSize(), 30);
            // When `red` equals `listed` no index matches it, and every row must be white.
            const engine::Color3B colour = i == c.red ? kRed : kWhite;
            EXPECT_EQ(name->getColor(), colour);
            EXPECT_EQ(rowScore->getColor(), colour);
        }
        EXPECT_EQ(f.panelLabel(nameAt(c.listed)), nullptr) << "a row too many is listed";
    }
}

TEST(GameOverLayer, ShowsTheBalanceTitleHeadingAndButtonsWhereTheyBelong) {
    GameOverFixture f(GameMode::kClassic);
    // Set before the round ends, because the points are added to the stored balance then and the
    // panel shows the sum.
    f.setDotCountOnDisk(500);
    f.endRound(kChainDots);
    GameOverLayer* panel = f.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getZOrder(), 11);
    EXPECT_EQ(panel->getTouchPriority(), GameOverLayer::kTouchPriority);
    // The opening bounce has run out: full size, fully shown.
    f.harness.advance(1.0f);
    EXPECT_EQ(panel->getScale(), 1.0f);
    EXPECT_EQ(panel->getOpacity(), 255);

    const int balance = 500 + GameOverFixture::plannedScore(GameMode::kClassic, kChainDots);
    const engine::Label* dots = f.panelLabel({320, 786});
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->getString(), "You  have  " + std::to_string(balance) + "  dots");
    EXPECT_EQ(dots->getFontName(), "Arail");
    const engine::Label* heading = f.panelLabel({320, 631});
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->getString(), "Your Top Scores");
    EXPECT_EQ(heading->getFontSize(), 25);
    EXPECT_EQ(heading->getAnchorPoint(), (engine::Point{0.5f, 1}));

    KdTiledButton* back = f.backButton();
    KdTiledButton* again = f.playAgainButton();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(back->getPosition(), (engine::Point{30, 874}));
    EXPECT_EQ(back->getAnchorPoint(), (engine::Point{0, 0.5f}));
    EXPECT_EQ(again->getPosition(), (engine::Point{320, 160}));
    EXPECT_EQ(again->getAnchorPoint(), (engine::Point{0.5f, 1}));

    const struct {
        const char* picture;
        engine::Point position;
        engine::Point anchor;
    } pictures[] = {
        {"/ic_game_background.png", {320, 480}, {0.5f, 0.5f}},
        {"/ic_final_score.png", {320, 920}, {0.5f, 1}},
        {"/ic_this_cound.png", {123, 700}, {0, 0.5f}},
        {"/ic_best_score.png", {352, 700}, {0, 0.5f}},
        {"/ic_score_bg.png", {320, 579}, {0.5f, 1}},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.picture);
        // Children without a texture are passed over, and if two sprites had the same picture the
        // last one would be checked.
        const engine::Sprite* found = nullptr;
        for (engine::Node* child : panel->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && sprite->getTexture() &&
                sprite->getTexture()->getKey().ends_with(p.picture))
                found = sprite;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getPosition(), p.position);
        EXPECT_EQ(found->getAnchorPoint(), p.anchor);
    }
    EXPECT_EQ(f.harness.hostMethods().count("showAdAtBottom"), 1);
    EXPECT_EQ(f.harness.hostMethods().count("showInterstitial"), 1);
}

TEST(GameOverLayer, ADatabaseThatCannotBeOpenedShowsNothingListedAndReadsNoRowItLacks) {
    GameOverFixture f(GameMode::kClassic);
    // The play screen's connection is let go and the file made a folder: no open succeeds.
    DBUtil::closeDB();
    // The file must go before a folder can take its name. The connection had to be closed first,
    // as one left open could go on using the removed file.
    std::filesystem::remove(DBUtil::sqliteFullPath);
    std::filesystem::create_directory(DBUtil::sqliteFullPath);
    f.endRound(kChainDots);
    ASSERT_NE(f.panel(), nullptr);
    const int score = GameOverFixture::plannedScore(GameMode::kClassic, kChainDots);
    // With no rows to read the best counts as 0, so the round's own score is shown as the best
    // and, below, submitted as a new one.
    EXPECT_EQ(f.panelText({435, 685}), std::to_string(score));
    EXPECT_EQ(f.panelText({320, 786}), "You  have  ?  dots") << "an unread balance is not 0";
    EXPECT_EQ(f.panelLabel(nameAt(0)), nullptr);
    EXPECT_EQ(f.submissions(),
              std::vector<std::string>{"submitScore(0," + std::to_string(score) + ")"});
}

TEST(GameOverLayer, ASecondFingerOnTheOtherButtonDoesNothing) {
    GameOverFixture f(GameMode::kClassic);
    f.endRound(kChainDots);
    // The buttons have different anchor points, and the back button's position is on its left
    // edge, so the touches aim at the middle of each box instead.
    const engine::Rect back = f.backButton()->boundingBox();
    const engine::Rect again = f.playAgainButton()->boundingBox();
    const int clicks = f.effectCount("ic_button");
    // Finger 0 stays down on the back button while finger 1 makes a complete tap on play again.
    // Play again would take the panel away, so a panel still there shows that the tap was ignored.
    f.harness.touchDown(0, {back.getMidX(), back.getMidY()});
    f.harness.frame();
    f.harness.tap({again.getMidX(), again.getMidY()}, 1);
    f.harness.frame();
    EXPECT_NE(f.panel(), nullptr) << "play again ran";
    EXPECT_EQ(f.effectCount("ic_button"), clicks);

    // Lifting the first finger completes its own press, which is heard as exactly one more click.
    f.harness.touchUp(0, {back.getMidX(), back.getMidY()});
    f.harness.frame();
    EXPECT_EQ(f.effectCount("ic_button"), clicks + 1) << "the first finger's button was lost";
}

// The pictures are compared with nothing: the test passes once a PNG of each mode's panel is
// written, and judging the look is left to whoever opens them.
TEST(GameOverLayer, PicturesOfTheEndPanelInEachMode) {
    const struct {
        int mode;
        const char* name;
    } cases[] = {{GameMode::kClassic, "classic"}, {GameMode::kArcade, "arcade"}};
    for (const auto& c : cases) {
        testing_support::GameHarness::Options options;
        options.offscreen = true;
        GameOverFixture f(c.mode, options);
        // Lower scores in classic, so that the round enters the list there too.
        if (c.mode == GameMode::kClassic)
            f.fillTable("best_score", {48, 40, 32, 24, 16, 8, 5, 4, 3, 2});
        f.endRound(kChainDots);
        // The opening bounce run out.
        f.harness.advance(1.0f);
        // The mode's name is part of the file name, so the second picture does not overwrite the
        // first.
        const std::string path =
            testing_support::Harness::screenshotPath(std::string("game_over_") + c.name + ".png");
        ASSERT_TRUE(f.harness.capturePng(path)) << path;
    }
}

} // namespace
