/*
 * Checks what the kit's buttons share: click listeners, hit testing, touch priority, frame choice
 * and factories that fail. Most tests use a two-frame KdTiledButton placed on the fixture's panel,
 * with frame 0 at rest and frame 1 while pressed. Touches are sent through the harness, and the
 * outcome is read from a ClickRecorder, from the frame on show, or from whether the touch reached
 * what lies behind the button.
 */
#include "Classes/kit/KdAudioControlButton.h"
#include "Classes/kit/KdScaleButton.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "tests/game/kit/KitStage.h"
#include "tests/support/LogCapture.h"

#include "engine/resources/Texture.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Point;
using kit_testing::ClickRecorder;
using kit_testing::frameOnShow;
using kit_testing::kCentre;

namespace {

class KdAbstractButtonTest : public kit_testing::KitStage {
protected:
    // Makes a button from a sheet one frame wide and two high. It can return null, so tests check
    // the pointer before using it.
    KdTiledButton* button(const Point& at = kCentre, int priority = -128) {
        return place(
            KdTiledButton::create(image("button.png", 1, 2).c_str(), false, true, priority), at);
    }
};

TEST_F(KdAbstractButtonTest, BothListenerFormsRunTheNoArgumentOneFirst) {
    KdTiledButton* b = button();
    ASSERT_NE(b, nullptr);
    ClickRecorder owner;
    // The sender form is registered first on purpose: the expected order below then can't come
    // from the order of registration.
    b->setOnClickListener(&owner, &ClickRecorder::clickedBy);
    b->setOnClickListener(&owner, &ClickRecorder::clicked);
    b->setOnClickListener(&owner, &ClickRecorder::clickedWithData);
    harness.tap(kCentre);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"clicked", "sender"}))
        << "the sender-and-data form is kept but never called";
    EXPECT_EQ(owner.senders, std::vector<KdAbstractButton*>{b});
}

TEST_F(KdAbstractButtonTest, ANewTargetReplacesTheOldOneForEveryForm) {
    KdTiledButton* b = button();
    ASSERT_NE(b, nullptr);
    ClickRecorder first;
    ClickRecorder second;
    b->setOnClickListener(&first, &ClickRecorder::clicked);
    // The target is shared by all the listener forms. Setting it to second also cuts off the plain
    // listener that first had registered.
    b->setOnClickListener(&second, &ClickRecorder::clickedBy);
    harness.tap(kCentre);
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls, std::vector<std::string>{"sender"});

    // Now the target is first again, but with the form that is never called. Neither recorder
    // gains a call, so second stays at the one from the earlier tap.
    b->setOnClickListener(&first, &ClickRecorder::clickedWithData);
    harness.tap(kCentre);
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls.size(), 1u);
}

TEST_F(KdAbstractButtonTest, AClickWithoutListenersDoesNothing) {
    KdTiledButton* b = button();
    ASSERT_NE(b, nullptr);
    harness.tap(kCentre);
    // The button still works as a button: after the tap it is back on its resting frame.
    EXPECT_EQ(frameOnShow(*b, 1), 0);
}

TEST_F(KdAbstractButtonTest, TouchesAreTestedAgainstTheScaledBoxInTheParentsSpace) {
    // Moving the panel makes parent space differ from screen space, so a test against raw screen
    // coordinates would fail here.
    panel->setPosition(100, 100);
    KdTiledButton* b = button({200, 200});
    ASSERT_NE(b, nullptr);
    b->setScale(2); // the box is 240 × 160 around (300, 300) on screen
    struct Case {
        Point at;
        bool claimed;
    };
    // The box spans 180 to 420 across and 220 to 380 up. So (415, 375) and (185, 225) lie just
    // inside, while (425, 300) and (300, 385) lie just outside. (200, 200) is the button's
    // position in the panel's space, and it misses on screen because 200 is below 220.
    const Case cases[] = {{{300, 300}, true},  {{415, 375}, true},  {{185, 225}, true},
                          {{425, 300}, false}, {{300, 385}, false}, {{200, 200}, false},
                          {{320, 480}, false}};
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("touch at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        // Each case has its own touch id, so reachedBehind() can't answer from an earlier case.
        // The cancel below ends the touch before the next one starts.
        harness.touchDown(id, c.at);
        EXPECT_EQ(reachedBehind(id), !c.claimed);
        harness.touchCancel(id, c.at);
        ++id;
    }
}

