#include "Classes/services/DBUtil.h"

#include "Classes/kit/KdLog.h"
#include "Classes/services/DatabaseFile.h"
#include "Classes/services/DatabaseJournal.h"
#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"
#include "engine/platform/Platform.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace DBUtil {

sqlite3* pDB = nullptr;
std::string sqliteFullPath;
int result = SQLITE_OK;
std::string errMsg;
std::string sqlstr;

namespace {

// How many opens the shared connection serves: the play screen's, the end panel's inside it, and
// one for a transaction under way.
int openCount = 0;

// The transaction under way, and the code and text of the first write in it that failed.
bool isTransactionOpen = false;
int transactionFailure = SQLITE_OK;
std::string transactionError;

const char* const kInsertFailed = "插入记录失败，错误码:%d ，错误原因:%s";
const char* const kCreateFailed = "创建表失败，错误码:%d ，错误原因:%s";
const char* const kTransactionFailed = "%s     [%s] %s, 错误码:%d ，错误原因:%s";
const char* const kNoDotInfoRow = "dot_info has no row";

int toInt(const char* text) {
    if (!text)
        return 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

const char* column(int columns, char** texts, int index) {
    return index < columns ? texts[index] : nullptr;
}

// A call on a closed connection fails the way SQLite fails a call on a bad handle, without
// touching the freed one.
int misuse() {
    errMsg = sqlite3_errstr(SQLITE_MISUSE);
    return SQLITE_MISUSE;
}

// Runs SQL text on the shared connection, feeding each result row to `reader`; stores SQLite's
// text in errMsg when it fails.
int execute(const std::string& sql, sqlite3_callback reader, void* data) {
    if (!pDB)
        return misuse();
    char* message = nullptr;
    const int code = sqlite3_exec(pDB, sql.c_str(), reader, data, &message);
    if (code != SQLITE_OK)
        errMsg = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return code;
}

// A query reports nothing: on failure its reader simply leaves the initial value.
void query(const std::string& sql, sqlite3_callback reader, void* data) {
    if (!pDB)
        return;
    sqlite3_exec(pDB, sql.c_str(), reader, data, nullptr);
}

// A write in a transaction that has failed is not run: SQLite may have rolled the transaction
// back by itself, and the write would then reach the file on its own.
bool isRefusedInFailedTransaction() {
    if (!isTransactionOpen || transactionFailure == SQLITE_OK)
        return false;
    result = transactionFailure;
    errMsg = "not run, an earlier write of its transaction failed";
    return true;
}

// After each write: a failure is logged and fails the transaction under way; a success outside
// one is on the disk now.
void noteWrite(const char* failureFormat) {
    if (result == SQLITE_OK) {
        if (!isTransactionOpen)
            engine::platform::tellSavedFilesChanged();
        return;
    }
    KdLog(failureFormat, result, errMsg.c_str());
    if (isTransactionOpen && transactionFailure == SQLITE_OK) {
        transactionFailure = result;
        transactionError = errMsg;
    }
}

void runStatement(const std::string& sql, const char* failureFormat) {
    if (!isRefusedInFailedTransaction())
        result = execute(sql, nullptr, nullptr);
    noteWrite(failureFormat);
}

int runBound(const std::string& sql, const std::vector<std::string>& values) {
    if (!pDB)
        return misuse();
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(pDB, sql.c_str(), -1, &statement, nullptr);
    for (std::size_t i = 0; code == SQLITE_OK && i < values.size(); ++i)
        code = sqlite3_bind_text64(statement, int(i + 1), values[i].data(), values[i].size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code == SQLITE_OK && statement) {
        code = sqlite3_step(statement);
        if (code == SQLITE_DONE || code == SQLITE_ROW)
            code = SQLITE_OK;
    }
    if (code != SQLITE_OK)
        errMsg = sqlite3_errmsg(pDB);
    sqlite3_finalize(statement);
    return code;
}

// Ends the transaction under way and gives back the open it held.
void endTransaction() {
    isTransactionOpen = false;
    transactionFailure = SQLITE_OK;
    closeDB();
}

// Undoes the transaction unless SQLite has already done so; a rollback that fails (the disk gone)
// is logged, and the journal left behind undoes it when the file is next opened.
void rollBack() {
    if (!pDB || sqlite3_get_autocommit(pDB))
        return;
    const int code = execute("ROLLBACK", nullptr, nullptr);
    if (code != SQLITE_OK)
        KdLog(kTransactionFailed, "DBUtil", "rollbackTransaction", "the rollback failed", code,
              errMsg.c_str());
}

// Sets the journal and the sync level on a new connection. While another process holds a lock
// beyond the busy timeout they cannot be set: the connection still serves the game, in the
// file's own journal, and the next open sets them. Any other failure (a file that is not a
// database) fails the open.
int tune(sqlite3* connection) {
    sqlite3_busy_timeout(connection, DatabaseJournal::kBusyTimeoutMs);
    const int code =
        sqlite3_exec(connection, DatabaseJournal::kSettings, nullptr, nullptr, nullptr);
    const int primary = code & 0xff;
    if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED)
        return code;
    KdLog("%s     [openSqlite] the journal cannot be set, 错误码:%d ，错误原因:%s; the file "
          "keeps its own journal until the next open",
          "DBUtil", code, sqlite3_errmsg(connection));
    return SQLITE_OK;
}

// The existence check of createTable and deleteTable: a check that fails (no connection, a lock
// held past the busy timeout) is logged, so the statement is neither run blindly nor skipped
// as if it had been done.
bool checkTable(const std::string& name, bool& exists) {
    exists = tableIsExist(name);
    if (pDB && result == SQLITE_OK)
        return true;
    if (pDB)
        errMsg = sqlite3_errmsg(pDB);
    else
        result = misuse();
    KdLog(kCreateFailed, result, errMsg.c_str());
    return false;
}

// The count being read and whether a row held it.
struct DotInfoRead {
    int value = 0;
    bool found = false;
};

int loadFoundDotCount(void* data, int columns, char** texts, char** names) {
    auto* read = static_cast<DotInfoRead*>(data);
    read->found = true;
    return loadDotCount(&read->value, columns, texts, names);
}

// A count that cannot be read reads 0; `result` tells it from a stored 0. A dot_info without
// its row holds no count at all, so its 0 is a failed read too, never a balance of 0.
int readDotInfo(const char* sql) {
    DotInfoRead read;
    result = execute(sql, loadFoundDotCount, &read);
    if (result == SQLITE_OK && !read.found) {
        result = SQLITE_NOTFOUND;
        errMsg = kNoDotInfoRow;
    }
    return read.value;
}

} // namespace

