#include "Classes/services/DatabaseCheck.h"

#include "Classes/kit/KdLog.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseJournal.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace DatabaseCheck {

namespace {

constexpr const char* kTables[] = {"best_score", "arcade_best_score", "dot_info"};

// The first column of the first row of `sql` as text; `code` is SQLite's answer.
std::string firstValue(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    std::string value;
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value = text ? reinterpret_cast<const char*>(text) : "";
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return value;
}

std::string failure(sqlite3* db, int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return "is locked by another program";
    const std::string why = std::string(" (") + sqlite3_errmsg(db) + ")";
    if (primary == SQLITE_NOTADB)
        return "is not a database" + why;
    if (primary == SQLITE_CORRUPT)
        return "is damaged" + why;
    return "cannot be read" + why;
}

// What the tables lack for the game, read on a connection that is open and sound.
std::string missingParts(sqlite3* db) {
    int code = SQLITE_OK;
    for (const char* table : kTables) {
        char* sql = sqlite3_mprintf(
            "select count(*) from sqlite_master where type='table' and name=%Q", table);
        const std::string found = firstValue(db, sql, code);
        sqlite3_free(sql);
        if (code != SQLITE_OK)
            return failure(db, code);
        if (found == "0")
            return std::string("lacks the table ") + table;
    }
    const std::string rows = firstValue(db, "select count(*) from dot_info", code);
    if (code != SQLITE_OK)
        return failure(db, code);
    if (rows != "1")
        return "holds " + rows + " rows of dots and props instead of one";
    return "";
}

std::string check(sqlite3* db) {
    int code = SQLITE_OK;
    const std::string verdict = firstValue(db, "PRAGMA quick_check", code);
    if (code != SQLITE_OK)
        return failure(db, code);
    if (verdict != "ok") {
        // The check's report runs over several lines; the start says it in one.
        std::string oneLine = verdict;
        std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
        return "is damaged (" + oneLine + ")";
    }
    return missingParts(db);
}

} // namespace

std::string problemWith(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return "is missing";
    sqlite3* db = nullptr;
    // Read-write, without creating: a journal a killed game left is rolled back here, as the
    // game's own open would; a file the game may not write opens read-only.
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string problem;
    if (code != SQLITE_OK) {
        problem = failure(db, code);
    } else {
        sqlite3_busy_timeout(db, DatabaseJournal::kBusyTimeoutMs);
        problem = check(db);
    }
    sqlite3_close(db);
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A commit needs its journal beside the file as well as the file itself.
    if (problem.empty() &&
        (::access(path.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0))
        problem = "is read-only";
    return problem;
}

void logProblemAtStart() {
    const std::string problem = problemWith(DBUtil::sqliteFullPath);
    if (problem.empty())
        return;
    const std::string message = "[logProblemAtStart] the database " + DBUtil::sqliteFullPath + " " +
                                problem +
                                ": rounds play, but scores, dots and props may not be kept";
    KdLog("%s     %s", "DatabaseCheck", message.c_str());
}

} // namespace DatabaseCheck
