/*
 * Runs one set of touch checks against three kinds of button through their shared base type. The
 * fixture builds the kind named by the test parameter, and its listener calls are counted in a
 * recorder. Touches go in through the harness; a test then reads the click count and, from the
 * stage's journal, whether a touch got past the button to the delegate behind it. The journal
 * keeps its old notes, so a test that asks about a later touch gives that touch an id of its own.
 */
#include "Classes/kit/KdAudioControlButton.h"
#include "Classes/kit/KdScaleButton.h"
#include "Classes/kit/KdTiledButton.h"
#include "tests/game/kit/KitStage.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using engine::Point;
using kit_testing::ClickRecorder;
using kit_testing::kCentre;

// Rules every kind of button shares, run on each kind. A scale button reports its click only
// after its press animation, so every check lets that animation finish first.
namespace {

// 120 points from kCentre along y, where the button's box reaches only 40.
const Point kOutside{320, 600};
// Longer than the whole press animation of the scale button made here: 0.1 s for each half, about
// 0.2 s in total.
constexpr float kClickTime = 0.5f;

enum class Kind { Tiled, Toggle, Scale };

std::string kindName(Kind kind) {
    switch (kind) {
    case Kind::Tiled:
        return "Tiled";
    case Kind::Toggle:
        return "Toggle";
    case Kind::Scale:
        return "Scale";
    }
    return "Unknown";
}

// Gives each instance a readable suffix, such as ATapClicksOnce/Tiled, in place of an index.
std::string kindTestName(const testing::TestParamInfo<Kind>& param) {
    return kindName(param.param);
}

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Kind.
// Without it a failing parameter would not be printed by name.
void PrintTo(Kind kind, std::ostream* out) {
    *out << kindName(kind);
}

// A parent that goes away in its own click listener, as a dialog closing itself does.
class ClosingPanel : public engine::Node {
public:
    static ClosingPanel* create(bool* died) {
        auto* panel = new ClosingPanel(died);
        // The pool takes over the creating reference, so once the scene holds the panel, removing
        // it can bring the destructor to run.
        panel->autorelease();
        return panel;
    }
    ~ClosingPanel() override { *died_ = true; }
    void close() { removeFromParent(); }

private:
    explicit ClosingPanel(bool* died) : died_(died) {}
    // Not owned. The destructor writes through it, so the bool must outlive the panel; the test
    // keeps it on its own stack.
    bool* died_;
};

class KdButtonKindsTest : public kit_testing::KitStage, public testing::WithParamInterface<Kind> {
protected:
    // Builds a button that is not yet on the stage, so a test can look at it before it is placed
    // or give it another parent. The first two kinds get a picture of two stacked frames, the
    // scale kind a single frame, which makes the box 120 × 80 for all three.
    KdAbstractButton* make() {
        switch (GetParam()) {
        case Kind::Tiled:
            return KdTiledButton::create(image("kind.png", 1, 2).c_str(), false, true, -128);
        case Kind::Toggle:
            return KdAudioControlButton::createKdAudioControlButton(image("kind.png", 1, 2).c_str(),
                                                                    true, -128);
        case Kind::Scale:
            return KdScaleButton::createButtonSprite(image("kind.png", 1, 1).c_str(), 0.1f, 0.8f,
                                                     -128);
        }
        return nullptr;
    }
    KdAbstractButton* button() {
        KdAbstractButton* b = place(make());
        // place() has already recorded a failure for a null button; the check lets the test go on
        // to its own ASSERT_NE and stop there.
        if (b)
            b->setOnClickListener(&owner, &ClickRecorder::clicked);
        return b;
    }
    // A tap, then time for a scale button's animation.
    void tapAndSettle(int id = 0) {
        harness.tap(kCentre, id);
        harness.advance(kClickTime);
    }
    int clicks() const { return int(owner.calls.size()); }

