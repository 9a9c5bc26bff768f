/*
 * Follows a scale button through its press animation, which shrinks the button and brings it back
 * to full size before the click is delivered. The harness clock moves in chosen steps, so a test
 * can touch the button at a known point of the animation and see in the journal whether the touch
 * was claimed or went through.
 */
#include "Classes/kit/KdScaleButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "tests/game/kit/KitStage.h"

#include "engine/scene/SpriteFrame.h"

#include <gtest/gtest.h>

#include <string>

using engine::Point;
using kit_testing::ClickRecorder;
using kit_testing::kCentre;

namespace {

// Seconds for one half of the animation. Shrinking takes one half and growing back another, so the
// click comes about 0.4 s after the press.
constexpr float kHalf = 0.2f;
constexpr float kPressScale = 0.5f;

class KdScaleButtonTest : public kit_testing::KitStage {
protected:
    KdScaleButton* button() {
        KdScaleButton* b = place(KdScaleButton::createButtonSprite(image("scale.png", 1, 1).c_str(),
                                                                   kHalf, kPressScale, -128));
        if (b)
            b->setOnClickListener(&owner, &ClickRecorder::clicked);
        return b;
    }
    int clicks() const { return int(owner.calls.size()); }

    ClickRecorder owner;
};

TEST_F(KdScaleButtonTest, RefusesPressesUntilItsAnimationAndClickAreDone) {
    KdScaleButton* b = button();
    ASSERT_NE(b, nullptr);
    harness.tap(kCentre, 0);
    // Lifting the finger only starts the animation; the click waits for its end.
    EXPECT_EQ(clicks(), 0);
    EXPECT_TRUE(b->isClickAnimationRunning());

    harness.advance(kHalf);
    // One half in, the button is near its smallest. The tolerance allows for time moving in whole
    // frames.
    EXPECT_NEAR(b->getScale(), kPressScale, 0.05f);
    harness.tap(kCentre, 1);
    EXPECT_TRUE(reachedBehind(1)) << "a touch during the animation is not claimed";
    EXPECT_EQ(clicks(), 0);

    harness.advance(kHalf / 4); // into the second half
    harness.tap(kCentre, 2);
    EXPECT_TRUE(reachedBehind(2));
    EXPECT_EQ(clicks(), 0);

    // The steps now add up to 0.2 + 0.05 + 0.2 = 0.45 s, more than the 0.4 s of both halves.
    harness.advance(kHalf);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(b->isClickAnimationRunning());
    EXPECT_EQ(b->getScale(), 1.0f);
    harness.tap(kCentre, 3);
    EXPECT_FALSE(reachedBehind(3)) << "ready again once the click is delivered";
}

TEST_F(KdScaleButtonTest, AnotherFingerEndingCannotCutTheAnimationShort) {
    KdScaleButton* b = button();
    ASSERT_NE(b, nullptr);
    harness.touchDown(0, kCentre);
    harness.touchMove(0, kCentre + Point(30, 0)); // dropped by the long step, still held
    harness.touchDown(1, kCentre);
    ASSERT_FALSE(reachedBehind(1));
    harness.touchUp(1, kCentre); // the click animation starts
    // The first finger lifts away from the button during the animation. If that reset the press,
    // touch 2 would be claimed and could start the animation over.
    harness.touchUp(0, {320, 700});
    harness.touchDown(2, kCentre);
    EXPECT_TRUE(reachedBehind(2)) << "the animation still holds the press";
    harness.touchCancel(2, kCentre);
    // 0.6 s covers the 0.4 s animation with time to spare, so an extra click would show up as
    // well.
    harness.advance(3 * kHalf);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(KdScaleButtonTest, ButtonsComeFromATextureOrASpriteFrame) {
    engine::Texture* texture = ResourceUtil::getTexureFromCache(image("sheet.png", 2, 1).c_str());
    ASSERT_NE(texture, nullptr);
    KdScaleButton* whole = KdScaleButton::createButtonSprite(texture);
    ASSERT_NE(whole, nullptr);
    // Made from a texture alone, the button shows the whole sheet, 240 × 80 points.
    EXPECT_EQ(whole->getContentSize(),
              engine::Size(2 * kit_testing::kFrameWidth, kit_testing::kFrameHeight));
    // The second of the two frames, which starts at x = 120.
    const engine::Rect right(kit_testing::kFrameWidth, 0, kit_testing::kFrameWidth,
                             kit_testing::kFrameHeight);
    KdScaleButton* part =
        place(KdScaleButton::createButtonSprite(engine::SpriteFrame::create(texture, right)));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getTextureRect(), right);

    part->setOnClickListener(&owner, &ClickRecorder::clicked);
    harness.tap(kCentre);
    harness.advance(0.5f);
    EXPECT_EQ(clicks(), 1) << "the defaults make a short press animation";
    EXPECT_EQ(part->getScale(), 1.0f);
}

} // namespace
