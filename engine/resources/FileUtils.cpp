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

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

FileUtils& FileUtils::instance() {
    return *Runtime::current().files_;
}

void FileUtils::setResourceRoot(const std::string& dir) {
    resourceRoot_ = withTrailingSeparator(dir);
    found_.clear();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    found_.clear();
}

void FileUtils::addSearchPath(std::string path) {
    searchPaths_.push_back(std::move(path));
    found_.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (fs::path(name).is_absolute())
        return name;
    if (auto known = found_.find(name); known != found_.end())
        return known->second;
    std::vector<std::string> folders = lookupFolders();
    folders.pop_back(); // the root is the answer when no search path has the file
    for (const std::string& folder : folders) {
        const std::string candidate = folder + name;
        if (isRegularFile(candidate)) {
            found_.emplace(name, candidate);
            return candidate;
        }
    }
    return resourceRoot_ + name;
}

std::vector<std::string> FileUtils::lookupFolders() const {
    std::vector<std::string> folders;
    for (const std::string& searchPath : searchPaths_)
        folders.push_back(withTrailingSeparator(
            fs::path(searchPath).is_absolute() ? searchPath : resourceRoot_ + searchPath));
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
