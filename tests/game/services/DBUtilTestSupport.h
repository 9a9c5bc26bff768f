#pragma once

#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseFile.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace services_test {

// A fresh writable directory whose database path the game has fixed; the host's "copySqlite"
// has placed the starter database there unless a test took the method away first.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { DBUtil::initDB(nullptr, DatabaseFile::kFileName); }

    std::string databasePath() const { return DatabaseFile::pathFor(DatabaseFile::kFileName); }
    testing_support::SqliteFile file() const { return testing_support::SqliteFile(databasePath()); }

    testing_support::GameHarness harness;
    testing_support::LogCapture log;
};

// The rows of a list, then frees them as the list's owner must.
inline std::vector<std::pair<int, std::string>> takeRows(std::vector<ScoreInfo*>& list) {
    std::vector<std::pair<int, std::string>> rows;
    for (ScoreInfo* info : list) {
        rows.emplace_back(info->score, info->player);
        delete info;
    }
    list.clear();
    return rows;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace services_test
