/*
 * Checks which frame a tiled button shows and when it clicks, as fingers press, drag, lift or are
 * cancelled and as the button is switched off or hidden. Frame 0 is the idle picture, frame 1 the
 * pressed one and frame 2, where the picture has it, the switched-off one. The frame is worked out
 * from the sprite's texture rectangle, not asked of the button. Tests that loop over several
 * buttons compare clicks with the count before the touches, since one recorder serves the whole
 * test.
 */
#include "Classes/kit/KdTiledButton.h"
#include "tests/game/kit/KitStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Point;
using kit_testing::ClickRecorder;
using kit_testing::frameOnShow;
using kit_testing::kCentre;

namespace {

// The box ends at y = 520, so a finger here has left the button.
const Point kOutside{320, 600};

class KdTiledButtonTest : public kit_testing::KitStage {
protected:
    // A stacked button of two frames, or three withDisabledFrame, in the middle of the screen.
    KdTiledButton* button(bool withDisabledFrame = false) {
        // The count also goes into the file name. A test that makes both kinds then has two paths,
        // and a texture cached for one cannot be taken for the other.
        const int frames = withDisabledFrame ? 3 : 2;
        KdTiledButton* b = place(KdTiledButton::create(
            image("tiled" + std::to_string(frames) + ".png", 1, frames).c_str(), withDisabledFrame,
            true, -128));
        if (b)
            b->setOnClickListener(&owner, &ClickRecorder::clicked);
        return b;
    }
    // Stacked frames form a single column, so the index is the row: an origin at y = 160 gives 160
    // / 80 = 2.
    int frame(const KdTiledButton* b) const { return frameOnShow(*b, 1); }
    int clicks() const { return int(owner.calls.size()); }

    ClickRecorder owner;
};

// Records the frame on show when the listener runs.
class FrameAtClick {
public:
    void clicked() { frames.push_back(frameOnShow(*button, 1)); }
    // Must be set before the first click, since clicked() follows it without a check.
    KdTiledButton* button = nullptr;
    std::vector<int> frames;
};

TEST_F(KdTiledButtonTest, TapShowsThePressedFrameWhileDownAndCallsTheListenerBeforeFrameZero) {
    KdTiledButton* b = button();
    ASSERT_NE(b, nullptr);
    FrameAtClick seen;
    seen.button = b;
    b->setOnClickListener(&seen, &FrameAtClick::clicked);
    EXPECT_EQ(frame(b), 0);

    harness.touchDown(0, kCentre);
    harness.frame();
    EXPECT_EQ(frame(b), 1);
    EXPECT_TRUE(seen.frames.empty());
    EXPECT_FALSE(reachedBehind(0)) << "the button swallows the touch it claims";

    harness.touchUp(0, kCentre);
    harness.frame();
    // A single entry of value 1 shows two things: the listener ran once, and the pressed frame was
    // still on show while it did.
    EXPECT_EQ(seen.frames, std::vector<int>{1});
    EXPECT_EQ(frame(b), 0);
}

TEST_F(KdTiledButtonTest, DraggingOutShowsFrameZeroAndComingBackDoesNotRearm) {
    KdTiledButton* b = button();
    ASSERT_NE(b, nullptr);
    harness.touchDown(0, kCentre);
    harness.touchMove(0, kOutside);
    EXPECT_EQ(frame(b), 0);
    harness.touchMove(0, kCentre);
    EXPECT_EQ(frame(b), 0);
    harness.touchUp(0, kCentre);
    EXPECT_EQ(clicks(), 0);

    // The same drop again, but now the finger lifts outside instead of back on the button.
    harness.touchDown(1, kCentre);
    harness.touchMove(1, kOutside);
    harness.touchUp(1, kOutside);
    EXPECT_EQ(clicks(), 0);

    harness.tap(kCentre);
    EXPECT_EQ(clicks(), 1) << "a dropped press leaves the button ready for the next one";
}

TEST_F(KdTiledButtonTest, OnlyLeavingTheBoxDropsAPressNotALongStep) {
    KdTiledButton* b = button();
    ASSERT_NE(b, nullptr);
    // Two points near opposite corners, each 5 points inside the box 260..380 × 440..520. The step
    // is 110 × 70 points, yet the finger never leaves the button.
    harness.touchDown(0, {265, 445});
    harness.touchMove(0, {375, 515});
    EXPECT_EQ(frame(b), 1);
    harness.touchUp(0, {375, 515});
    EXPECT_EQ(clicks(), 1);
}

TEST_F(KdTiledButtonTest, SwitchingClickableShowsTheFrameOfThatState) {
    struct Case {
        bool withDisabledFrame;
        bool clickable;
        int frame;
    };
    // Only a button with a third frame has a picture for being off; with two frames it shows frame
    // 0 whether on or off.
    const Case cases[] = {{false, false, 0}, {false, true, 0}, {true, false, 2}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.withDisabledFrame ? "three" : "two") + " frames, clickable " +
                     (c.clickable ? "on" : "off"));
        KdTiledButton* b = button(c.withDisabledFrame);
        ASSERT_NE(b, nullptr);
        b->setIsClickable(c.clickable);
        EXPECT_EQ(frame(b), c.frame);

