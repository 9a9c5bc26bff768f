#include "engine/backends/headless/OffscreenRenderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

constexpr Color4B kGrey{100, 100, 100, 255};
constexpr Color4B kRed{230, 40, 40, 255};
constexpr Color4B kGreen{40, 200, 80, 255};
constexpr Color4B kBlue{40, 90, 230, 255};
constexpr Color4B kYellow{240, 210, 40, 255};
constexpr Color4B kOrange{250, 140, 20, 255};

// A 100 x 100 picture: red and green on top, blue and yellow below.
std::vector<Color4B> quarters() {
    std::vector<Color4B> pixels;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            pixels.push_back(y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kYellow));
    return pixels;
}

void expectNear(Color4B actual, Color4B expected) {
    EXPECT_LE(std::abs(actual.r - expected.r), 3) << int(actual.r);
    EXPECT_LE(std::abs(actual.g - expected.g), 3) << int(actual.g);
    EXPECT_LE(std::abs(actual.b - expected.b), 3) << int(actual.b);
}

} // namespace

// The design is 640 wide; a 480-wide frame squeezes x by 0.75 and leaves y as it is.
TEST(StretchedScene, DrawsSpritesLabelsAndSeeThroughLayersInAStretchedFrame) {
    testing_support::Harness h({480, 960, true});
    const std::string images = h.rootDir() + "/images/";
    ASSERT_TRUE(testing_support::writePng(images + "quarters.png", 100, 100, quarters()));
    ASSERT_TRUE(testing_support::writePng(images + "bar.png", 200, 20, kOrange));
    FileUtils::instance().setResourceRoot(h.rootDir());

    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(kGrey));
    Sprite* picture = Sprite::create("quarters.png");
    picture->setPosition({160, 700});
    scene->addChild(picture);
    Sprite* bar = Sprite::create("bar.png");
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition({320, 480});
    bar->setRotation(30);
    scene->addChild(bar);
    Label* title = Label::create("Hue Chain", "Arial", 64);
    title->setPosition({320, 860});
    scene->addChild(title);
    ColorLayer* panel = ColorLayer::create({0, 0, 0, 200}, 400, 200);
    panel->setPosition({120, 100});
    scene->addChild(panel);
    h.run(scene);
    ASSERT_TRUE(h.capturePng(testing_support::Harness::screenshotPath("stretched-scene.png")));

    backends::OffscreenRenderer& frame = *h.offscreen();
    // Frame pixels from the top-left, design points from the bottom-left.
    auto at = [&frame](float designX, float designY) {
        return frame.pixelAt(int(designX * 0.75f), 959 - int(designY));
    };
    expectNear(at(130, 730), kRed);
    expectNear(at(190, 730), kGreen);
    expectNear(at(130, 670), kBlue);
    expectNear(at(190, 670), kYellow);
    expectNear(at(100, 700), kGrey);
    // Turned 30° clockwise about its left middle, the bar runs down to the right.
    const float along = 150;
    expectNear(at(320 + along * std::cos(0.5236f), 480 - along * std::sin(0.5236f)), kOrange);
    expectNear(at(320 + along, 480), kGrey);
    // Black at alpha 200 over grey leaves 55/255 of it.
    expectNear(at(320, 200), {22, 22, 22, 255});
    expectNear(at(320, 320), kGrey);

    // Some of the title's letters are white on the grey.
    int white = 0;
    for (float x = 180; x < 460; x += 1)
        white += at(x, 860) == Color4B{255, 255, 255, 255};
    EXPECT_GT(white, 20);
}
