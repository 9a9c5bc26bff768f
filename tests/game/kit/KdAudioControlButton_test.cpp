/*
 * Checks the two-frame toggle button: when a moving finger drops the press, which frame is shown,
 * and how the frames are cut from the sheet. Unlike a plain button, the toggle doesn't change its
 * frame when pressed or released; its owner does that from the click listener. The tests drive
 * touches through the harness and compare the clicks recorded and the frame on show with what the
 * owner last chose.
 */
#include "Classes/kit/KdAudioControlButton.h"
#include "tests/game/kit/KitStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Point;
using kit_testing::ClickRecorder;
using kit_testing::frameOnShow;
using kit_testing::kCentre;

namespace {

class KdAudioControlButtonTest : public kit_testing::KitStage {
protected:
    // Vertical sheets are one frame wide and two high, the others two wide and one high. They have
    // separate file names, so one can't be mistaken for the other.
    KdAudioControlButton* toggle(bool isVertical = true) {
        const std::string file = image(isVertical ? "toggle_v.png" : "toggle_h.png",
                                       isVertical ? 1 : 2, isVertical ? 2 : 1);
        return place(
            KdAudioControlButton::createKdAudioControlButton(file.c_str(), isVertical, -128));
    }
};

TEST_F(KdAudioControlButtonTest, OneMoveStepOfMoreThanFifteenPointsDropsThePress) {
    struct Case {
        Point step;
        bool clicks;
    };
    // The limit applies to each axis by itself: (-15, -15) is about 21 points long and still
    // clicks, while 15.5 along a single axis does not. Exactly 15 is allowed.
    const Case cases[] = {
        {{15, 0}, true},     {{0, 15}, true},      {{-15, -15}, true},   {{15.5f, 0}, false},
        {{0, 15.5f}, false}, {{-15.5f, 0}, false}, {{0, -15.5f}, false},
    };
    KdAudioControlButton* b = toggle();
    ASSERT_NE(b, nullptr);
    ClickRecorder owner;
    b->setOnClickListener(&owner, &ClickRecorder::clicked);
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step.x) + ", " + std::to_string(c.step.y));
        owner.calls.clear();
        harness.touchDown(0, kCentre);
        harness.touchMove(0, kCentre + c.step);
        harness.touchUp(0, kCentre + c.step);
        EXPECT_EQ(owner.calls.size(), c.clicks ? 1u : 0u);
    }
}

TEST_F(KdAudioControlButtonTest, APressDroppedByALongStepDoesNotComeBack) {
    KdAudioControlButton* b = toggle();
    ASSERT_NE(b, nullptr);
    ClickRecorder owner;
    b->setOnClickListener(&owner, &ClickRecorder::clicked);
    harness.touchDown(0, kCentre);
    // The first step of 20 drops the press. The next two steps are 10 each and lead back to the
    // centre, yet the release there must not click.
    harness.touchMove(0, kCentre + Point(20, 0));
    harness.touchMove(0, kCentre + Point(10, 0));
    harness.touchMove(0, kCentre);
    harness.touchUp(0, kCentre);
    EXPECT_TRUE(owner.calls.empty());
    harness.touchDown(1, kCentre);
    harness.touchMove(1, {320, 600});
    harness.touchUp(1, {320, 600});
    EXPECT_TRUE(owner.calls.empty());
}

// The owner of the settings screen's kind: it flips the frame itself on every click.
class Flipper {
public:
    // Reads the frame before changing it, so framesSeen holds what was on show at the moment of
    // the click. 1 - frame swaps 0 and 1. The button pointer must be set before the first click.
    void clicked() {
        framesSeen.push_back(frameOnShow(*button, 1));
        button->setCurrentFrameIndex(1 - framesSeen.back());
    }
    KdAudioControlButton* button = nullptr;
    std::vector<int> framesSeen;
};

TEST_F(KdAudioControlButtonTest, TheToggleShowsWhateverFrameItsOwnerChose) {
    for (const int chosen : {0, 1}) {
        SCOPED_TRACE("owner's frame " + std::to_string(chosen));
        KdAudioControlButton* b = toggle();
        ASSERT_NE(b, nullptr);
        Flipper owner;
        owner.button = b;
        b->setOnClickListener(&owner, &Flipper::clicked);
        b->setCurrentFrameIndex(chosen);

        harness.touchDown(0, kCentre);
        // A frame is run before each look, so a change made during the update would show up too.
        harness.frame();
        EXPECT_EQ(frameOnShow(*b, 1), chosen) << "while the finger is down";
        harness.touchUp(0, kCentre);
        harness.frame();
        // A single entry also proves that the tap clicked once; a second click would have flipped
        // the frame back.
        EXPECT_EQ(owner.framesSeen, std::vector<int>{chosen});
        EXPECT_EQ(frameOnShow(*b, 1), 1 - chosen) << "the owner's new choice stays";

        harness.touchDown(0, kCentre);
        harness.touchMove(0, {320, 600});
        harness.touchCancel(0, {320, 600});
        EXPECT_EQ(frameOnShow(*b, 1), 1 - chosen) << "neither a drag out nor a cancel changes it";
        // The next round places a new toggle at the same spot, where this one would compete for
        // its touches. It would also still point to an owner that goes out of scope here.
        b->removeFromParent();
    }
}

TEST_F(KdAudioControlButtonTest, SideBySideFramesAreCutLeftToRight) {
    KdAudioControlButton* b = toggle(false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTextureRect(),
              engine::Rect(0, 0, kit_testing::kFrameWidth, kit_testing::kFrameHeight));
    // The second frame starts one frame width to the right at the same height, so just the x of
    // the rectangle changes.
    b->setCurrentFrameIndex(1);
    EXPECT_EQ(b->getTextureRect(),
              engine::Rect(kit_testing::kFrameWidth, 0, kit_testing::kFrameWidth,
                           kit_testing::kFrameHeight));
}

} // namespace
