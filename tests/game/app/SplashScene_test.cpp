/*
 * Follows the splash screen from its entry to the hand-over to the home menu, with picture
 * decoding held back so that arrivals can be let through in chosen numbers. A test releases or
 * fails some decodes, runs a frame so that they arrive, then reads the loaded count and looks at
 * which screen is up. Of the 77 preloaded pictures, the 62nd arrival brings the menu and 15 remain
 * pending. The second fixture goes on from there into a round whose screen needs pictures that
 * have not arrived yet.
 */
#include "Classes/app/SplashScene.h"

#include "Classes/app/GameResources.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameMode.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HeldImageDecoder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using engine::Director;
using testing_support::GameHarness;
using testing_support::HeldImageDecoder;

// Only the tail is compared, so a folder in front of the file name does not matter. The size check
// comes first because the unsigned subtraction would wrap for a text shorter than the ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The splash screen just put on the stage as the first scene, before any frame, its background
// decodes held until the test lets them finish.
class SplashSceneTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the decoder is already holding pictures back
    // when the scene enters and asks for them.
    SplashSceneTest() {
        Director::instance().runWithScene(SplashScene::scene());
        splash = harness.find<SplashScene>();
    }

    GameHarness harness;
    HeldImageDecoder decoder;
    // Kept by reference, because the tests still ask the splash for its count after the home menu
    // has replaced it.
    engine::RefPtr<SplashScene> splash;
};

TEST_F(SplashSceneTest, EnteringPreloadsTheSoundsPlacesTheDatabaseAndAsksForThePicturesInOrder) {
    const std::vector<std::string> preloaded = harness.audio().preloadedEffects();
    ASSERT_EQ(preloaded.size(), GameResources::soundEffects.size());
    for (std::size_t i = 0; i < preloaded.size(); ++i)
        EXPECT_TRUE(endsWith(preloaded[i], GameResources::soundEffects[i])) << preloaded[i];
    EXPECT_TRUE(harness.playedEffects().empty());

    EXPECT_EQ(harness.hostMethods().count("copySqlite"), 1);
    EXPECT_EQ(DBUtil::sqliteFullPath,
              engine::FileUtils::instance().getWritablePath() + "../databases/_info.bin");

    EXPECT_EQ(decoder.requested(), std::vector<std::string>(GameResources::preloadTextures.begin(),
                                                            GameResources::preloadTextures.end()));
    // Nothing has been released yet, so the whole list is pending.
    EXPECT_EQ(engine::TextureCache::instance().pendingLoadCount(), 77u);
    EXPECT_EQ(splash->getLoadedCount(), 0);

    // The picture is there at once, centred on the design screen.
    const std::vector<engine::Sprite*> sprites = harness.findAll<engine::Sprite>();
    ASSERT_EQ(sprites.size(), 1u);
    ASSERT_NE(sprites[0]->getTexture(), nullptr);
    EXPECT_TRUE(endsWith(sprites[0]->getTexture()->getKey(), "ic_splash_bg.jpg"));
    EXPECT_EQ(sprites[0]->boundingBox().getMidX(), 320);
    EXPECT_EQ(sprites[0]->boundingBox().getMidY(), 480);
}

TEST_F(SplashSceneTest, TheHomeMenuComesOnceAtThe62ndArrivalAndTheLastArrivalsOnlyCount) {
    // One short of the hand-over. The half second shows that time alone does not bring the menu.
    decoder.release(61);
    harness.advance(0.5f);
    EXPECT_EQ(splash->getLoadedCount(), 61);
    EXPECT_TRUE(splash->isRunning());
    EXPECT_EQ(harness.find<HomeLayer>(), nullptr);
    EXPECT_FALSE(Director::instance().isSceneChangePending());

    decoder.release(1);
    harness.frame();
    EXPECT_EQ(splash->getLoadedCount(), 62);
    EXPECT_FALSE(splash->isRunning());
    // Remembered, like the list of menus, to show after the last arrivals that neither was
    // replaced.
    engine::Scene* home = harness.runningScene();
    const std::vector<HomeLayer*> menus = harness.findAll<HomeLayer>();
    ASSERT_EQ(menus.size(), 1u) << "the home menu replaces the splash at once, with no fade";
    EXPECT_EQ(engine::TextureCache::instance().pendingLoadCount(), 15u);
    // Exactly the pictures a page decodes before it has a canvas.
    std::vector<std::string> drawnSoFar = decoder.decodedAtOnce();
    // Joins the pictures decoded at once with the requests that the two releases let through, 61 +
    // 1 = 62. Both lists are sorted before the comparison because only their contents matter.
    drawnSoFar.insert(drawnSoFar.end(), decoder.requested().begin(),
                      decoder.requested().begin() + SplashScene::kHandOverCount);
    std::vector<std::string> expected = GameResources::picturesBeforeHomeMenu();
    std::sort(drawnSoFar.begin(), drawnSoFar.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawnSoFar, expected);

    // One arrival per frame, so each of them gets a frame in which it could change the screen; 62
    // + 15 gives the 77 checked below.
    for (int i = 0; i < 15; ++i) {
        decoder.release(1);
        harness.frame();
    }
    EXPECT_EQ(splash->getLoadedCount(), 77);
    EXPECT_EQ(harness.runningScene(), home);
    EXPECT_EQ(harness.findAll<HomeLayer>(), menus);
    EXPECT_FALSE(Director::instance().isSceneChangePending());
    EXPECT_EQ(harness.hostMethods().count("showAdAtBottom"), 1) << "the home menu came again";
}

