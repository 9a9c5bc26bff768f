// Pictures of the first screens for people to look at: the splash screen, the home menu half-way
// through its fly-in and at rest, drawn by the software renderer.
#include "Classes/app/SplashScene.h"
#include "Classes/menus/HomeLayer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HeldImageDecoder.h"

#include <gtest/gtest.h>

namespace {

TEST(HomeLayerPictures, TheSplashScreenAndTheHomeMenuFlyingInAndAtRest) {
    testing_support::GameHarness::Options options;
    options.offscreen = true;
    testing_support::GameHarness harness(options);
    {
        testing_support::HeldImageDecoder decoder;
        harness.run(SplashScene::scene());
        const std::string splash = testing_support::Harness::screenshotPath("splash.png");
        ASSERT_TRUE(harness.capturePng(splash)) << splash;
        decoder.release(decoder.heldCount());
        harness.frame();
    }
    ASSERT_NE(harness.find<HomeLayer>(), nullptr);
    harness.advance(0.7f);
    const std::string flying = testing_support::Harness::screenshotPath("home_flying_in.png");
    ASSERT_TRUE(harness.capturePng(flying)) << flying;
    harness.advance(1.0f);
    const std::string idle = testing_support::Harness::screenshotPath("home_idle.png");
    ASSERT_TRUE(harness.capturePng(idle)) << idle;
}

} // namespace
