#include "support/PlainStatementLog.h"

#include "support/PlainSqlite.h"

#include <QSqlDriver>
#include <QVariant>
#include <map>
#include <memory>

namespace {

sqlite3* HandleOf(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// Appends the statement's database file and its text with the values bound.
int OnStatement(unsigned type, void* context, void* statement, void*)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    auto* statements = static_cast<std::vector<std::pair<std::string, std::string>>*>(context);
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    char* sql = sqlite3_expanded_sql(stmt);
    if (sql) {
        statements->emplace_back(sqlite3_db_filename(sqlite3_db_handle(stmt), "main"), sql);
        sqlite3_free(sql);
    }
    return 0;
}

} // namespace

bool PlainStatementLog::Record(const QSqlDatabase& db)
{
    sqlite3* handle = HandleOf(db);
    if (!handle)
        return false;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, OnStatement, &m_statements);
    m_recording.push_back(handle);
    return true;
}

void PlainStatementLog::StopRecording()
{
    for (void* handle : m_recording)
        sqlite3_trace_v2(static_cast<sqlite3*>(handle), 0, nullptr, nullptr);
    m_recording.clear();
}

bool PlainStatementLog::Replay() const
{
    std::map<std::string, std::unique_ptr<PlainSqlite>> connections;
    for (const auto& [file, sql] : m_statements) {
        std::unique_ptr<PlainSqlite>& db = connections[file];
        if (!db)
            db = std::make_unique<PlainSqlite>(file);
        sqlite3_stmt* s = db->Prepared(sql);
        if (!s)
            return false;
        std::vector<PlainRow> rows;
        if (!PlainSqlite::ReadAll(s, rows))
            return false;
    }
    return true;
}
