#pragma once

// How the game's database file keeps its commits, in one place so that each build picks its own.
namespace DatabaseJournal {

// How long a statement waits for a lock that another process holds (another copy of the game, a
// backup tool) before it fails; without one it would fail at once.
inline constexpr int kBusyTimeoutMs = 200;

#ifdef __EMSCRIPTEN__
// In the browser the file lives in memory and reaches the disk (IndexedDB) only when the host
// copies the whole folder out after the write, so a commit has nothing to sync and the default
// journal, deleted at each commit, leaves no journal behind to copy. No checkpoint, no thread.
inline constexpr const char* kSettings = "PRAGMA journal_mode=DELETE;";
#else
// A rollback journal synced at every commit: a write is on the disk when it returns, so a power
// cut loses nothing that returned; there is no checkpoint to stall a later frame, and reads need
// no space on the disk. The journal is emptied rather than deleted, and the emptying is synced:
// deleting it would need the folder synced as well, which costs more than the whole commit. A
// file an older version left with a write-ahead log is turned back into a rollback journal.
inline constexpr const char* kSettings = "PRAGMA synchronous=FULL; PRAGMA journal_mode=TRUNCATE;";
#endif

} // namespace DatabaseJournal