void initDB(const char* /*unused*/, const char* fileName) {
    const std::string name = fileName ? fileName : "";
    HostMethods::instance().call(HostMethodTable::kCopySqlite);
    sqliteFullPath = DatabaseFile::pathFor(name);
}

void openSqlite() {
    if (openCount > 0) {
        ++openCount;
        result = SQLITE_OK;
        return;
    }
    sqlite3* connection = nullptr;
    result = sqlite3_open(sqliteFullPath.c_str(), &connection);
    if (result == SQLITE_OK)
        result = tune(connection);
    if (result != SQLITE_OK) {
        errMsg = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result);
        sqlite3_close(connection);
        KdLog("打开数据库失败，错误码:%d ，错误原因:%s", result, errMsg.c_str());
        return;
    }
    pDB = connection;
    openCount = 1;
    KdLog("Sucessful open database......");
}

void closeDB() {
    if (openCount == 0)
        return;
    if (--openCount > 0)
        return;
    // Closing rolls back a transaction left open.
    isTransactionOpen = false;
    transactionFailure = SQLITE_OK;
    sqlite3_close(pDB);
    pDB = nullptr;
}

bool beginTransaction() {
    result = execute("BEGIN IMMEDIATE", nullptr, nullptr);
    if (result != SQLITE_OK) {
        KdLog(kTransactionFailed, "DBUtil", "beginTransaction", "the transaction cannot begin",
              result, errMsg.c_str());
        return false;
    }
    ++openCount;
    isTransactionOpen = true;
    transactionFailure = SQLITE_OK;
    return true;
}

bool commitTransaction() {
    if (!isTransactionOpen) {
        result = misuse();
        return false;
    }
    int code = transactionFailure;
    std::string error = transactionError;
    if (code == SQLITE_OK) {
        code = execute("COMMIT", nullptr, nullptr);
        error = errMsg;
    }
    if (code == SQLITE_OK) {
        engine::platform::tellSavedFilesChanged();
    } else {
        KdLog(kTransactionFailed, "DBUtil", "commitTransaction",
              "nothing of the transaction is kept", code, error.c_str());
        // A commit that waited in vain for a reader to finish leaves the transaction open.
        rollBack();
    }
    endTransaction();
    result = code;
    errMsg = error;
    return code == SQLITE_OK;
}

void rollbackTransaction() {
    if (!isTransactionOpen)
        return;
    rollBack();
    endTransaction();
}

void insertData(const std::string& sql) {
    runStatement(sql, kInsertFailed);
}

void insertData(const std::string& sql, const std::vector<std::string>& values) {
    if (!isRefusedInFailedTransaction())
        result = runBound(sql, values);
    noteWrite(kInsertFailed);
}

void deleteData(const std::string& sql) {
    runStatement(sql, kInsertFailed);
}