        const int before = clicks();
        // Every round taps with touch id 0. Without this, the note from the first round, where the
        // button is off, would make the second round's button look as if it had let its touch
        // through.
        journal.clear();
        harness.tap(kCentre);
        EXPECT_EQ(clicks() - before, c.clickable ? 1 : 0);
        EXPECT_EQ(reachedBehind(0), !c.clickable) << "a switched-off button claims nothing";
        EXPECT_EQ(frame(b), c.frame);
        // Clears the spot at kCentre, where the next round places its own button.
        b->removeFromParent();
    }
}

TEST_F(KdTiledButtonTest, SwitchedOffWhilePressedAndOnAgainTheButtonStillWorks) {
    for (const bool withDisabledFrame : {false, true}) {
        SCOPED_TRACE(withDisabledFrame ? "three frames" : "two frames");
        KdTiledButton* b = button(withDisabledFrame);
        ASSERT_NE(b, nullptr);
        const int before = clicks();

        // Switched on again before the finger lifts: the old press is over.
        harness.touchDown(0, kCentre);
        // Switching off ends the press at once: the frame changes while the finger is still down.
        b->setIsClickable(false);
        EXPECT_EQ(frame(b), withDisabledFrame ? 2 : 0);
        b->setIsClickable(true);
        EXPECT_EQ(frame(b), 0);
        harness.touchUp(0, kCentre);
        EXPECT_EQ(clicks(), before);
        // A new tap has to work, so the dropped press must not leave the button waiting for a
        // finger that is gone.
        harness.tap(kCentre);
        EXPECT_EQ(clicks(), before + 1);

        // The finger lifts while the button is off: ignored, and on again it takes a tap.
        harness.touchDown(0, kCentre);
        b->setIsClickable(false);
        harness.touchUp(0, kCentre);
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_EQ(frame(b), withDisabledFrame ? 2 : 0);
        b->setIsClickable(true);
        harness.tap(kCentre);
        EXPECT_EQ(clicks(), before + 2);
        b->removeFromParent();
    }
}

TEST_F(KdTiledButtonTest, ACancelledTouchShowsTheFrameOfTheButtonsState) {
    for (const bool withDisabledFrame : {false, true}) {
        SCOPED_TRACE(withDisabledFrame ? "three frames" : "two frames");
        KdTiledButton* b = button(withDisabledFrame);
        ASSERT_NE(b, nullptr);
        const int before = clicks();
        harness.touchDown(0, kCentre);
        ASSERT_EQ(frame(b), 1);
        harness.touchCancel(0, kCentre);
        EXPECT_EQ(frame(b), 0);
        EXPECT_EQ(clicks(), before);

        harness.touchDown(0, kCentre);
        b->setIsClickable(false);
        // The cancel arrives when the button is already off. Going back to frame 0 regardless
        // would make a three-frame button look switched on.
        harness.touchCancel(0, kCentre);
        EXPECT_EQ(frame(b), withDisabledFrame ? 2 : 0);
        b->setIsClickable(true);

        // Fails if either cancelled touch left the button still holding its press.
        harness.tap(kCentre);
        EXPECT_EQ(clicks(), before + 1);
        b->removeFromParent();
    }
}

TEST_F(KdTiledButtonTest, HiddenWhilePressedTheReleaseIsIgnoredAndShownAgainItTakesATap) {
    KdTiledButton* b = button();
    ASSERT_NE(b, nullptr);
    harness.touchDown(0, kCentre);
    b->setVisible(false);
    harness.touchUp(0, kCentre);
    EXPECT_EQ(clicks(), 0);
    b->setVisible(true);
    // The ignored release must still end the press, or the button would refuse this tap.
    harness.tap(kCentre);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(KdTiledButtonTest, ASideBySideButtonShowsItsRightHalfWhenPressed) {
    KdTiledButton* b =
        place(KdTiledButton::create(image("row3.png", 3, 1).c_str(), true, false, -128));
    ASSERT_NE(b, nullptr);
    // The size of one frame, not the 360 × 80 of the whole picture.
    EXPECT_EQ(b->getContentSize(),
              engine::Size(kit_testing::kFrameWidth, kit_testing::kFrameHeight));
    harness.touchDown(0, kCentre);
    // Read with three columns: the pressed frame starts at x = 120, which gives 1, and the
    // switched-off one at x = 240, which gives 2.
    EXPECT_EQ(frameOnShow(*b, 3), 1);
    b->setIsClickable(false);
    EXPECT_EQ(frameOnShow(*b, 3), 2);
}

} // namespace
