/*
 * Looks up table names and first rows through a CPrezzi query local to the call, so no result set
 * outlives its method. Only the names found are kept between calls.
 */
#include "sections/core/CFormulaDbTables.h"

#include "data/CPrezzi.h"

CDatabases& CFormulaDbTables::Databases()
{
    return m_databases ? *m_databases : CDatabases::App();
}

QString CFormulaDbTables::FindTable(Database database, const QString& name)
{
    const QString key = QString::number(database) + QLatin1Char(':') + name.toLower();
    const auto known = m_knownTables.constFind(key);
    if (known != m_knownTables.constEnd())
        return *known;
    CPrezzi query(Databases());
    if (!query.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                   "AND name = ? COLLATE NOCASE"),
                    database, {name}))
        return {};
    // A name not found has returned above without being stored, so a later call asks the database
    // again.
    const QString spelled = query.GetString(1);
    m_knownTables.insert(key, spelled);
    return spelled;
}

IFormulaTables::RowResult CFormulaDbTables::FirstRow(Database database, const QString& sql,
                                                     const QVariantList& values, QVariantList& row)
{
    row.clear();
    CPrezzi query(Databases());
    // Open also fails when no row matches; a query still open tells that case from a failed one.
    if (!query.Open(sql, database, values))
        return query.Query().IsOpen() ? RowResult::NoRow : RowResult::Failed;
    const int columns = query.Query().ColumnCount();
    row.reserve(columns);
    for (int c = 1; c <= columns; ++c)
        row.append(query.Query().Value(c));
    return RowResult::Row;
}
