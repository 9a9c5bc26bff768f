// One write of a prop count or of the dot balance, as the play screen makes it on the main
// thread during a round, on a real database file: the median, the 99th percentile and the
// longest of 3 000 single updateData calls, each on the disk when it returns (the sync is part
// of the write). The game's own journal and sync level (DatabaseJournal.h) against the
// write-ahead log synced at every commit, whose automatic checkpoints make some writes wait far
// longer, and the default rollback journal, which is deleted at every commit, with full sync and
// with the folder synced after the delete. A write that takes longer than a
// couple of milliseconds shows as a dropped frame when the player uses a prop.
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseFile.h"
#include "tests/support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t index = std::min(samples.size() - 1, std::size_t(fraction * samples.size()));
    return samples[index];
}

// `journal` replaces the game's settings after the open; null keeps them.
void BM_UpdateData(benchmark::State& state, const char* journal) {
    testing_support::GameHarness harness;
    DBUtil::initDB(nullptr, DatabaseFile::kFileName);
    DBUtil::openSqlite();
    if (journal)
        DBUtil::updateData(journal);
    std::vector<double> micros;
    micros.reserve(std::size_t(state.max_iterations));
    char sql[80];
    int count = 0;
    for (auto _ : state) {
        std::snprintf(sql, sizeof sql, "update dot_info set stop_time_prop_count='%d'",
                      ++count % 100);
        const auto start = std::chrono::steady_clock::now();
        DBUtil::updateData(sql);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    if (DBUtil::result != 0)
        state.SkipWithError("the last write failed");
    DBUtil::closeDB();
    state.counters["p50_us"] = percentile(micros, 0.50);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["max_us"] = percentile(micros, 1.0);
}

BENCHMARK_CAPTURE(BM_UpdateData, GameJournal, nullptr)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UpdateData, RollbackFullSync,
                  "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;")
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UpdateData, RollbackExtraSync,
                  "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA;")
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UpdateData, WalFullSync, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;")
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