void updateData(const std::string& sql) {
    runStatement(sql, kInsertFailed);
}

void updateDotInfo(const std::string& sql) {
    if (!isRefusedInFailedTransaction()) {
        result = execute(sql, nullptr, nullptr);
        if (result == SQLITE_OK && sqlite3_changes(pDB) == 0) {
            result = SQLITE_NOTFOUND;
            errMsg = kNoDotInfoRow;
        }
    }
    noteWrite(kInsertFailed);
}

bool tableIsExist(const std::string& name) {
    if (!pDB)
        return false;
    // The name is quoted as SQL text, so a quote inside it cannot end the string early.
    char* quoted = sqlite3_mprintf("%q", name.c_str());
    if (!quoted)
        return false;
    sqlstr = "select count(type) from sqlite_master where type='table' and name ='";
    sqlstr += quoted;
    sqlstr += "'";
    sqlite3_free(quoted);
    bool exists = false;
    result = sqlite3_exec(pDB, sqlstr.c_str(), isExisted, &exists, nullptr);
    return exists;
}

void createTable(const std::string& sql, const std::string& name) {
    bool exists = false;
    if (!checkTable(name, exists) || exists)
        return;
    runStatement(sql, kCreateFailed);
}

void deleteTable(const std::string& sql, const std::string& name) {
    bool exists = false;
    if (!checkTable(name, exists) || !exists)
        return;
    runStatement(sql, kCreateFailed);
}

int getDataCount(const std::string& sql) {
    int rows = 0;
    query(sql, loadRecordCount, &rows);
    return rows;
}

void getScoreDataInfo(int mode, std::vector<ScoreInfo*>& list) {
    query(mode == 0 ? "SELECT * FROM best_score order by  best_score DESC limit 10"
                    : "SELECT * FROM arcade_best_score order by  best_score DESC limit 10",
          loadScoreHistory, &list);
}

int getDotCount() {
    return readDotInfo("select dot_count from dot_info");
}

int getStopTimePropCount() {
    return readDotInfo("select stop_time_prop_count from dot_info");
}

int getMoveCountAddPropCount() {
    return readDotInfo("select move_count_adds_prop_count from dot_info");
}

int getEliminateOneDotPropCount() {
    return readDotInfo("select eliminate_one_dot_prop from dot_info");
}

int getEliminateOneColorDotPropCount() {
    return readDotInfo("select eliminate_one_color_prop_count from dot_info");
}

int getRefreshDotPropCount() {
    return readDotInfo("select refresh_prop_count from dot_info");
}

int getRefreshDotToTwoColorPropCount() {
    return readDotInfo("select refresh_to_two_color_prop_count from dot_info");
}

int isExisted(void* data, int columns, char** texts, char** /*names*/) {
    const char* count = column(columns, texts, 0);
    *static_cast<bool*>(data) = count && count[0] != '0';
    return 0;
}

int loadScoreHistory(void* data, int columns, char** texts, char** /*names*/) {
    auto* info = new ScoreInfo;
    info->score = toInt(column(columns, texts, 0));
    const char* player = column(columns, texts, 1);
    info->player = player ? player : "";
    static_cast<std::vector<ScoreInfo*>*>(data)->push_back(info);
    return 0;
}

int loadDotCount(void* data, int columns, char** texts, char** /*names*/) {
    *static_cast<int*>(data) = toInt(column(columns, texts, 0));
    return 0;
}

int loadRecordCount(void* data, int /*columns*/, char** /*texts*/, char** /*names*/) {
    ++*static_cast<int*>(data);
    return 0;
}

bool copyFile(const char* from, const char* to) {
    std::FILE* in = from ? std::fopen(from, "rb") : nullptr;
    if (!in) {
        KdLog("in   打开文件失败");
        return false;
    }
    // Opening the target for writing empties it: were it the source, the copy would be empty.
    std::error_code ignored;
    if (to && std::filesystem::equivalent(from, to, ignored)) {
        std::fclose(in);
        KdLog("%s     %s", "DBUtil", "[copyFile] from and to are one file, nothing copied");
        return false;
    }
    std::FILE* out = to ? std::fopen(to, "wb") : nullptr;
    if (!out) {
        std::fclose(in);
        KdLog("out  打开文件失败");
        return false;
    }
    char buffer[16384];
    bool copied = true;
    std::size_t read = 0;
    while (copied && (read = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        copied = std::fwrite(buffer, 1, read, out) == read;
    copied = copied && !std::ferror(in);
    copied = std::fclose(out) == 0 && copied;
    std::fclose(in);
    if (!copied)
        KdLog("%s     %s", "DBUtil", "[copyFile] the copy is incomplete");
    return copied;
}

} // namespace DBUtil
