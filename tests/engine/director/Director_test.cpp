/*
 * Runs the director frame by frame through a Harness and compares what each frame delivered, drew
 * or changed on the stage. Probe scenes push their enter, entered and exit calls into a journal
 * that the test owns, so the order of a scene change is checked as a list of strings. Load waiters
 * note the director's frame counter at each arrival, which ties a texture callback to the frame it
 * came in. A test asks for something first, then lets time pass with frame(), advance() or
 * mainLoop(), and only then compares, because a replaced scene does not come on before the next
 * frame.
 */
#include "engine/actions/BasicActions.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::Harness;
using Journal = std::vector<std::string>;

namespace {

// A scene that writes its life on the stage into a journal.
class StageProbe : public Scene {
public:
    // The scene goes to the autorelease pool, so the caller does not own the pointer. A scene
    // handed to run() or replaceScene() is from then on kept by the stage.
    static StageProbe* create(std::string name, Journal* journal) {
        auto* s = new StageProbe(std::move(name), journal);
        s->init();
        s->autorelease();
        return s;
    }
    // The base class runs first here and last in onExit(), so both notes are written while the
    // scene counts as being on the stage.
    void onEnter() override {
        Scene::onEnter();
        journal_->push_back(name_ + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        journal_->push_back(name_ + " entered");
    }
    void onExit() override {
        journal_->push_back(name_ + " exit");
        Scene::onExit();
    }
    void tick(float dt) { steps.push_back(dt); }

    // The time step of each tick, in call order. It stays empty unless a test schedules tick().
    std::vector<float> steps;

private:
    StageProbe(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
    std::string name_;
    // Not owned. The scene may still write its exit while the Harness is torn down, so tests
    // declare the journal before the Harness and it is destroyed after it.
    Journal* journal_;
};

// Notes the frame each of its pictures arrives in; the first arrival may ask for one more.
class LoadWaiter : public Ref {
public:
    // The counter still holds its value from before the frame while loads are delivered, so an
    // arrival in the next frame equals a getTotalFrames() read just before h.frame().
    void loaded(Texture* texture) {
        arrivals.push_back(Director::instance().getTotalFrames());
        pictures.push_back(texture);
        if (followUp.empty())
            return;
        // The name is taken out before the new load is asked for, so the follow-up's own arrival
        // finds followUp empty and the chain ends after one extra load.
        const std::string next = std::move(followUp);
        // A moved-from string has an unspecified value, so only this makes the empty() check above
        // reliable at the next arrival.
        followUp.clear();
        TextureCache::instance().addImageAsync(next, this, &LoadWaiter::loaded);
    }

    std::vector<unsigned long> arrivals;
    std::vector<Texture*> pictures;
    std::string followUp;
};

} // namespace

TEST(Director, WaitingForTextureLoadsDeliversInAFrameEveryLoadQueuedBeforeIt) {
    Harness h;
    // Large enough that its decode is still under way when a frame that does not wait starts.
    const std::string large = h.rootDir() + "/large.png";
    const std::string small = h.rootDir() + "/small.png";
    ASSERT_TRUE(testing_support::writePng(large, 1600, 1600, {255, 0, 0, 255}));
    ASSERT_TRUE(testing_support::writePng(small, 2, 2, {0, 0, 255, 255}));
    Director& director = Director::instance();
    director.setWaitsForTextureLoads(true);
    h.run(Scene::create());
    // Holds the waiter for the whole test. The autorelease pool alone would let go of it while
    // frames are still running.
    RefPtr<LoadWaiter> waiter(autoreleased(new LoadWaiter()));
    waiter->followUp = small;
    TextureCache& cache = TextureCache::instance();
    // The slow picture is asked for first. If the frame did not wait, its arrival would fall into
    // a later frame than the one expected below.
    cache.addImageAsync(large, waiter.get(), &LoadWaiter::loaded);
    cache.addImageAsync(small, waiter.get(), &LoadWaiter::loaded);

    const unsigned long frame = director.getTotalFrames();
    h.frame();
    // With the counter at n before the frame, both queued loads arrive in frame n. The follow-up
    // is asked for during the first of these arrivals and is still pending afterwards, although
    // the frame waits for loads.
    EXPECT_EQ(waiter->arrivals, (std::vector<unsigned long>{frame, frame}));
    ASSERT_EQ(waiter->pictures.size(), 2u);
    EXPECT_NE(waiter->pictures[0], nullptr);
    EXPECT_NE(waiter->pictures[1], nullptr);
    EXPECT_EQ(cache.pendingLoadCount(), 1u)
        << "a load asked for during the frame waits for the next";

    h.frame();
    // The follow-up was pending when this frame began, so it arrives in n + 1 and leaves nothing
    // queued.
    EXPECT_EQ(waiter->arrivals, (std::vector<unsigned long>{frame, frame, frame + 1}));
    EXPECT_EQ(cache.pendingLoadCount(), 0u);
}

namespace {

// Notes the frame each of its pictures arrives in, and hands over to `next` at the first, as a
// loading screen does at its last awaited picture.
class HandOverWaiter : public Ref {
public:
    void loaded(Texture*) {
        arrivals.push_back(Director::instance().getTotalFrames());
        // The arrival has already been counted, so a size of 1 means the first one. Later arrivals
        // must not ask for the scene again.
        if (arrivals.size() == 1)
            Director::instance().replaceScene(next.get());
    }

