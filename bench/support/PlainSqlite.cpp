#include "support/PlainSqlite.h"

PlainSqlite::PlainSqlite(const std::string& file)
{
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    constexpr int kBusyTimeoutMs = 10000;
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    Exec("PRAGMA foreign_keys = ON");
}

PlainSqlite::~PlainSqlite()
{
    for (auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

sqlite3_stmt* PlainSqlite::Prepared(const std::string& sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return nullptr;
        it = m_statements.emplace(sql, statement).first;
    }
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
}

bool PlainSqlite::Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool PlainSqlite::ReadAll(sqlite3_stmt* statement, std::vector<PlainRow>& rows)
{
    const int count = sqlite3_column_count(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        PlainRow& row = rows.emplace_back(static_cast<size_t>(count));
        for (int c = 0; c < count; ++c) {
            PlainValue& v = row[static_cast<size_t>(c)];
            v.type = sqlite3_column_type(statement, c);
            if (v.type == SQLITE_INTEGER)
                v.integer = sqlite3_column_int64(statement, c);
            else if (v.type == SQLITE_FLOAT)
                v.real = sqlite3_column_double(statement, c);
            else if (v.type != SQLITE_NULL)
                v.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                              static_cast<size_t>(sqlite3_column_bytes(statement, c)));
        }
    }
    return rc == SQLITE_DONE;
}
