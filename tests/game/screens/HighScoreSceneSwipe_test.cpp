// The swipe between the two lists: more than 50 units to the left shows the arcade list, more
// than 50 to the right the classic one, each measured from where the finger came down or from
// where the last switch fired; the lists slide for 0.3 s to their rest places.
#include "Classes/kit/KdTiledButton.h"
#include "Classes/screens/ScoreListLayer.h"
#include "engine/scene/Label.h"
#include "tests/game/screens/HighScoreStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace screens_testing;

namespace {

// The state both lists must rest in. Only x is given, since the slide is sideways and y is
// expected to stay 0.
struct Shown {
    int index;
    float classicX;
    float arcadeX;
    const char* title;
};

const Shown kClassicAtFirst{0, 0, 400, "Local Classic Top Scores"};
const Shown kArcade{1, -440, 0, "Local Arcade Top Scores"};
// The arcade list rests at 440 here against 400 at first, so a test can tell a switch there and
// back from no switch at all.
const Shown kClassicAgain{0, 0, 440, "Local Classic Top Scores"};

// Compares positions exactly, so call it only once the slides have ended.
void expectShown(const HighScoreScene* screen, const Shown& shown) {
    EXPECT_EQ(screen->getCurrentListIndex(), shown.index);
    EXPECT_EQ(screen->getScoreTitleLabel()->getString(), shown.title);
    EXPECT_EQ(screen->getClassicListLayer()->getPosition(), (engine::Point{shown.classicX, 0}));
    EXPECT_EQ(screen->getArcadeListLayer()->getPosition(), (engine::Point{shown.arcadeX, 0}));
}

// Each inner list is one touch from down to up, given as x positions. The limit itself does not
// switch: 400 to 350 is 50 and leaves the classic list, while 400 to 349.5 is 50.5 and shows the
// arcade list. In the last case no step exceeds 11 units, but the total of 51 counts.
TEST(HighScoreSceneSwipe, SwitchesOnlyBeyondFiftyUnitsAndOnlyTowardsTheOtherList) {
    const struct {
        const char* what;
        std::vector<std::vector<float>> swipes;
        Shown shown;
    } cases[] = {
        {"exactly 50 to the left", {{400, 350}}, kClassicAtFirst},
        {"50.5 to the left", {{400, 349.5f}}, kArcade},
        {"far to the left", {{600, 40}}, kArcade},
        {"to the right on the classic list", {{200, 600}}, kClassicAtFirst},
        {"to the left on the arcade list", {{400, 300}, {400, 300}}, kArcade},
        {"exactly 50 to the right on the arcade list", {{400, 300}, {300, 350}}, kArcade},
        {"50.5 to the right on the arcade list", {{400, 300}, {300, 350.5f}}, kClassicAgain},
        {"left, right and left again", {{400, 300}, {300, 400}, {400, 300}}, kArcade},
        {"many small steps that add up", {{400, 390, 380, 370, 360, 349}}, kArcade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreStage stage;
        HighScoreScene* screen = stage.open();
        // Each swipe settles before the next, so no case depends on a slide still under way.
        for (const std::vector<float>& swipe : c.swipes)
            stage.swipeAndSettle(swipe);
        expectShown(screen, c.shown);
    }
}

TEST(HighScoreSceneSwipe, OneLongDragMeasuresEachSwitchFromWhereTheLastOneFired) {
    HighScoreStage stage;
    HighScoreScene* screen = stage.open();
    // Left past 50 at 340; from there 51 to the right is 391, though 391 lies left of where the
    // finger came down.
    stage.harness.touchDown(0, {400, kSwipeY});
    // 340 is 60 left of 400 and switches, making 340 the new origin. 300 is further left but must
    // not move that origin: otherwise 380 would be 80 to the right and switch back. From 340, 390
    // is exactly 50 and still does nothing.
    for (float x : {340.0f, 300.0f, 380.0f, 390.0f}) {
        stage.harness.touchMove(0, {x, kSwipeY});
        stage.harness.frame();
    }
    EXPECT_EQ(screen->getCurrentListIndex(), 1);
    stage.harness.touchMove(0, {391, kSwipeY});
    stage.harness.frame();
    EXPECT_EQ(screen->getCurrentListIndex(), 0);
    // And from 391, 51 to the left again.
    stage.harness.touchMove(0, {340, kSwipeY});
    stage.harness.frame();
    // 391 to 340 is 51, so a third switch fires within the same touch.
    EXPECT_EQ(screen->getCurrentListIndex(), 1);
    stage.harness.touchUp(0, {340, kSwipeY});
    stage.harness.advance(0.5f);
    expectShown(screen, kArcade);
}

TEST(HighScoreSceneSwipe, TheTitleSwitchesAtOnceWhileTheListsSlideForAThirdOfASecond) {
    HighScoreStage stage;
    HighScoreScene* screen = stage.open();
    stage.swipe({400, 300});
    EXPECT_EQ(screen->getScoreTitleLabel()->getString(), "Local Arcade Top Scores");
    const float classicX = screen->getClassicListLayer()->getPosition().x;
    const float arcadeX = screen->getArcadeListLayer()->getPosition().x;
    // The strict bounds on both sides show that each list has left its old place and not yet
    // reached the new one.
    EXPECT_LT(classicX, 0);
    EXPECT_GT(classicX, -440);
    EXPECT_LT(arcadeX, 400);
    EXPECT_GT(arcadeX, 0);
    stage.harness.advance(0.3f);
    expectShown(screen, kArcade);
}

// The second swipe fires while the first slide is still running. If that slide were left to finish
// alongside the new one, the lists could end at the arcade places or somewhere between.
TEST(HighScoreSceneSwipe, SwitchingBackMidSlideEndsOnTheClassicRestPlaces) {
    HighScoreStage stage;
    HighScoreScene* screen = stage.open();
    stage.swipe({400, 300});
    stage.swipe({300, 400});
    stage.harness.advance(0.5f);
    expectShown(screen, kClassicAgain);
}

TEST(HighScoreSceneSwipe, ADragThatBeginsOnAButtonIsTheButtonsAndSwitchesNothing) {
    // Each drag goes the way that would switch the list on show.
    const struct {
        const char* picture;
        bool fromArcade;
        // The sign is chosen per list: -250 would bring in the arcade list and 250 the classic
        // one, both far over the limit, so only the button's claim on the touch can explain no
        // switch.
        float across;
    } cases[] = {{"ic_global_score.png", false, -250}, {"ic_back.png", true, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        HighScoreStage stage;
        HighScoreScene* screen = stage.open();
        if (c.fromArcade)
            stage.swipeAndSettle({400, 300});
        const engine::Rect box = stage.button(c.picture)->boundingBox();
        const engine::Point start{box.getMidX(), box.getMidY()};
        // The touch starts in the middle of the button and passes a halfway point; for the global
        // score button at x 320 that is 320, 195, 70.
        stage.harness.drag(
            {start, {start.x + c.across / 2, start.y}, {start.x + c.across, kSwipeY}});
        stage.harness.advance(0.5f);
        expectShown(screen, c.fromArcade ? kArcade : kClassicAtFirst);
        // The finger lifts 250 units across from where it pressed, so the button's own action must
        // not run either.
        EXPECT_EQ(stage.clicks(), 0);
        EXPECT_EQ(stage.harness.hostMethods().count("showLeaderboard"), 0);
    }
}

} // namespace
