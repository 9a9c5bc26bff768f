/*
 * Puts a layer between SQLite and its default file system that can lose power or run out of space
 * at a chosen point. Opening a file wraps the real one in a File, whose methods pass calls on.
 * Write, truncate, sync and delete first ask powered(), which counts them and refuses once the
 * limit is reached. The map synced_ holds what would survive for each named file: its state when
 * first opened, replaced at each successful sync or synced delete. cut() then puts the files on
 * the disk back to that state.
 */
#include "tests/game/services/PowerCutVfs.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace services_test {

namespace {

// Reads the whole file through the real methods, past the layer. An empty file gives an empty
// string without a read.
std::string readImage(sqlite3_file* real) {
    sqlite3_int64 size = 0;
    real->pMethods->xFileSize(real, &size);
    std::string bytes(std::size_t(size), '\0');
    if (size > 0)
        real->pMethods->xRead(real, bytes.data(), int(size), 0);
    return bytes;
}

} // namespace

// SQLite allocates one block for each open file: this struct comes first and the real file's own
// data follows it. base must stay the first member, since SQLite's pointer to it is cast back to
// File.
struct PowerCutVfs::File {
    sqlite3_file base;
    PowerCutVfs* owner;
    const char* path;
    sqlite3_file* real;

    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* underlying(sqlite3_file* file) { return of(file).real; }

    // Closing does not ask powered(), so SQLite can still close its files after the power is lost.
    // The synced image stays for a later cut().
    static int close(sqlite3_file* file) {
        return underlying(file)->pMethods->xClose(underlying(file));
    }
    // Reads show written data that was not yet synced, as a running system would, and they go on
    // working after the power is lost.
    static int read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
        return underlying(file)->pMethods->xRead(underlying(file), data, amount, offset);
    }
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        File& self = of(file);
        if (!self.owner->powered())
            return SQLITE_IOERR_WRITE;
        sqlite3_int64 size = 0;
        self.real->pMethods->xFileSize(self.real, &size);
        // Just the part beyond the present end uses space: 1024 bytes at offset 4096 of a
        // 4096-byte file grow it by 1024, while rewriting its first page grows it by 0. A negative
        // freeSpace_ means no limit.
        const sqlite3_int64 growth = offset + amount - size;
        if (growth > 0 && self.owner->freeSpace_ >= 0) {
            if (growth > self.owner->freeSpace_)
                return SQLITE_FULL;
            self.owner->freeSpace_ -= growth;
        }
        return self.real->pMethods->xWrite(self.real, data, amount, offset);
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        if (!of(file).owner->powered())
            return SQLITE_IOERR_TRUNCATE;
        return underlying(file)->pMethods->xTruncate(underlying(file), size);
    }
    static int sync(sqlite3_file* file, int flags) {
        File& self = of(file);
        if (!self.owner->powered())
            return SQLITE_IOERR_FSYNC;
        // The power cut is the layer's own, so the machine's disk need not be waited for.
        static_cast<void>(flags);
        // A temporary file has no name and is not tracked. For a named file the whole content
        // becomes the image, so earlier unsynced writes become lasting here too.
        if (self.path)
            self.owner->synced_[self.path] = Image{true, readImage(self.real)};
        return SQLITE_OK;
    }
    static int fileSize(sqlite3_file* file, sqlite3_int64* size) {
        return underlying(file)->pMethods->xFileSize(underlying(file), size);
    }
    static int lock(sqlite3_file* file, int level) {
        return underlying(file)->pMethods->xLock(underlying(file), level);
    }
    static int unlock(sqlite3_file* file, int level) {
        return underlying(file)->pMethods->xUnlock(underlying(file), level);
    }
    static int checkReservedLock(sqlite3_file* file, int* out) {
        return underlying(file)->pMethods->xCheckReservedLock(underlying(file), out);
    }
    static int fileControl(sqlite3_file* file, int op, void* arg) {
        return underlying(file)->pMethods->xFileControl(underlying(file), op, arg);
    }
    static int sectorSize(sqlite3_file* file) {
        return underlying(file)->pMethods->xSectorSize(underlying(file));
    }
    // SQLite decides from this and the sector size which journal steps and syncs it needs, so the
    // real answers keep its order of writes as it would be without the layer.
    static int deviceCharacteristics(sqlite3_file* file) {
        return underlying(file)->pMethods->xDeviceCharacteristics(underlying(file));
    }
    // The shared memory of the WAL index is neither counted nor remembered, since SQLite can
    // rebuild it from the log.
    static int shmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
        return underlying(file)->pMethods->xShmMap(underlying(file), page, size, extend, out);
    }
    static int shmLock(sqlite3_file* file, int offset, int n, int flags) {
        return underlying(file)->pMethods->xShmLock(underlying(file), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* file) {
        underlying(file)->pMethods->xShmBarrier(underlying(file));
    }
    static int shmUnmap(sqlite3_file* file, int deleteFlag) {
        return underlying(file)->pMethods->xShmUnmap(underlying(file), deleteFlag);
    }
};