    std::vector<unsigned long> arrivals;
    // Keeps the scene alive from its creation until the hand-over, and lets the test compare it
    // with the running scene afterwards.
    RefPtr<Scene> next;
};

} // namespace

TEST(Director, ALoadThatChangesTheSceneIsItsFramesLastAndTheNextSceneShowsInThatFrame) {
    // The rule must hold in both modes: stopping after a scene change takes precedence even over a
    // director that waits for loads.
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "waiting for loads" : "on the real clock");
        Harness h;
        const std::string small = h.rootDir() + "/small.png";
        ASSERT_TRUE(testing_support::writePng(small, 2, 2, {0, 0, 255, 255}));
        Director& director = Director::instance();
        director.setWaitsForTextureLoads(waits);
        h.run(Scene::create());
        RefPtr<HandOverWaiter> waiter(autoreleased(new HandOverWaiter()));
        waiter->next = Scene::create();
        TextureCache& cache = TextureCache::instance();
        // Cached already, so that every completion is ready for the first frame.
        ASSERT_NE(cache.addImage(small), nullptr);
        // Three loads of the same picture give three separate callbacks. The first one changes the
        // scene and so ends the delivery for that frame, which leaves two pending.
        for (int i = 0; i < 3; ++i)
            cache.addImageAsync(small, waiter.get(), &HandOverWaiter::loaded);

        const unsigned long frame = director.getTotalFrames();
        h.frame();
        EXPECT_EQ(waiter->arrivals, (std::vector<unsigned long>{frame}));
        EXPECT_EQ(h.runningScene(), waiter->next.get());
        EXPECT_EQ(cache.pendingLoadCount(), 2u);

        h.frame();
        // The two held-back loads both come in the following frame, since neither of them changes
        // the scene. They still reach the waiter although the scene that was running when they
        // were asked for is gone.
        EXPECT_EQ(waiter->arrivals, (std::vector<unsigned long>{frame, frame + 1, frame + 1}));
        EXPECT_EQ(cache.pendingLoadCount(), 0u);
    }
}

TEST(Director, AFadeEntersTheNewSceneAtTheStartAndExitsTheOldOneAtTheEnd) {
    Journal journal;
    Harness h;
    h.run(StageProbe::create("home", &journal));
    // Drops the notes of home coming on, so that the lists below hold only what the fade causes.
    journal.clear();
    auto* game = StageProbe::create("game", &journal);
    Director::instance().replaceScene(TransitionFade::create(0.6f, game));
    h.frame();
    EXPECT_EQ(journal, Journal({"game enter"}));
    // Together with the first frame's 1/60 s this is about 0.567 s, still short of the 0.6 s fade,
    // so home must not have left yet.
    h.advance(0.55f);
    EXPECT_EQ(journal, Journal({"game enter"}));
    // Now about 0.667 s have passed and the fade is over. The old scene exits before the new one
    // is told that its transition finished.
    h.advance(0.1f);
    EXPECT_EQ(journal, Journal({"game enter", "home exit", "game entered"}));
    EXPECT_EQ(h.runningScene(), game);
}

