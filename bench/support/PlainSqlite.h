#pragma once
// The reference side of the storage benchmarks: one SQLite connection through the C API alone,
// each statement prepared once per text and kept for the connection's lifetime. Opened with
// the settings the program's sessions use (busy timeout, foreign keys), so that both sides pay
// the same journal and sync costs.
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <vector>

struct PlainValue
{
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0.0;
    std::string text;
};
using PlainRow = std::vector<PlainValue>;

class PlainSqlite
{
public:
    explicit PlainSqlite(const std::string& file);
    ~PlainSqlite();
    PlainSqlite(const PlainSqlite&) = delete;
    PlainSqlite& operator=(const PlainSqlite&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    // The statement of `sql`, reset and with its bindings cleared; null when it does not prepare.
    sqlite3_stmt* Prepared(const std::string& sql);
    // Runs a statement without values (BEGIN, COMMIT, ...).
    bool Exec(const char* sql);
    const char* Error() const { return sqlite3_errmsg(m_db); }
    // Steps `statement` to its end, every column of every row read into `rows`; false on an error.
    static bool ReadAll(sqlite3_stmt* statement, std::vector<PlainRow>& rows);
    sqlite3_int64 LastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

private:
    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
};
