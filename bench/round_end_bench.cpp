// The time from the finger lifting off the chain that ends an arcade round (its 30th) to that
// round's row being in arcade_best_score: the chain removed and scored, the balance credited, the
// end panel built, the score recorded and the table read back, each write synced to the disk of
// the harness's temporary folder. Only the release itself is timed; the 29 chains before it are
// played untimed on a board of one colour.
#include "Classes/app/SplashScene.h"
#include "Classes/board/DotRandom.h"
#include "Classes/round/GameMode.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SqliteFile.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr engine::Point kLeftDot{79, 252};
constexpr engine::Point kRightDot{175, 252};
// Long enough for the removed chain's column to land again.
constexpr float kSettleSeconds = 0.5f;

// A new arcade round on the stage, played up to its last move with its finger down on the last
// chain.
GameScene* roundAtItsLastChain(testing_support::GameHarness& harness) {
    engine::Scene* scene = engine::Scene::create();
    GameScene* game = GameScene::createGameScene(GameMode::kArcade);
    scene->addChild(game);
    harness.run(scene);
    harness.advance(kSettleSeconds);
    for (int move = 1; move < GameMode::kArcadeMoves; ++move) {
        harness.drag({kLeftDot, kRightDot});
        harness.advance(kSettleSeconds);
    }
    harness.touchDown(0, kLeftDot);
    harness.frame();
    harness.touchMove(0, kRightDot);
    harness.frame();
    return game;
}

void BM_LastChainReleaseToRecordedRow(benchmark::State& state) {
    DotRandom::setSource([] { return 0L; });
    {
        testing_support::GameHarness harness;
        // The splash loads the pictures and places the database, then hands over to the round.
        engine::Director::instance().setWaitsForTextureLoads(true);
        harness.run(SplashScene::scene(HandOverScreen::ArcadeRound));
        harness.advance(kSettleSeconds);
        const testing_support::SqliteFile file(DBUtil::sqliteFullPath);
        for (auto _ : state) {
            file.exec("delete from arcade_best_score");
            const GameScene* game = roundAtItsLastChain(harness);
            const Clock::time_point released = Clock::now();
            harness.touchUp(0, kRightDot);
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - released).count());
            if (game->getRemaining() != 0 ||
                file.query("select count(*) from arcade_best_score")[0][0] != "1") {
                state.SkipWithError("the last chain did not record the round's row");
                break;
            }
        }
    }
    DotRandom::setSource({});
}
BENCHMARK(BM_LastChainReleaseToRecordedRow)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