// No memory-mapped reads, so every byte SQLite reads comes through File::read.
const sqlite3_io_methods kMethods = {
    2,
    PowerCutVfs::File::close,
    PowerCutVfs::File::read,
    PowerCutVfs::File::write,
    PowerCutVfs::File::truncate,
    PowerCutVfs::File::sync,
    PowerCutVfs::File::fileSize,
    PowerCutVfs::File::lock,
    PowerCutVfs::File::unlock,
    PowerCutVfs::File::checkReservedLock,
    PowerCutVfs::File::fileControl,
    PowerCutVfs::File::sectorSize,
    PowerCutVfs::File::deviceCharacteristics,
    PowerCutVfs::File::shmMap,
    PowerCutVfs::File::shmLock,
    PowerCutVfs::File::shmBarrier,
    PowerCutVfs::File::shmUnmap,
    nullptr,
    nullptr,
};

PowerCutVfs::PowerCutVfs() : real_(sqlite3_vfs_find(nullptr)) {
    vfs_ = *real_;
    // Version 1 tells SQLite not to use the newer fields that were copied from the real VFS.
    vfs_.iVersion = 1;
    // Room for both parts of the block. With 64-bit pointers File takes 32 bytes, so the real
    // file's data starts at byte 32.
    vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "power-cut";
    vfs_.pAppData = this;
    vfs_.xOpen = open;
    vfs_.xDelete = remove;
    // Registered as the default, so connections opened without naming a VFS go through the layer,
    // including those the game opens.
    sqlite3_vfs_register(&vfs_, 1);
}

// Connections made through the layer must be closed before this, as they still point to vfs_. The
// real VFS is registered again to make it the default once more.
PowerCutVfs::~PowerCutVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

// Each call counts as one operation, refused or not. With powerLostAt_ at 3, operations 1 and 2
// succeed and the third and later ones fail; a negative value means the power stays on.
bool PowerCutVfs::powered() {
    ++operations_;
    return powerLostAt_ < 0 || operations_ < powerLostAt_;
}

// Just the first opening counts: a later one might find unsynced data and must not take it for
// lasting. A new file is remembered as not existing, so a cut before its first sync removes it.
void PowerCutVfs::remember(const std::string& path, sqlite3_file* real, bool existed) {
    if (synced_.count(path))
        return;
    // A file that is there already when SQLite first opens it has been on the disk for long.
    synced_[path] = Image{existed, existed ? readImage(real) : std::string()};
}

int PowerCutVfs::open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
    PowerCutVfs& self = of(vfs);
    File& shim = File::of(file);
    shim.owner = &self;
    // SQLite keeps the name valid until the file is closed, so the pointer can be stored without a
    // copy.
    shim.path = name;
    shim.real = reinterpret_cast<sqlite3_file*>(&shim + 1);
    // Asked before the real open, which may create the file and make it look old.
    const bool existed = name && ::access(name, F_OK) == 0;
    const int code = self.real_->xOpen(self.real_, name, shim.real, flags, out);
    if (code != SQLITE_OK) {
        // With no methods set, SQLite does not call close on a file that failed to open.
        file->pMethods = nullptr;
        return code;
    }
    if (name)
        self.remember(name, shim.real, existed);
    file->pMethods = &kMethods;
    return code;
}

int PowerCutVfs::remove(sqlite3_vfs* vfs, const char* name, int syncDir) {
    PowerCutVfs& self = of(vfs);
    if (!self.powered())
        return SQLITE_IOERR_DELETE;
    // Without syncDir the image is kept, so a cut brings the deleted file back.
    const int code = self.real_->xDelete(self.real_, name, syncDir);
    // Only a synced folder makes the delete itself survive a power cut.
    if (code == SQLITE_OK && syncDir)
        self.synced_[name] = Image{};
    return code;
}

void PowerCutVfs::cut() {
    // Writes straight to the disk and not through the layer, so restoring is neither counted nor
    // refused.
    for (const auto& [path, image] : synced_) {
        if (image.exists)
            std::ofstream(path, std::ios::binary | std::ios::trunc) << image.bytes;
        else
            std::remove(path.c_str());
    }
    // With the images forgotten and the power back, files opened from here on are remembered in
    // the state the cut left them.
    synced_.clear();
    powerLostAt_ = -1;
}

} // namespace services_test
