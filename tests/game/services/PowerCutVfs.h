#pragma once

#include <sqlite3.h>

#include <map>
#include <string>

namespace services_test {

// A file system under SQLite for the tests, installed as the default while it lives: it passes
// everything to the machine's own and remembers, per file, the image the file had at its last
// sync. losePowerAfter(n) makes the n-th write, sync, truncate or delete and every one after it
// fail as a dead machine would; cut() then puts every file back to its last synced image (a file
// never synced is gone, a delete without a folder sync is undone), as a power cut does.
// setFreeSpace(0) is a full disk: a write that would make a file longer answers SQLITE_FULL.
class PowerCutVfs {
public:
    PowerCutVfs();
    ~PowerCutVfs();
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    // Writes, syncs, truncates and deletes so far.
    long operations() const { return operations_; }
    void losePowerAfter(long operation) { powerLostAt_ = operation; }
    // Every connection must be closed first.
    void cut();
    // Bytes the files may still grow by; negative for as many as the machine has.
    void setFreeSpace(long long bytes) { freeSpace_ = bytes; }

private:
    struct Image {
        bool exists = false;
        std::string bytes;
    };

public:
    struct File;

private:
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out);
    static int remove(sqlite3_vfs* vfs, const char* name, int syncDir);
    static PowerCutVfs& of(sqlite3_vfs* vfs) { return *static_cast<PowerCutVfs*>(vfs->pAppData); }
    // Counts one operation; false once the power is lost.
    bool powered();
    void remember(const std::string& path, sqlite3_file* real, bool existed);

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    std::map<std::string, Image> synced_;
    long operations_ = 0;
    long powerLostAt_ = -1;
    long long freeSpace_ = -1;
};

} // namespace services_test
