#pragma once

#include <string>
#include <vector>

namespace testing_support {

// A database file reached on its own connection, beside the game's, to set up and inspect what
// the game wrote. Each call opens the file and closes it again.
class SqliteFile {
public:
    explicit SqliteFile(std::string path) : path_(std::move(path)) {}

    // Runs SQL text (the file is made when missing); false, with SQLite's text, on failure.
    bool exec(const std::string& sql, std::string* error = nullptr) const;
    // Every row the query yields, each column as its exact bytes ("" for a null).
    std::vector<std::vector<std::string>> query(const std::string& sql) const;
    // True when SQLite finds the file sound.
    bool isIntact() const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace testing_support