// Two fades asked for in one frame: the last one asked for runs and ends on its scene; the first
// never comes on the stage.
TEST(Director, OfTwoFadesAskedForInOneFrameTheLastRunsToItsEnd) {
    Journal journal;
    Harness h;
    h.run(StageProbe::create("home", &journal));
    journal.clear();
    auto* first = StageProbe::create("first", &journal);
    auto* second = StageProbe::create("second", &journal);
    Director::instance().replaceScene(TransitionFade::create(0.3f, first));
    Director::instance().replaceScene(TransitionFade::create(0.3f, second));
    // Long enough for one fade of 0.3 s but not for two in a row, which would need 0.6 s. A
    // director that queued both fades would fail here.
    h.advance(0.5f);
    EXPECT_EQ(h.runningScene(), second);
    EXPECT_EQ(journal, Journal({"second enter", "home exit", "second entered"}));
}

// A scene asked for while a fade runs (a screen that finishes leaving, say, as the fade away
// from it is under way) ends that fade at once: its old scene leaves, and then either a new fade
// starts from the scene the first one brought on, or a plain new scene replaces both.
TEST(Director, ASceneAskedForDuringAFadeEndsItAndComesOn) {
    for (const bool fades : {true, false}) {
        SCOPED_TRACE(fades ? "a second fade" : "a plain scene");
        Journal journal;
        Harness h;
        h.run(StageProbe::create("home", &journal));
        Director::instance().replaceScene(
            TransitionFade::create(0.6f, StageProbe::create("first", &journal)));
        // Stops halfway through the 0.6 s fade, with home and first both on the stage.
        h.advance(0.3f);
        journal.clear();
        auto* last = StageProbe::create("last", &journal);
        // The cast gives both branches a common type: a TransitionFade pointer and a StageProbe
        // pointer do not convert to each other, but both convert to a Scene pointer.
        Director::instance().replaceScene(
            fades ? static_cast<Scene*>(TransitionFade::create(0.6f, last)) : last);
        h.frame();
        // In both cases the broken-off fade is completed first, with home leaving and first being
        // told it has entered. A second fade then keeps first on the stage as its old scene, while
        // a plain scene makes it exit at once.
        EXPECT_EQ(journal, fades ? Journal({"home exit", "first entered", "last enter"})
                                 : Journal({"home exit", "first entered", "first exit",
                                            "last enter", "last entered"}));
        h.advance(0.7f);
        EXPECT_EQ(h.runningScene(), last);
        EXPECT_TRUE(last->isRunning());
        // A plain scene had its full journal after one frame. Only the second fade has an ending
        // left to check, where first exits before last is told it has entered.
        if (fades) {
            EXPECT_EQ(journal, Journal({"home exit", "first entered", "last enter", "first exit",
                                        "last entered"}));
        }
    }
}

TEST(Director, AReplacedSceneChangesAtTheEndOfTheFrame) {
    Journal journal;
    Harness h;
    h.run(StageProbe::create("a", &journal));
    auto* b = StageProbe::create("b", &journal);
    Director::instance().replaceScene(b);
    // replaceScene() only notes the request. Code that runs later in the same frame still finds
    // the old scene running.
    EXPECT_NE(h.runningScene(), b);
    h.frame();
    EXPECT_EQ(h.runningScene(), b);
    EXPECT_EQ(journal, Journal({"a enter", "a entered", "a exit", "b enter", "b entered"}));
}

TEST(Director, TheFirstFrameAfterTheLoopWasStoppedAdvancesOneInterval) {
    Journal journal;
    Harness h;
    auto* scene = StageProbe::create("s", &journal);
    h.run(scene);
    // Without an interval the tick fires every frame, so steps records exactly the time step the
    // director handed out.
    scene->schedule(&StageProbe::tick);
    Director& director = Director::instance();
    director.stopAnimation();
    director.mainLoop(10.0);
    EXPECT_TRUE(scene->steps.empty()) << "a stopped loop draws no frame";
    director.startAnimation();
    // The same 10 s are passed twice with different results. The first frame after
    // startAnimation() ignores the measured time and takes 1/60 s, while the second is cut to 0.25
    // s. The -1 s that follows becomes 0.
    director.mainLoop(10.0);
    director.mainLoop(10.0);
    director.mainLoop(-1.0);
    ASSERT_EQ(scene->steps.size(), 3u);
    EXPECT_FLOAT_EQ(scene->steps[0], 1.0f / 60);
    EXPECT_FLOAT_EQ(scene->steps[1], 0.25f) << "any other frame is capped";
    EXPECT_FLOAT_EQ(scene->steps[2], 0.0f) << "time never runs backwards";
}

