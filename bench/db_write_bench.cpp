// One write of a prop count or of the dot balance, as the play screen makes it on the main
// thread during a round, on a real database file: the median, the 99th percentile and the
// longest of 3 000 single updateData calls, each on the disk when it returns (the sync is part
// of the write). The game's own journal and sync level (DatabaseJournal.h) against the
// write-ahead log synced at every commit, whose automatic checkpoints make some writes wait far
// longer, the default rollback journal, which is deleted at every commit, with full sync and
// with the folder synced after the delete, and a journal kept with its header zeroed at every
// commit (no truncation). A write that takes longer than a couple of milliseconds shows as a
// dropped frame when the player uses a prop.
//
// Each write's time is split into the syncs it waits for (timed in a file layer over SQLite's
// own) and everything else: the counters "stall_max_us" (the longest write less its syncs:
// checkpoints, journal handling, locking, the processor taken by other programs) beside the
// syncs' "sync_p50_us", "sync_p99_us" and "sync_max_us"; "truncate_max_us", the longest
// emptying of the journal (a commit of the game's journal, which the file system may flush
// like a sync), "other_stall_max_us", the longest write less its syncs and that emptying (what
// the write waits for beyond making itself durable), and "cpu_max_us", the longest write in the
// main thread's own processor time.
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseFile.h"
#include "tests/support/GameHarness.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// SQLite's default file layer with every sync and every truncation timed: the files are
// SQLite's own, only those two calls go through here first.
class SyncTimingVfs {
public:
    SyncTimingVfs() : real_(sqlite3_vfs_find(nullptr)) {
        vfs_ = *real_;
        vfs_.zName = "sync-timing";
        vfs_.pAppData = this;
        vfs_.xOpen = open;
        sqlite3_vfs_register(&vfs_, 1);
        active() = this;
    }
    ~SyncTimingVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        active() = nullptr;
    }
    SyncTimingVfs(const SyncTimingVfs&) = delete;
    SyncTimingVfs& operator=(const SyncTimingVfs&) = delete;

    // Microseconds spent in syncs and in truncations since the last call.
    std::pair<double, double> takeMicros() {
        const std::pair<double, double> spent{syncMicros_, truncateMicros_};
        syncMicros_ = truncateMicros_ = 0;
        return spent;
    }

private:
    // A table of the file layer's methods (the database file has one, its journals another)
    // and the copy files are given instead.
    struct Methods {
        const sqlite3_io_methods* real;
        sqlite3_io_methods timed;
    };

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* self = static_cast<SyncTimingVfs*>(vfs->pAppData);
        const int opened = self->real_->xOpen(self->real_, name, file, flags, outFlags);
        if (opened != SQLITE_OK || !file->pMethods)
            return opened;
        auto known = std::find_if(self->methods_.begin(), self->methods_.end(),
                                  [&](const auto& m) { return m->real == file->pMethods; });
        if (known == self->methods_.end()) {
            auto methods = std::make_unique<Methods>(Methods{file->pMethods, *file->pMethods});
            methods->timed.xSync = sync;
            methods->timed.xTruncate = truncate;
            known = self->methods_.insert(self->methods_.end(), std::move(methods));
        }
        file->pMethods = &(*known)->timed;
        return opened;
    }
    static const sqlite3_io_methods& realOf(const sqlite3_file* file) {
        for (const auto& m : active()->methods_)
            if (file->pMethods == &m->timed)
                return *m->real;
        std::abort();
    }
    static double microsSince(Clock::time_point start) {
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    static int sync(sqlite3_file* file, int flags) {
        const Clock::time_point start = Clock::now();
        const int done = realOf(file).xSync(file, flags);
        active()->syncMicros_ += microsSince(start);
        return done;
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        const Clock::time_point start = Clock::now();
        const int done = realOf(file).xTruncate(file, size);
        active()->truncateMicros_ += microsSince(start);
        return done;
    }

    // The layer in place: the file methods are plain functions, given only the file.
    static SyncTimingVfs*& active() {
        static SyncTimingVfs* current = nullptr;
        return current;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    std::vector<std::unique_ptr<Methods>> methods_;
    double syncMicros_ = 0;
    double truncateMicros_ = 0;
};

// The main thread's own running time: a write's work without the time the machine's other
// programs took the processor away, which on a loaded machine dwarfs it.
double threadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t index = std::min(samples.size() - 1, std::size_t(fraction * samples.size()));
    return samples[index];
}

// `journal` replaces the game's settings after the open; null keeps them.
void BM_UpdateData(benchmark::State& state, const char* journal) {
    SyncTimingVfs syncTiming;
    testing_support::GameHarness harness;
    DBUtil::initDB(nullptr, DatabaseFile::kFileName);
    DBUtil::openSqlite();
    if (journal)
        DBUtil::updateData(journal);
    std::vector<double> micros;
    std::vector<double> syncMicros;
    std::vector<double> stallMicros;
    micros.reserve(std::size_t(state.max_iterations));
    syncMicros.reserve(std::size_t(state.max_iterations));
    stallMicros.reserve(std::size_t(state.max_iterations));
    std::vector<double> truncateMicros;
    truncateMicros.reserve(std::size_t(state.max_iterations));
    std::vector<double> otherStallMicros;
    otherStallMicros.reserve(std::size_t(state.max_iterations));
    std::vector<double> cpuMicros;
    cpuMicros.reserve(std::size_t(state.max_iterations));
    char sql[80];
    int count = 0;
    for (auto _ : state) {
        std::snprintf(sql, sizeof sql, "update dot_info set stop_time_prop_count='%d'",
                      ++count % 100);
        syncTiming.takeMicros();
        const double cpuStart = threadCpuMicros();
        const Clock::time_point start = Clock::now();
        DBUtil::updateData(sql);
        const Clock::time_point end = Clock::now();
        const double total = std::chrono::duration<double, std::micro>(end - start).count();
        const auto [synced, truncated] = syncTiming.takeMicros();
        micros.push_back(total);
        syncMicros.push_back(synced);
        truncateMicros.push_back(truncated);
        stallMicros.push_back(total - synced);
        otherStallMicros.push_back(total - synced - truncated);
        cpuMicros.push_back(threadCpuMicros() - cpuStart);
    }
    if (DBUtil::result != 0)
        state.SkipWithError("the last write failed");
    DBUtil::closeDB();
    state.counters["p50_us"] = percentile(micros, 0.50);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["max_us"] = percentile(micros, 1.0);
    state.counters["stall_max_us"] = percentile(stallMicros, 1.0);
    state.counters["cpu_max_us"] = percentile(cpuMicros, 1.0);
    state.counters["truncate_max_us"] = percentile(truncateMicros, 1.0);
    state.counters["other_stall_max_us"] = percentile(otherStallMicros, 1.0);
    state.counters["sync_p50_us"] = percentile(syncMicros, 0.50);
    state.counters["sync_p99_us"] = percentile(syncMicros, 0.99);
    state.counters["sync_max_us"] = percentile(syncMicros, 1.0);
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
BENCHMARK_CAPTURE(BM_UpdateData, PersistFullSync,
                  "PRAGMA journal_mode=PERSIST; PRAGMA synchronous=FULL;")
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UpdateData, WalFullSync, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;")
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
