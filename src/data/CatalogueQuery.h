#pragma once
// Opening the start-up queries of the catalogue and the price list: a table that the database
// lacks is reported by name ("<database>: table [NAME] is missing") without running the
// query, so one missing table gives one clear line instead of a database error.
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

#include <QStringList>

namespace CatalogueQuery {

bool HasTable(const CDBCmdBase& db, const QString& table);
// Runs `sql` into `q` when every table of `tables` exists; otherwise, or when the query
// fails, appends a line to `problems` and returns false.
bool Open(CDBCmdBase& db, const QStringList& tables, const QString& sql, DbQuery& q, QStringList& problems);

// Reads every row of `sql` with Row::Read into `rows`; false (reported) as Open.
template <class Row>
bool ReadRows(CDBCmdBase& db, const QStringList& tables, const QString& sql, std::vector<Row>& rows,
              QStringList& problems)
{
    DbQuery q;
    if (!Open(db, tables, sql, q, problems))
        return false;
    for (; !q.IsEOF(); q.MoveNext())
        rows.push_back(Row::Read(q));
    return true;
}

} // namespace CatalogueQuery