TEST_F(KdAbstractButtonTest, TheLowerPriorityClaimsAndSwallowsAnOverlappingTouch) {
    KdTiledButton* back = button(kCentre, -128);
    // Both buttons cover the same spot, so the priority decides: -134 is asked before -128.
    KdTiledButton* front = button(kCentre, -134);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    ClickRecorder backOwner;
    ClickRecorder frontOwner;
    back->setOnClickListener(&backOwner, &ClickRecorder::clicked);
    front->setOnClickListener(&frontOwner, &ClickRecorder::clicked);
    harness.touchDown(0, kCentre);
    // Checked while the finger is down: the front button shows its pressed frame and the back one
    // has not reacted at all.
    EXPECT_EQ(frameOnShow(*front, 1), 1);
    EXPECT_EQ(frameOnShow(*back, 1), 0);
    harness.touchUp(0, kCentre);
    EXPECT_EQ(frontOwner.calls.size(), 1u);
    EXPECT_TRUE(backOwner.calls.empty());
}

TEST_F(KdAbstractButtonTest, AFrameIndexOutsideTheFramesIsLoggedAndIgnored) {
    KdTiledButton* b = button();
    ASSERT_NE(b, nullptr);
    // Starting from frame 1 tells an ignored call apart from one that falls back to frame 0.
    b->setCurrentFrameIndex(1);
    testing_support::LogCapture log;
    // With two frames the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
    // first one before the start.
    b->setCurrentFrameIndex(2);
    b->setCurrentFrameIndex(-1);
    EXPECT_EQ(log.count("HueChain: KdAbstractButton     [setCurrentFrameIndex]"), 2);
    EXPECT_EQ(frameOnShow(*b, 1), 1);
}

TEST_F(KdAbstractButtonTest, EveryFactoryAnswersNullWithoutAPicture) {
    const std::string missing = harness.rootDir() + "/pictures/missing.png";
    testing_support::LogCapture quiet;
    EXPECT_EQ(KdTiledButton::create(missing.c_str(), false, true, -128), nullptr);
    // The casts choose between the overloads, since a bare nullptr would fit more than one pointer
    // type.
    EXPECT_EQ(KdTiledButton::create(static_cast<engine::Texture*>(nullptr), true, true, -128),
              nullptr);
    EXPECT_EQ(KdTiledButton::create(static_cast<const char*>(nullptr), false, true, -128), nullptr);
    EXPECT_EQ(KdAudioControlButton::createKdAudioControlButton(missing.c_str(), true, -128),
              nullptr);
    EXPECT_EQ(KdAudioControlButton::createKdAudioControlButton(
                  static_cast<engine::Texture*>(nullptr), true, -128),
              nullptr);
    EXPECT_EQ(KdScaleButton::createButtonSprite(missing.c_str()), nullptr);
    EXPECT_EQ(KdScaleButton::createButtonSprite(static_cast<engine::Texture*>(nullptr)), nullptr);
    EXPECT_EQ(KdScaleButton::createButtonSprite(static_cast<engine::SpriteFrame*>(nullptr)),
              nullptr);
}

TEST_F(KdAbstractButtonTest, ATiledButtonCanBeMadeFromACachedTexture) {
    const std::string file = image("cached.png", 1, 3);
    engine::Texture* texture = ResourceUtil::getTexureFromCache(file.c_str());
    ASSERT_NE(texture, nullptr);
    KdTiledButton* b = place(KdTiledButton::create(texture, true, true, -128));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTexture(), texture);
    // The sheet has three frames stacked, and a new button shows just the first, not the whole
    // texture.
    EXPECT_EQ(b->getTextureRect(),
              engine::Rect(0, 0, kit_testing::kFrameWidth, kit_testing::kFrameHeight));
}

} // namespace
