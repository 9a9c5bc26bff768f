/*
 * Runs SQL on a database file, each call opening its own connection, finalizing what it prepared
 * and closing again, so no lock outlives a call.
 */
#include "tests/support/SqliteFile.h"

#include <sqlite3.h>

namespace testing_support {

bool SqliteFile::exec(const std::string& sql, std::string* error) const {
    sqlite3* db = nullptr;
    int code = sqlite3_open(path_.c_str(), &db);
    char* message = nullptr;
    if (code == SQLITE_OK)
        code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // Copied before the message is freed and the connection closed; a failed open leaves no
    // message, so the handle's own text is used.
    if (code != SQLITE_OK && error)
        *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    sqlite3_close(db);
    return code == SQLITE_OK;
}

std::vector<std::vector<std::string>> SqliteFile::query(const std::string& sql) const {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    // Without the create flag a missing file gives no rows instead of a new, empty database.
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.emplace_back(text ? text : "", std::size_t(sqlite3_column_bytes(statement, i)));
            }
            rows.push_back(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

bool SqliteFile::isIntact() const {
    // A query that fails yields no rows, which counts as not intact.
    const auto rows = query("PRAGMA integrity_check");
    return rows.size() == 1 && rows[0].size() == 1 && rows[0][0] == "ok";
}

} // namespace testing_support
