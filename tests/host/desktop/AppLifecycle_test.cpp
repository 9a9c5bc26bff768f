/*
 * Drives AppLifecycle through launch, minimising, restoring, device reset and resizing, and checks
 * what the director, the scenes and the textures make of it. The first surfaceReady() creates the
 * application and runs the splash, which hands over to the chosen screen on the next frame. A
 * later surfaceReady() with the application already there only brings the textures back. The
 * engine's singletons are shared by all steps, so the harness has to exist before they are
 * touched, and a frame has to run before a test looks for the screen after the splash.
 */
#include "Classes/app/GameApplication.h"

#include "Classes/app/GameResources.h"
#include "Classes/app/SplashScene.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameMode.h"
#include "Classes/round/GameScene.h"
#include "Classes/screens/HighScoreScene.h"
#include "engine/actions/BasicActions.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "host/desktop/AppLifecycle.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <map>

namespace {
using engine::Director;
using testing_support::GameHarness;

// The board's dots by slot: where each is and which colour it has.
std::map<int, std::pair<engine::Point, int>> boardOf(GameHarness& harness) {
    // Keyed by tag, so two boards compare equal only if the same slots hold the same colours at
    // the same places, whatever order findAll() returns the dots in.
    std::map<int, std::pair<engine::Point, int>> dots;
    for (GameDotSprite* dot : harness.findAll<GameDotSprite>())
        dots[dot->getTag()] = {dot->getPosition(), dot->getDotColorType()};
    return dots;
}

// Starts from a director and files that the launch has to put right. The splash hands over to a
// classic round, and each frame waits for the pictures loading, as with --fixed-step.
class GameApplicationLifecycle : public ::testing::Test {
protected:
    // Each value here differs from what the launch should set: 1/30 against 1/60, stats on against
    // off, 320 x 480 against 640 x 960. A launch step that was skipped would therefore show.
    void SetUp() override {
        engine::FileUtils::instance().setSearchPaths({});
        Director::instance().setAnimationInterval(1.0 / 30);
        Director::instance().setDisplayStats(true);
        Director::instance().setDesignResolutionSize(320, 480);
        Director::instance().setWaitsForTextureLoads(true);
    }