TEST(Director, EndLeavesTheStageAndAsksTheHostToQuit) {
    Journal journal;
    Harness h;
    h.run(StageProbe::create("home", &journal));
    // end() only marks the director as ending. The exit of the scene, the quit request to the host
    // and the reset of the mark all happen in the next frame.
    Director::instance().end();
    EXPECT_TRUE(Director::instance().isEnding());
    EXPECT_NE(journal.back(), "home exit") << "the scene is still there to be looked at";
    h.frame();
    EXPECT_FALSE(Director::instance().isEnding());
    EXPECT_EQ(journal.back(), "home exit");
    EXPECT_TRUE(h.host().isQuitRequested());
    EXPECT_EQ(h.runningScene(), nullptr);
}

TEST(Director, TheDesignIsStretchedOverTheWholeFrame) {
    // The design is 640 by 960, so this frame gives a scale of 480 / 640 = 0.75 across and 960 /
    // 960 = 1 upwards. The two axes are scaled independently, without borders.
    Harness h(Harness::Options{480, 960, false});
    Director& d = Director::instance();
    EXPECT_FLOAT_EQ(d.getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(d.getScaleY(), 1.0f);
    EXPECT_EQ(d.getWinSize(), Size(640, 960));
    // Window points count from the top and design points from the bottom. x becomes 240 / 0.75 =
    // 320, and y = 0 at the window's top edge becomes the full height of 960.
    const Point p = d.convertFromWindow({240, 0});
    EXPECT_FLOAT_EQ(p.x, 320);
    EXPECT_FLOAT_EQ(p.y, 960);
}

namespace {
struct FrameSizeProbe {
    std::vector<Size> seen;
    // The size is read back from the director rather than passed in, which also shows that the new
    // size is already in place when listeners are called.
    void changed() { seen.push_back(Director::instance().getFrameSize()); }
};
} // namespace

TEST(Director, TellsTheFrameSizeListenersOfEachChangeOnly) {
    Harness h;
    FrameSizeProbe probe;
    // Kept in a variable because the same listener value is needed again to remove it.
    const Listener<> listener(&probe, &FrameSizeProbe::changed);
    Director& d = Director::instance();
    d.getFrameSizeListeners().add(listener);
    const Size start = d.getFrameSize();
    // Of the five calls here only the first one with 800 by 600 is told. The unchanged size, the
    // zero width, the repeat and the change after removal all bring no call.
    d.setFrameSize(start.width, start.height);
    d.setFrameSize(0, 300);
    d.setFrameSize(800, 600);
    d.setFrameSize(800, 600);
    d.getFrameSizeListeners().remove(listener);
    d.setFrameSize(400, 300);
    EXPECT_EQ(probe.seen, std::vector<Size>{Size(800, 600)});
}

TEST(Director, AFrameIsDrawnOnlyWhenItWouldShowSomethingElse) {
    // One row of the table. The lambdas capture nothing, which is what lets them convert to a
    // plain function pointer, so everything they change has to come in through the parameters.
    struct Change {
        const char* what;
        void (*apply)(Sprite* sprite, Label* label, Node* root);
    };
    // Each row must really differ from the state built in the loop below. Setting a value the node
    // already has would not show that the change is noticed.
    const Change changes[] = {
        {"nothing", [](Sprite*, Label*, Node*) {}},
        {"a position", [](Sprite* s, Label*, Node*) { s->setPositionX(s->getPosition().x + 1); }},
        {"a scale", [](Sprite* s, Label*, Node*) { s->setScale(1.5f); }},
        {"a rotation", [](Sprite* s, Label*, Node*) { s->setRotation(10); }},
        {"an anchor",
         [](Sprite* s, Label*, Node*) {
             s->setAnchorPoint({0, 0});
         }},
        {"an opacity", [](Sprite* s, Label*, Node*) { s->setOpacity(100); }},
        {"a colour",
         [](Sprite* s, Label*, Node*) {
             s->setColor({255, 0, 0});
         }},
        {"hidden", [](Sprite* s, Label*, Node*) { s->setVisible(false); }},
        {"a part of the picture",
         [](Sprite* s, Label*, Node*) {
             s->setTextureRect({0, 0, 4, 4});
         }},
        {"the filtering",
         [](Sprite* s, Label*, Node*) { s->getTexture()->setAntiAliasTexParameters(); }},
        {"a text", [](Sprite*, Label* l, Node*) { l->setString("other"); }},
        {"a child added",
         [](Sprite*, Label*, Node* root) { root->addChild(Sprite::create("buy.png")); }},
        {"a child removed", [](Sprite* s, Label*, Node*) { s->removeFromParent(); }},
        {"an order", [](Sprite* s, Label*, Node* root) { root->reorderChild(s, 5); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // A fresh engine for each row, so that no change or pending redraw carries over from the
        // row before.
        Harness harness;
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::create("buy.png");
        sprite->setPosition(100, 100);
        Label* label = Label::create("text", "Arial", 20);
        label->setPosition(200, 200);
        scene->addChild(sprite);
        scene->addChild(label);
        harness.run(scene);
        // run() has already shown the scene, so this frame has nothing new and must be skipped. It
        // is the baseline for the change that follows.
        harness.frame();
        Director& director = Director::instance();
        EXPECT_FALSE(director.wasFrameDrawn());
        change.apply(sprite, label, scene);
        harness.frame();
        // The first row is the control and is recognised by its name, so no other row may be
        // called "nothing".
        const bool changed = std::string(change.what) != "nothing";
        EXPECT_EQ(director.wasFrameDrawn(), changed);
        // One change costs one drawn frame; the next one is skipped again.
        harness.frame();
        EXPECT_FALSE(director.wasFrameDrawn());
        // Forces a drawn frame although no node has changed since the last one.
        director.setNeedsRedraw();
        harness.frame();
        EXPECT_TRUE(director.wasFrameDrawn());
    }
}

TEST(Director, IsStillOnlyWithNoTimerActionOrLoadLeft) {
    Harness harness;
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("buy.png");
    scene->addChild(sprite);
    harness.run(scene);
    harness.frame();
    Director& director = Director::instance();
    EXPECT_TRUE(director.isStill());

    sprite->runAction(MoveBy::create(0.1f, {10, 0}));
    EXPECT_FALSE(director.isStill());
    // Runs past the 0.1 s of the action, with frames to spare for drawing the last position.
    harness.advance(0.2f);
    EXPECT_TRUE(director.isStill());

    struct LoadProbe : Ref {
        void loaded(Texture*) {}
    };
    TextureCache::instance().addImageAsync("buy_down.png", autoreleased(new LoadProbe()),
                                           &LoadProbe::loaded);
    EXPECT_FALSE(director.isStill());
    // Takes the decoder's speed out of the test: the load is finished before the frame that must
    // leave the director still.
    TextureCache::instance().waitForPendingLoads();
    harness.frame();
    EXPECT_TRUE(director.isStill());

    // A requested redraw counts as work by itself, with no timer, action or load behind it, until
    // a frame has carried it out.
    director.setNeedsRedraw();
    EXPECT_FALSE(director.isStill());
    harness.frame();
    EXPECT_TRUE(director.isStill());
}

namespace {

// A scene that asks for another one as soon as it is on the stage for good, as a loading screen
// does.
class Forwarder : public Scene {
public:
    Journal journal;
    static Forwarder* create() {
        auto* s = new Forwarder();
        s->init();
        s->autorelease();
        return s;
    }
    // Called from inside the director's own scene change, so the replaceScene() below arrives
    // while a transition is being finished.
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        StageProbe* follower = StageProbe::create("follower", &journal);
        // The timer ties the follower to the scheduler although it has not been on the stage. That
        // makes the order of destruction matter at the end of the engine.
        follower->schedule(&StageProbe::tick, 1.0f);
        Director::instance().replaceScene(follower);
    }
};

} // namespace

TEST(Director, EndingInTheMiddleOfAFadeDropsTheSceneAskedForOnTheWayOut) {
    Harness h;
    h.run(Scene::create());
    Director::instance().replaceScene(TransitionFade::create(0.6f, Forwarder::create()));
    // Only 0.1 s of the 0.6 s fade runs, so the forwarder is on the stage but has not asked for
    // its follower yet. There is no expectation to compare: the test passes if the Harness can be
    // destroyed at the closing brace.
    h.advance(0.1f);
    // The harness ends the engine mid-fade: the fade's new scene asks for its follower while
    // it leaves, and that follower must go before the scheduler does.
}
