// One frame of a board-sized scene: the scheduler's timers and actions, the visit and the
// recorded draw. The frame budget is 16.7 ms; the engine's share should be a small part of it.
#include "engine/actions/BasicActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/director/Director.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace engine;

namespace {

Scene* boardLikeScene() {
    const platform::Image white{44, 44, platform::PixelBytes(44 * 44 * 4, 255)};
    Texture* dot = Texture::create(white, "dot");
    Scene* scene = Scene::create();
    for (int i = 0; i < 36; ++i) {
        Sprite* sprite = Sprite::createWithTexture(dot);
        sprite->setPosition({79.0f + 96 * (i % 6), 252.0f + 96 * (i / 6)});
        // Each dot forever bobs and pulses, so every frame moves and rescales all of them.
        sprite->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, {0, 40}), MoveBy::create(0.5f, {0, -40}))));
        sprite->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.3f, 1.4f), ScaleTo::create(0.3f, 1.0f))));
        scene->addChild(sprite);
    }
    for (int i = 0; i < 12; ++i) {
        char points[8];
        std::snprintf(points, sizeof points, "+%d", 10 * i);
        Label* label = Label::create(points, "Arial", 30);
        label->setPosition({60.0f + 50 * i, 850});
        scene->addChild(label);
    }
    return scene;
}

void BM_BoardLikeFrame(benchmark::State& state) {
    testing_support::Harness harness;
    harness.run(boardLikeScene());
    Director& director = Director::instance();
    for (auto _ : state)
        director.mainLoop(1.0f / 60);
    state.counters["draws"] = double(harness.drawList().size());
}
BENCHMARK(BM_BoardLikeFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