TEST_F(SplashSceneTest, AFailedLoadStillCountsAndTheHandOverStillComes) {
    // 1 + 59 + 1 makes 61 arrivals, two of them failures. The next failure is the 62nd, so the
    // hand-over itself is set off by a picture that did not load.
    decoder.fail(1);
    decoder.release(59);
    decoder.fail(1);
    harness.frame();
    EXPECT_EQ(splash->getLoadedCount(), 61);
    EXPECT_EQ(harness.find<HomeLayer>(), nullptr);

    decoder.fail(1);
    harness.frame();
    EXPECT_EQ(splash->getLoadedCount(), 62);
    EXPECT_NE(harness.find<HomeLayer>(), nullptr);
}

TEST_F(SplashSceneTest, TheBackKeyAndTouchesDoNothing) {
    // No decode has been released, so the splash is still waiting while the input comes in.
    harness.pressBack();
    harness.tap({320, 480});
    harness.pressBack();
    harness.advance(0.5f);
    EXPECT_TRUE(splash->isRunning());
    EXPECT_FALSE(Director::instance().hasEnded());
    EXPECT_FALSE(Director::instance().getKeypadDispatcher().isRegistered(splash.get()));
    EXPECT_TRUE(harness.playedEffects().empty());
}

TEST(SplashSceneLog, TheSplashLogsNothing) {
    GameHarness harness;
    testing_support::LogCapture log;
    Director::instance().setWaitsForTextureLoads(true);
    harness.run(SplashScene::scene());
    // An empty log says something only if the splash ran through to the menu, so that is asserted
    // first.
    ASSERT_NE(harness.find<HomeLayer>(), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>());
}

// The splash hands over at its 62nd arrival, so the last 15 pictures are still on their way when
// the home menu is up; here the 63rd is held, and the 14 behind it, decoded, wait for it.
class SplashLastPicturesTest : public ::testing::Test {
protected:
    SplashLastPicturesTest() {
        Director::instance().runWithScene(SplashScene::scene());
        splash = harness.find<SplashScene>();
        // One frame delivers the 62 pictures ahead of the held one, so each test starts with the
        // home menu up.
        harness.frame();
    }

    // The button of the play screen that shows the picture of that name; null when none does.
    KdTiledButton* buttonShowing(const std::string& name) const {
        // Searches only below the play scene, so that scene must already be up. Buttons without a
        // texture are passed over before the key is read.
        for (KdTiledButton* button : harness.findAll<KdTiledButton>(harness.find<GameScene>()))
            if (button->getTexture() && endsWith(button->getTexture()->getKey(), name))
                return button;
        return nullptr;
    }

    GameHarness harness;
    // The list counts from 0, so index 62 is the 63rd picture, the first one past the hand-over.
    HeldImageDecoder decoder{GameResources::preloadTextures[SplashScene::kHandOverCount]};
    engine::RefPtr<SplashScene> splash;
};

TEST_F(SplashLastPicturesTest, ARoundOpenedBeforeTheyArriveLoadsThemAndTheirArrivalsStillCount) {
    ASSERT_NE(harness.find<HomeLayer>(), nullptr);
    EXPECT_EQ(splash->getLoadedCount(), 62);
    harness.advance(1.5f);
    harness.tap({960 - 640, 383}); // the arcade button, in place
    harness.advance(1.0f);
    ASSERT_NE(harness.find<GameScene>(), nullptr);
    EXPECT_EQ(harness.find<GameScene>()->getMode(), GameMode::kArcade);
    // The round is open and shows its pictures, yet the splash's own requests are all still
    // outstanding.
    EXPECT_EQ(engine::TextureCache::instance().pendingLoadCount(), 15u);

    engine::TextureCache& cache = engine::TextureCache::instance();
    for (const char* name : {"ic_move.png", "ic_move_add.png", "ic_refresh.png"}) {
        SCOPED_TRACE(name);
        KdTiledButton* button = buttonShowing(name);
        ASSERT_NE(button, nullptr) << "the play screen lacks the picture";
        // Pointer equality: the button must show the very texture the cache holds under that name,
        // not a copy. The check for ic_move_add.png is repeated after the late arrivals.
        EXPECT_EQ(cache.textureForKey(name), button->getTexture());
    }

    // Letting the one held picture go also frees the 14 decoded ones queued behind it, so a single
    // frame takes the count from 62 to 77.
    decoder.release(1);
    harness.frame();
    EXPECT_EQ(splash->getLoadedCount(), 77);
    EXPECT_EQ(cache.pendingLoadCount(), 0u);
    EXPECT_EQ(cache.textureForKey("ic_move_add.png"),
              buttonShowing("ic_move_add.png")->getTexture())
        << "its arrival made a second picture";
    EXPECT_NE(harness.find<GameScene>(), nullptr) << "a late arrival changed the screen";
}

} // namespace
