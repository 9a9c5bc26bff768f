/*
 * Runs one SQL query on an SQLite file and copies the result out as strings, so callers hold no
 * SQLite handles.
 */
#include "tests/host/desktop/smoke/DatabaseRows.h"

#include <sqlite3.h>

std::vector<std::vector<std::string>> query(const std::string& path, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                    const unsigned char* text = sqlite3_column_text(statement, i);
                    // The text belongs to SQLite and lasts only until the next step or finalize,
                    // so it is copied here.
                    row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
                }
                rows.push_back(row);
            }
        sqlite3_finalize(statement);
    }
    // A failed open can still leave a handle to release, so the close stands outside the check.
    sqlite3_close(db);
    return rows;
}
