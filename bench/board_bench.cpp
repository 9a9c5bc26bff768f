// The board's own costs: removing a chain with its refill, the colour tool on a colour of twelve,
// and one frame while all 36 dots fall after a reshuffle. Targets: under 50 µs for a removal,
// under 30 µs per frame (the frame includes the scheduler, the visit and the recorded draw).
#include "Classes/board/BoardGeometry.h"
#include "Classes/board/DotImages.h"
#include "Classes/board/DotRandom.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "engine/director/Director.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

using namespace BoardGeometry;

namespace {

void loadDotPictures() {
    engine::TextureCache& cache = engine::TextureCache::instance();
    for (int color = 0; color < 5; ++color) {
        cache.addImage(DotImages::dotImage(0, color));
        cache.addImage(DotImages::connectionImage(0, color));
        cache.addImage(DotImages::selectedImage(color));
    }
}

// A running board whose dots take their colours from `colorOf(n)`, n counting every dot made.
class BenchBoard {
public:
    explicit BenchBoard(std::function<long(long)> colorOf) {
        loadDotPictures();
        DotRandom::setSource([this, colorOf] { return colorOf(made_++); });
        engine::Scene* scene = engine::Scene::create();
        board = GameAreaLayer::create();
        scene->addChild(board);
        harness.run(scene);
    }
    ~BenchBoard() { DotRandom::setSource({}); }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            harness.frame();
    }
    engine::Point cell(int row, int column) const { return {cellX(column), cellY(row)}; }
    engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }

    testing_support::GameHarness harness;
    GameAreaLayer* board = nullptr;

private:
    long made_ = 0;
};

void BM_ChainOfSixRemovalWithRefill(benchmark::State& state) {
    // One colour everywhere, so that the bottom row is always a chain of six.
    BenchBoard b([](long) { return 0L; });
    for (auto _ : state) {
        state.PauseTiming();
        b.touches().touchBegan(0, b.cell(0, 0));
        for (int column = 1; column < kColumns; ++column)
            b.touches().touchMoved(0, b.cell(0, column));
        state.ResumeTiming();
        b.touches().touchEnded(0, b.cell(0, 5));
        state.PauseTiming();
        b.frames(30);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChainOfSixRemovalWithRefill)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_ColorToolOnTwelveDots(benchmark::State& state) {
    // Colour 4 on every third dot of the first board (12 of 36) and on every dot that refills
    // them; the other 24 cycle through colours 0 to 3.
    BenchBoard b([](long n) { return n >= kDotCount || n % 3 == 0 ? 4L : n % 4; });
    for (auto _ : state) {
        state.PauseTiming();
        b.board->eliminateOneColorDot();
        engine::Point target;
        for (const auto& dot : b.board->getDots())
            if (dot->getDotColorType() == 4)
                target = dot->getPosition();
        b.touches().touchBegan(0, target);
        state.ResumeTiming();
        b.touches().touchEnded(0, target);
        state.PauseTiming();
        b.frames(30);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColorToolOnTwelveDots)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_FrameWhileAll36DotsFall(benchmark::State& state) {
    BenchBoard b([](long n) { return n * 7 % 5; });
    // A reshuffle's fall lasts 24 frames; every frame measured here has all 36 dots falling.
    constexpr int kFallingFrames = 23;
    int frame = 0;
    engine::Director& director = engine::Director::instance();
    for (auto _ : state) {
        if (frame == 0) {
            state.PauseTiming();
            b.frames(2);
            b.board->refreshDots();
            state.ResumeTiming();
        }
        director.mainLoop(1.0 / 60);
        frame = (frame + 1) % kFallingFrames;
    }
    state.counters["draws"] = double(b.harness.drawList().size());
}
BENCHMARK(BM_FrameWhileAll36DotsFall)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
