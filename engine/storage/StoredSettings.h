#pragma once

#include <map>
#include <string>

namespace engine {

// The player's key-value store, kept as "UserDefault.xml" in the writable directory. The file is
// read on first use, and again after the writable directory changes; changes stay in memory
// until flush() writes the whole file again.
class StoredSettings {
public:
    static StoredSettings& instance();

    // A missing key, or a value that is not "true"/"false", gives the default.
    bool getBoolForKey(const char* key, bool defaultValue = false);
    // A missing key, or a value that is not a decimal int, gives the default.
    int getIntegerForKey(const char* key, int defaultValue = 0);
    // A missing key gives the default; any other value comes back byte for byte.
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    // A value is kept up to its first NUL byte (logged), which the XML file cannot carry.
    void setStringForKey(const char* key, const std::string& value);

    // Replaces the file as a whole (temporary file, then rename). On failure it logs, keeps the
    // old file untouched and returns false; so it does, writing nothing, over a file that could
    // be neither read nor copied aside, which would otherwise be lost.
    bool flush();
    // The file behind the store: the writable directory followed by "UserDefault.xml".
    std::string getFilePath() const;
    // Drops what is in memory, unflushed changes included; the next access reads the file again.
    void reload();

private:
    friend class Runtime;
    StoredSettings() = default;

    // Reads the file unless the values in memory already belong to getFilePath().
    void ensureLoaded();
    // Copies aside a file about to be read as empty, holding it from every flush when no copy
    // could be kept; the log's note of what became of it.
    std::string setAsideBeforeFlush(const std::string& path);
    const std::string* find(const char* key);
    void store(const char* key, std::string value);

    std::map<std::string, std::string> values_;
    // The file the values in memory were read from; empty until the first access.
    std::string loadedFrom_;
    // That file holds what could be neither read nor copied aside: no flush replaces it.
    bool isFileHeld_ = false;
};

} // namespace engine