    // Declared before lifecycle so that it is built first and destroyed last; the lifecycle runs
    // on the engine the harness provides.
    GameHarness harness;
    AppLifecycle lifecycle{HandOverScreen::ClassicRound};
};

// Follows one launch from the state SetUp() spoiled to the first frame of the round.
TEST_F(GameApplicationLifecycle, LaunchingConfiguresTheDirectorAndRunsOneFirstScene) {
    // Building an AppLifecycle is not enough to create the application; that waits for the first
    // surface.
    EXPECT_EQ(engine::Application::sharedApplication(), nullptr);
    lifecycle.surfaceReady(480, 960);
    EXPECT_NE(engine::Application::sharedApplication(), nullptr);

    Director& director = Director::instance();
    EXPECT_EQ(engine::FileUtils::instance().getSearchPaths(), std::vector<std::string>{"images"});
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_EQ(director.getWinSize().width, 640);
    EXPECT_EQ(director.getWinSize().height, 960);
    // The design is 640 x 960 and the surface 480 x 960, so the scales are 480 / 640 = 0.75 and
    // 960 / 960 = 1: each axis is stretched on its own.
    EXPECT_FLOAT_EQ(director.getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(director.getScaleY(), 1.0f);

    ASSERT_NE(harness.runningScene(), nullptr);
    EXPECT_EQ(harness.findAll<SplashScene>().size(), 1u);
    // One frame is enough for the hand-over because SetUp() made frames wait for texture loads.
    harness.frame();
    EXPECT_EQ(harness.find<SplashScene>(), nullptr) << "the splash screen hands over";
    ASSERT_EQ(harness.findAll<GameScene>().size(), 1u);
    EXPECT_EQ(harness.find<GameScene>()->getMode(), GameMode::kClassic);
    EXPECT_EQ(harness.findAll<GameAreaLayer>().size(), 1u);
    EXPECT_EQ(harness.findAll<GameDotSprite>().size(), 36u);
    EXPECT_EQ(harness.audio().preloadedEffects().size(), GameResources::soundEffects.size());
    // The starter database is asked for once per launch; the device reset test checks that this
    // count stays at 1.
    EXPECT_EQ(harness.hostMethods().count("copySqlite"), 1);
}

// Goes through each hand-over target and checks both that its screen is present and that the other
// ones are absent.
TEST(GameApplicationHandOver, TheSplashHandsOverToTheHomeMenuOrTheScreenAskedFor) {
    const struct {
        HandOverScreen screen;
        int mode; // -1: not a round
        bool home;
        bool highScores;
    } cases[] = {
        {HandOverScreen::Home, -1, true, false},
        {HandOverScreen::ClassicRound, GameMode::kClassic, false, false},
        {HandOverScreen::ArcadeRound, GameMode::kArcade, false, false},
        {HandOverScreen::HighScores, -1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.screen));
        // A new harness and lifecycle for each case, so no scene or application from the previous
        // target is still there.
        GameHarness harness;
        Director::instance().setWaitsForTextureLoads(true);
        AppLifecycle lifecycle(c.screen);
        lifecycle.surfaceReady(640, 960);
        harness.frame();
        EXPECT_EQ(harness.find<SplashScene>(), nullptr);
        EXPECT_EQ(harness.findAll<HomeLayer>().size(), c.home ? 1u : 0u);
        EXPECT_EQ(harness.findAll<HighScoreScene>().size(), c.highScores ? 1u : 0u);
        GameScene* game = harness.find<GameScene>();
        // Compares two truths: a round must exist exactly when the row names a mode. This works
        // because the row's -1 lies below every mode used here.
        ASSERT_EQ(game != nullptr, c.mode >= 0);
        if (game) {
            EXPECT_EQ(game->getMode(), c.mode);
        }
    }
}

// Nothing may move while minimised, and the way back must not make up for the lost time. The scene
// and the board have to be the very same afterwards.
TEST_F(GameApplicationLifecycle, MinimisingAndRestoringOnlyStopAndRestartTheFrameLoop) {
    lifecycle.surfaceReady(640, 960);
    harness.frame();
    engine::Scene* scene = harness.runningScene();
    // Stands in for the round's clock: 600 units in 10 s, 1 unit a frame.
    engine::Node* clock = engine::Node::create();
    // Placed in the running scene so that the clock is driven by the same frames as the round.
    scene->addChild(clock);
    clock->runAction(engine::MoveTo::create(10, engine::Point(600, 0)));
    // Lets the action get under way before its position is noted as the starting point.
    harness.frame();
    const float before = clock->getPosition().x;
    const auto board = boardOf(harness);
    const unsigned long frames = Director::instance().getTotalFrames();

    lifecycle.minimised();
    // A second notice in a row must change nothing: the single restored() below is enough to start
    // the loop again.
    lifecycle.minimised();
    EXPECT_FALSE(Director::instance().isAnimating());
    // Calls the loop by hand with 5 seconds each time; while stopped it must neither advance
    // actions nor count frames.
    for (int i = 0; i < 3; ++i)
        Director::instance().mainLoop(5.0);
    EXPECT_FLOAT_EQ(clock->getPosition().x, before);
    EXPECT_EQ(Director::instance().getTotalFrames(), frames);

    lifecycle.restored();
    EXPECT_TRUE(Director::instance().isAnimating());
    // The first frame back follows a long gap; it still counts as one frame.
    Director::instance().mainLoop(30.0);
    // The move covers 600 units in 10 s, or 1 unit in 1/60 s. Had the 30 s gap been counted in
    // full, the clock would stand at its end, 600.
    EXPECT_NEAR(clock->getPosition().x, before + 1, 1e-3);
    EXPECT_EQ(harness.runningScene(), scene);
    EXPECT_EQ(boardOf(harness), board);
}

// Notes every preloaded texture's id, reports a surface a second time and expects new ids under
// the same keys, with the scene and the round untouched.
TEST_F(GameApplicationLifecycle, ARenderDeviceResetReloadsEveryTextureAndLaunchesNothing) {
    lifecycle.surfaceReady(640, 960);
    harness.frame();
    // The pictures after the 62nd arrive from the frame after the hand-over on.
    harness.frame();
    engine::Scene* scene = harness.runningScene();
    GameScene* game = harness.find<GameScene>();
    ASSERT_NE(game, nullptr);
    engine::TextureCache& cache = engine::TextureCache::instance();
    std::map<std::string, engine::platform::TextureId> ids;
    for (const char* name : GameResources::preloadTextures) {
        ASSERT_NE(cache.textureForKey(name), nullptr) << name;
        ids[name] = cache.textureForKey(name)->getId();
    }
    // A marker for the launch steps: launching sets the search paths to "images" alone, so a
    // second launch would leave one path instead of two.
    engine::FileUtils::instance().addSearchPath("extra");

    lifecycle.surfaceReady(640, 960);
    harness.frame();
    for (const char* name : GameResources::preloadTextures) {
        engine::Texture* texture = cache.textureForKey(name);
        ASSERT_NE(texture, nullptr) << name;
        // The id must be a new one, and not 0 either, so a texture that was merely dropped does
        // not pass.
        EXPECT_NE(texture->getId(), ids[name]) << name << " was not uploaded again";
        EXPECT_NE(texture->getId(), 0u) << name;
    }
    EXPECT_EQ(harness.runningScene(), scene);
    EXPECT_EQ(harness.find<GameScene>(), game);
    EXPECT_EQ(harness.findAll<SplashScene>().size(), 0u);
    EXPECT_EQ(engine::FileUtils::instance().getSearchPaths().size(), 2u)
        << "the launch steps ran again";
    EXPECT_EQ(harness.hostMethods().count("copySqlite"), 1);
}

TEST_F(GameApplicationLifecycle, AfterAResizeTheDotsAreRoundAgain) {
    lifecycle.surfaceReady(640, 960);
    harness.frame();
    // The sideways scale becomes 960 / 640 = 1.5 while the upright one stays 1.
    lifecycle.surfaceResized(960, 960); // wider than 2 : 3: the design is stretched sideways
    Director& director = Director::instance();
    EXPECT_FLOAT_EQ(director.getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(director.getScaleY(), 1.0f);
    // A dot is round when its own scale times the director's is equal on both axes, so at 1.5
    // sideways its x scale must be two thirds of its y scale.
    for (GameDotSprite* dot : harness.findAll<GameDotSprite>()) {
        EXPECT_FLOAT_EQ(dot->getScaleX() * director.getScaleX(),
                        dot->getScaleY() * director.getScaleY());
    }
    // Now narrower than the design, 400 / 640 = 0.625, so the correction has to work the other way
    // and start from the new scale, not add to the last one.
    lifecycle.surfaceResized(400, 960);
    for (GameDotSprite* dot : harness.findAll<GameDotSprite>()) {
        EXPECT_FLOAT_EQ(dot->getScaleX() * director.getScaleX(),
                        dot->getScaleY() * director.getScaleY());
    }
}

} // namespace
