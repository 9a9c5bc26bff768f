#pragma once

#include "Classes/services/ScoreInfo.h"

#include <string>
#include <vector>

struct sqlite3;

// The game's one access to its SQLite file of scores, dot balance and prop counts, over one
// shared connection. Opens and closes nest: only the first open opens and the matching last
// close closes. Every write is on the disk when it returns (DatabaseJournal.h); a statement waits
// a little for a lock another process holds. Failures are logged with SQLite's code and text and
// otherwise ignored; `result` then holds the code, never SQLITE_OK.
namespace DBUtil {

// The shared connection; null while nothing is open.
extern sqlite3* pDB;
// The database file; empty until initDB.
extern std::string sqliteFullPath;
// The code of the last open, or of the last statement of an operation that checks it.
extern int result;
// SQLite's text for the last failure.
extern std::string errMsg;
// The last table-existence query.
extern std::string sqlstr;

// Has the host place the starter file, then fixes the path: the writable directory, "../",
// "databases/", fileName. The first argument is not read.
void initDB(const char* unused, const char* fileName);
// Opens the file (an empty one is created when none exists), or counts one more user of the
// open connection. A failure is logged and leaves no connection; a journal that cannot be set
// for a lock is logged and leaves the connection in the file's own journal.
void openSqlite();
// Ends one open; the last one closes the connection. Harmless when nothing is open.
void closeDB();

// A transaction: the writes between its begin and its commit reach the file together or not at
// all. The begin takes the file's write lock at once, so a lock another process holds past the
// wait fails it (logged) before anything changes; the transaction keeps the connection open until
// it ends, whatever closes come between. Once a write in it has failed, later writes in it are not
// run and fail too. One transaction at a time.
bool beginTransaction();
// True when every write since the begin is on the disk. Otherwise (a write failed, or the commit
// did, as when another process reads past the wait) it is logged, everything since the begin is
// undone, and false.
bool commitTransaction();
// Undoes everything since the begin.
void rollbackTransaction();

// Each runs one statement and stores its code in `result`; a failure is logged.
void insertData(const std::string& sql);
// Binds `values` as text to the statement's parameters, in order, then runs it.
void insertData(const std::string& sql, const std::vector<std::string>& values);
void deleteData(const std::string& sql);
void updateData(const std::string& sql);
// Runs one update of the dot_info row like updateData; an update that finds no row to change has
// stored nothing and fails as well (logged, SQLITE_NOTFOUND in `result`).
void updateDotInfo(const std::string& sql);

// False at once without a connection.
bool tableIsExist(const std::string& name);
// Runs `sql` unless the table exists; a failure is logged.
void createTable(const std::string& sql, const std::string& name);
// Runs `sql` only if the table exists; a failure is logged.
void deleteTable(const std::string& sql, const std::string& name);
// The number of rows `sql` yields.
int getDataCount(const std::string& sql);

// Appends the mode's ten best rows, best first (mode 0 classic, any other arcade); the list is
// not cleared and its owner deletes the rows.
void getScoreDataInfo(int mode, std::vector<ScoreInfo*>& list);
// Each reads one count of the dot_info row and stores the read's code in `result`; 0 when it
// cannot be read. A dot_info without its row fails the read (SQLITE_NOTFOUND).
int getDotCount();
int getStopTimePropCount();
int getMoveCountAddPropCount();
int getEliminateOneDotPropCount();
int getEliminateOneColorDotPropCount();
int getRefreshDotPropCount();
int getRefreshDotToTwoColorPropCount();

// Row readers, called once per result row; each answers 0 so that reading goes on.
// `data` is a bool* (the count's first digit is not "0").
int isExisted(void* data, int columns, char** texts, char** names);
// `data` is a std::vector<ScoreInfo*>*.
int loadScoreHistory(void* data, int columns, char** texts, char** names);
// `data` is an int*; the last row wins.
int loadDotCount(void* data, int columns, char** texts, char** names);
// `data` is an int*, counting the rows.
int loadRecordCount(void* data, int columns, char** texts, char** names);

// Copies the whole file; false (logged) when either cannot be opened, when both name one file,
// or when the copy is not complete.
bool copyFile(const char* from, const char* to);

} // namespace DBUtil