    ClickRecorder owner;
};

TEST_P(KdButtonKindsTest, ATapClicksOnce) {
    ASSERT_NE(button(), nullptr);
    tapAndSettle();
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(reachedBehind(0));
    tapAndSettle();
    EXPECT_EQ(clicks(), 2);
}

TEST_P(KdButtonKindsTest, ASecondTouchOnAPressedButtonFallsThroughToTheDelegateBehind) {
    ASSERT_NE(button(), nullptr);
    harness.touchDown(0, kCentre);
    harness.touchDown(1, kCentre);
    EXPECT_FALSE(reachedBehind(0));
    EXPECT_TRUE(reachedBehind(1));
    // The first finger owns the press. Lifting the second must not click, and lifting the first
    // still must.
    harness.touchUp(1, kCentre);
    harness.advance(kClickTime);
    EXPECT_EQ(clicks(), 0);
    harness.touchUp(0, kCentre);
    harness.advance(kClickTime);
    EXPECT_EQ(clicks(), 1);
}

TEST_P(KdButtonKindsTest, AHiddenButtonClaimsNothingButAHiddenParentDoesNotMatter) {
    KdAbstractButton* b = button();
    ASSERT_NE(b, nullptr);
    b->setVisible(false);
    tapAndSettle(0);
    EXPECT_TRUE(reachedBehind(0));
    EXPECT_EQ(clicks(), 0);

    b->setVisible(true);
    // Only the button's own visibility counts, so it still claims a tap under a hidden panel. The
    // tap uses id 1 because the journal already holds a note for touch 0.
    panel->setVisible(false);
    tapAndSettle(1);
    EXPECT_FALSE(reachedBehind(1));
    EXPECT_EQ(clicks(), 1);
}

TEST_P(KdButtonKindsTest, ATouchEndingOutsideWithoutAMoveLeavesTheButtonReady) {
    ASSERT_NE(button(), nullptr);
    harness.touchDown(0, kCentre);
    // No move is sent, so the button learns only from the release that the finger has left its
    // box.
    harness.touchUp(0, kOutside);
    harness.advance(kClickTime);
    EXPECT_EQ(clicks(), 0);
    tapAndSettle(1);
    EXPECT_FALSE(reachedBehind(1)) << "the button took the next touch";
    EXPECT_EQ(clicks(), 1);
}

TEST_P(KdButtonKindsTest, ACancelledTouchClicksNothingAndLeavesTheButtonReady) {
    ASSERT_NE(button(), nullptr);
    harness.touchDown(0, kCentre);
    harness.touchCancel(0, kCentre);
    harness.advance(kClickTime);
    EXPECT_EQ(clicks(), 0);
    tapAndSettle(1);
    EXPECT_EQ(clicks(), 1);
}

TEST_P(KdButtonKindsTest, TheButtonListensOnlyWhileOnTheStage) {
    engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
    KdAbstractButton* b = make();
    ASSERT_NE(b, nullptr);
    b->setOnClickListener(&owner, &ClickRecorder::clicked);
    EXPECT_FALSE(touches.isRegistered(b));
    place(b);
    EXPECT_TRUE(touches.isRegistered(b));
    // Keeps the button alive through the frames it spends without a parent. The matching release()
    // comes once the panel holds it again.
    b->retain();
    b->removeFromParentAndCleanup(false);
    EXPECT_FALSE(touches.isRegistered(b));
    tapAndSettle(0);
    EXPECT_TRUE(reachedBehind(0));
    place(b);
    b->release();
    tapAndSettle(1);
    EXPECT_EQ(clicks(), 1);
}

TEST_P(KdButtonKindsTest, AListenerThatRemovesTheButtonsParentEndsTheClickSafely) {
    bool died = false;
    ClosingPanel* dialog = ClosingPanel::create(&died);
    scene->addChild(dialog);
    KdAbstractButton* b = make();
    ASSERT_NE(b, nullptr);
    b->setPosition(kCentre);
    dialog->addChild(b);
    // The listener is the button's own parent, so close() takes the button off the stage while it
    // is still delivering the click.
    b->setOnClickListener(dialog, &ClosingPanel::close);

    tapAndSettle(0);
    EXPECT_TRUE(died);
    EXPECT_EQ(engine::Director::instance().getTouchDispatcher().delegateCount(), 1u)
        << "only the delegate behind is left";
    tapAndSettle(1);
    EXPECT_TRUE(reachedBehind(1));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KdButtonKindsTest,
                         testing::Values(Kind::Tiled, Kind::Toggle, Kind::Scale), kindTestName);

} // namespace
