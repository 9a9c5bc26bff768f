#include "engine/resources/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/Runtime.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string withTrailingSeparator(std::string dir) {
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

// The game's paths are POSIX ones, on the desktop and in the browser alike; this is asked for
// every picture a sprite looks up, where parsing the whole path would cost more.
bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The names of the regular files in `dir`; none when it cannot be read.
std::unordered_set<std::string> regularFilesIn(const std::string& dir) {
    std::unordered_set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(dir, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file(error))
            names.insert(entry->path().filename().string());
    return names;
}

} // namespace

FileUtils& FileUtils::instance() {
    return *Runtime::current().files_;
}

void FileUtils::setResourceRoot(const std::string& dir) {
    resourceRoot_ = withTrailingSeparator(dir);
    forgetLookups();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    forgetLookups();
}

void FileUtils::addSearchPath(std::string path) {
    searchPaths_.push_back(std::move(path));
    forgetLookups();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (isAbsolute(name))
        return name;
    if (auto known = found_.find(name); known != found_.end())
        return known->second;
    // The root is the answer when no search path has the file.
    for (const std::string& searchPath : searchPaths_) {
        const std::string folder = searchFolder(searchPath);
        if (isFileIn(folder, name))
            return found_.emplace(name, folder + name).first->second;
    }
    return resourceRoot_ + name;
}

std::string FileUtils::searchFolder(const std::string& searchPath) const {
    return withTrailingSeparator(isAbsolute(searchPath) ? searchPath : resourceRoot_ + searchPath);
}

void FileUtils::forgetLookups() {
    found_.clear();
    listings_.clear();
}

bool FileUtils::isFileIn(const std::string& folder, const std::string& name) const {
    // The folder ends in '/', so the path has one before the file's own name.
    const std::string path = folder + name;
    const std::size_t slash = path.rfind('/');
    const std::string dir = path.substr(0, slash);
    auto listing = listings_.find(dir);
    if (listing == listings_.end())
        listing = listings_.emplace(dir, regularFilesIn(dir)).first;
    // A file put there since the listing is found all the same.
    return listing->second.count(path.substr(slash + 1)) > 0 || isRegularFile(path);
}

std::vector<std::string> FileUtils::lookupFolders() const {
    std::vector<std::string> folders;
    for (const std::string& searchPath : searchPaths_)
        folders.push_back(searchFolder(searchPath));
    folders.push_back(resourceRoot_.empty() ? "./" : resourceRoot_);
    return folders;
}

bool FileUtils::isFileExist(const std::string& path) const {
    return isRegularFile(fullPathForFilename(path));
}

std::optional<std::string> FileUtils::readFile(const std::string& path) const {
    std::ifstream in(fullPathForFilename(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return content;
}

std::string FileUtils::getWritablePath() const {
    if (!writablePath_.empty())
        return writablePath_;
    std::error_code error;
    return withTrailingSeparator(fs::current_path(error).string());
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::error_code error;
    const fs::path absolute = fs::absolute(dir.empty() ? "." : dir, error);
    writablePath_ =
        withTrailingSeparator((error ? fs::path(dir) : absolute).lexically_normal().string());
    if (fs::is_directory(writablePath_, error))
        return;
    if (!fs::create_directories(writablePath_, error) && error)
        log("FileUtils: cannot create the writable directory %s (%s)", writablePath_.c_str(),
            error.message().c_str());
}

} // namespace engine
