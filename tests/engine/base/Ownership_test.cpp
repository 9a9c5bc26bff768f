/*
 * Follows who keeps a node alive: the frame's autorelease pool, a parent or a running action. Each
 * test hands a DeathProbe a flag that turns true when the node is freed, then drops the holders
 * one by one.
 */
#include "engine/actions/BasicActions.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::DeathProbe;
using testing_support::Harness;

TEST(Ownership, AnAutoreleasedNodeThatNobodyKeepsIsFreedAtTheEndOfTheFrame) {
    Harness h;
    h.run(Scene::create());
    bool died = false;
    DeathProbe::create(&died);
    EXPECT_FALSE(died);
    h.frame();
    EXPECT_TRUE(died);
}

TEST(Ownership, AParentKeepsItsChildAndARemovedChildIsFreed) {
    Harness h;
    h.run(Scene::create());
    bool died = false;
    DeathProbe* child = DeathProbe::create(&died);
    h.runningScene()->addChild(child);
    h.frame();
    EXPECT_FALSE(died);
    // The parent was the last holder, so the child dies within this call and not at the end of a
    // frame.
    h.runningScene()->removeChild(child, true);
    EXPECT_TRUE(died);
}

TEST(Ownership, ARunningActionKeepsItsTargetAlive) {
    Harness h;
    h.run(Scene::create());
    bool died = false;
    DeathProbe* node = DeathProbe::create(&died);
    h.runningScene()->addChild(node);
    node->runAction(MoveTo::create(0.5f, {100, 100}));
    h.frame();
    // Off the stage without cleanup, the move waits, and holds its node.
    h.runningScene()->removeChild(node, false);
    h.frame();
    EXPECT_FALSE(died);
    // Stopping the move drops the last hold, so the node is freed during its own call and the
    // pointer must not be used again.
    node->stopAllActions();
    EXPECT_TRUE(died);
}

TEST(Ownership, CleanupStopsActionsAndTimersSoTheNodeCanDie) {
    Harness h;
    h.run(Scene::create());
    bool died = false;
    DeathProbe* node = DeathProbe::create(&died);
    h.runningScene()->addChild(node);
    node->runAction(MoveTo::create(5, {100, 100}));
    node->schedule(&DeathProbe::tick, 0.1f);
    h.frame();
    // With cleanup, the action and the timer let go as well. Neither has finished: the move was to
    // last 5 seconds.
    node->removeFromParentAndCleanup(true);
    EXPECT_TRUE(died);
    h.advance(1); // a dead node's timer must not fire
}
