#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Where the game's files are: resources found by name under a root, and the writable directory
// that holds what the game keeps between runs. Directory paths always end in '/'.
class FileUtils {
public:
    static FileUtils& instance();

    // The folder that resource names are relative to; empty means the current directory.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    // Folders under the root searched in order; an absolute folder is used as it is.
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(std::string path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // An absolute name as it is; otherwise the first existing root/searchPath/name, then
    // root/name; when no file exists, root/name, so a failure can say where it looked. A name
    // once found is remembered until the root or the search paths change.
    std::string fullPathForFilename(const std::string& name) const;
    // The folders a relative name is looked for in, in order: each search path, then the root.
    std::vector<std::string> lookupFolders() const;
    // True when the name, resolved as above, is an existing regular file.
    bool isFileExist(const std::string& path) const;
    // The whole content of the file the name resolves to; nothing when it cannot be read.
    std::optional<std::string> readFile(const std::string& path) const;

    // The absolute writable directory, ending in '/'; the current directory until one is set.
    std::string getWritablePath() const;
    // Makes `dir` absolute, adds the trailing '/', and creates it when missing (logged on failure).
    void setWritablePath(const std::string& dir);

private:
    friend class Runtime;
    FileUtils() = default;

    void forgetLookups();
    // root/searchPath/, or the search path itself when it is absolute.
    std::string searchFolder(const std::string& searchPath) const;
    // True when folder/name is a regular file. The folder's listing, read at the first look
    // into it, answers for the files it names: one listing costs less than a look at each of
    // the dozens of pictures the splash screen asks for at once. Any other name is looked for.
    bool isFileIn(const std::string& folder, const std::string& name) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    // Names found under a search path: every new sprite looks its picture up, and asking the file
    // system each time would cost more than the rest of the frame.
    mutable std::unordered_map<std::string, std::string> found_;
    // The regular files of each folder looked into under a search path, by the folder's path.
    mutable std::unordered_map<std::string, std::unordered_set<std::string>> listings_;
};

} // namespace engine
