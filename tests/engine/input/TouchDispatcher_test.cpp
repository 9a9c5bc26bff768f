/*
 * Sends touches through the Harness and compares which delegates heard them, in what order. Each
 * probe writes its name, the kind of event and the touch id into the fixture's journal, so one
 * list shows both the order and the silence of the others. Probes are registered with a priority,
 * and lower numbers are asked first. Some probes change the set of delegates from inside their own
 * callback, which must not disturb the event being dispatched.
 */
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::Harness;
using testing_support::TouchProbe;
using Journal = std::vector<std::string>;

namespace {

class TouchDispatch : public ::testing::Test {
protected:
    TouchDispatcher& touches() { return Director::instance().getTouchDispatcher(); }
    // Creates a probe and registers it at once, so the order of calls in a test is the
    // registration order. claims decides whether it takes a touch at its start, swallows whether a
    // claimed touch is hidden from those behind it.
    TouchProbe* probe(const std::string& name, bool claims, int priority, bool swallows = true) {
        TouchProbe* p = TouchProbe::create(name, &journal, claims);
        touches().addTargetedDelegate(p, priority, swallows);
        return p;
    }

    Harness h;
    Journal journal;
};

} // namespace

TEST_F(TouchDispatch, OffersTheStartInPriorityOrderAndEqualPrioritiesInRegistrationOrder) {
    // Registered out of order: only the priority can put this one last. The two probes at -128 are
    // told apart by their registration alone.
    probe("late", false, 5);
    probe("first", false, -128);
    probe("second", false, -128);
    probe("middle", false, -123);
    h.touchDown(0, {1, 1});
    EXPECT_EQ(journal,
              (Journal{"first:began:0", "second:began:0", "middle:began:0", "late:began:0"}));
}

TEST_F(TouchDispatch, OnlyTheClaimerGetsMovesAndTheEndAndASwallowerHidesTheTouch) {
    probe("refuses", false, -130);
    probe("claims", true, -128);
    probe("behind", true, -123);
    // The one that refuses is asked but hears no more of the touch. The swallowing claimer stops
    // the offer, so the probe behind it is not even asked.
    h.touchDown(0, {1, 1});
    h.touchMove(0, {2, 2});
    h.touchUp(0, {2, 2});
    EXPECT_EQ(journal,
              (Journal{"refuses:began:0", "claims:began:0", "claims:moved:0", "claims:ended:0"}));
}

TEST_F(TouchDispatch, ANonSwallowingClaimerLetsTheTouchGoOnAndBothGetTheEnd) {
    // Claims without swallowing, so the button behind it can claim the same touch and both follow
    // it to the end.
    probe("watcher", true, 0, false);
    probe("button", true, 10);
    h.touchDown(0, {1, 1});
    h.touchUp(0, {1, 1});
    EXPECT_EQ(journal,
              (Journal{"watcher:began:0", "button:began:0", "watcher:ended:0", "button:ended:0"}));
}

TEST_F(TouchDispatch, EachTouchIdIsDispatchedOnItsOwn) {
    TouchProbe* first = probe("a", true, 0);
    // Runs after the probe has written its note. The journal thus has one entry at the first touch
    // and two at the second, when the probe removes itself.
    first->onBegan = [this, first] {
        // Claims only its first touch: the second finger must reach the delegate behind.
        if (journal.size() > 1)
            touches().removeDelegate(first);
    };
    probe("b", true, 1);
    h.touchDown(1, {1, 1});
    h.touchDown(2, {5, 5});
    h.touchMove(2, {6, 6});
    // Touch 1 belonged to the removed probe and was not offered to b, so this move reaches nobody.
    h.touchMove(1, {2, 2});
    EXPECT_EQ(journal, (Journal{"a:began:1", "a:began:2", "b:began:2", "b:moved:2"}))
        << "a was removed while holding touch 1: it hears nothing more of it";
}

TEST_F(TouchDispatch, ADelegateAddedDuringAnEventWaitsForTheNextAndOneRemovedHearsNothingMore) {
    TouchProbe* adder = probe("adder", false, 0);
    TouchProbe* victim = probe("victim", false, 5);
    adder->onBegan = [this, victim] {
        // True only in the first callback, as the adder's own note is already in the journal.
        if (journal.size() == 1) {
            // Priority 1 lies behind the adder, so the newcomer would be next in line for this
            // touch if additions took effect at once.
            probe("newcomer", false, 1);
            touches().removeDelegate(victim);
        }
    };
    h.touchDown(0, {1, 1});
    h.touchUp(0, {1, 1});
    h.touchDown(1, {1, 1});
    EXPECT_EQ(journal, (Journal{"adder:began:0", "adder:began:1", "newcomer:began:1"}));
}

TEST_F(TouchDispatch, ADelegateThatFreesItselfInItsOwnCallbackFinishesSafely) {
    // A button whose listener closes its own screen: the screen and button go mid-callback.
    h.run(Scene::create());
    TouchProbe* button = TouchProbe::create("button", &journal, true);
    h.runningScene()->addChild(button);
    touches().addTargetedDelegate(button, 0, true);
    // Both holds on the button are given up while its own callback is running. Nothing uses the
    // button after the last call.
    button->onEnded = [this, button] {
        touches().removeDelegate(button);
        button->removeFromParentAndCleanup(true);
    };
    h.frame();
    h.touchDown(0, {1, 1});
    h.touchUp(0, {1, 1});
    h.frame();
    EXPECT_EQ(touches().delegateCount(), 0u);
    EXPECT_EQ(journal.back(), "button:ended:0");
}

TEST_F(TouchDispatch, ACancelReachesOnlyTheClaimer) {
    probe("claims", true, 0);
    probe("other", true, 1);
    h.touchDown(3, {1, 1});
    h.touchCancel(3, {1, 1});
    // The cancel has ended the claim, so a later move with the same id goes nowhere.
    h.touchMove(3, {2, 2});
    EXPECT_EQ(journal, (Journal{"claims:began:3", "claims:cancelled:3"}));
}

TEST_F(TouchDispatch, NoTouchReachesTheGameDuringASceneTransition) {
    h.run(Scene::create());
    probe("game", true, 0);
    Director::instance().replaceScene(TransitionFade::create(0.6f, Scene::create()));
    h.frame();
    // Falls into the fade, where both the start and the end of the tap are dropped, although the
    // probe is registered and would claim it.
    h.tap({1, 1});
    EXPECT_TRUE(journal.empty());
    // Outlasts the 0.6 s fade. The same tap then gets through without registering the probe again.
    h.advance(0.7f);
    h.tap({1, 1});
    EXPECT_EQ(journal, (Journal{"game:began:0", "game:ended:0"}));
}
