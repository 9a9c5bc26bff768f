/*
 * Builds the database path and puts a starter copy there when no usable file exists. The copy is
 * written under a temporary name, forced to disk and only then renamed, so a failed copy never
 * appears under the target name. A non-empty regular file is kept without looking at its contents.
 */
#include "Classes/services/DatabaseFile.h"

#include "Classes/kit/KdLog.h"
#include "Classes/services/DBUtil.h"
#include "engine/resources/FileUtils.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace DatabaseFile {

namespace {

void logFailure(const std::string& what, const std::string& path) {
    const std::string message = "[placeStarterIfAbsent] " + what + " " + path;
    KdLog("%s     %s", "DatabaseFile", message.c_str());
}

bool forceToDisk(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY);
    if (file < 0)
        return false;
    const bool synced = ::fsync(file) == 0;
    // The close comes first in the condition so that the descriptor is released even when the sync
    // failed.
    return ::close(file) == 0 && synced;
}

} // namespace

std::string pathFor(const std::string& name) {
    // The writable path must end in a slash: "/x/files/" and "a.db" give
    // "/x/files/../databases/a.db".
    return engine::FileUtils::instance().getWritablePath() + "../" + "databases/" + name;
}

bool placeStarterIfAbsent(const std::string& starter, const std::string& target) {
    std::error_code error;
    // Looks at a link itself, so a dangling link counts as existing and is refused below, not
    // replaced.
    const fs::file_status existing = fs::symlink_status(target, error);
    // An empty file is what a first start on a full disk leaves behind (the copy failed, then
    // SQLite's open made the file): it holds no tables, so it is filled like a missing one.
    const bool empty = fs::is_regular_file(existing) && fs::file_size(target, error) == 0 && !error;
    if (fs::exists(existing) && !empty) {
        if (fs::is_regular_file(fs::status(target, error)))
            return true;
        logFailure("something that is not a file lies at", target);
        return false;
    }
    const fs::path folder = fs::path(target).parent_path();
    // The directory test comes first because create_directories also returns false for a folder
    // that already exists.
    if (!folder.empty() && !fs::is_directory(folder, error) &&
        !fs::create_directories(folder, error)) {
        logFailure("cannot make the folder of", target);
        return false;
    }
    const std::string temporary = target + ".part";
    // Clears a partial copy left by an interrupted run.
    std::remove(temporary.c_str());
    if (!DBUtil::copyFile(starter.c_str(), temporary.c_str()) || !forceToDisk(temporary)) {
        std::remove(temporary.c_str());
        logFailure("cannot copy the starter database to", target);
        return false;
    }
    // Both names share one folder, so the rename replaces an empty target in one step.
    fs::rename(temporary, target, error);
    if (error) {
        std::remove(temporary.c_str());
        logFailure("cannot rename the copy to", target);
        return false;
    }
    return true;
}

} // namespace DatabaseFile
