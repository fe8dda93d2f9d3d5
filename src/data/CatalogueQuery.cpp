#include "data/CatalogueQuery.h"

namespace CatalogueQuery {

bool HasTable(const CDBCmdBase& db, const QString& table)
{
    const QStringList tables = db.Database().tables();
    return tables.contains(table, Qt::CaseInsensitive);
}

bool Open(CDBCmdBase& db, const QStringList& tables, const QString& sql, DbQuery& q, QStringList& problems)
{
    if (!db.IsOpen()) {
        problems << QStringLiteral("%1: the database is not open").arg(db.Name());
        return false;
    }
    bool complete = true;
    for (const QString& table : tables) {
        if (!HasTable(db, table)) {
            problems << QStringLiteral("%1: table [%2] is missing").arg(db.Name(), table);
            complete = false;
        }
    }
    if (!complete)
        return false;
    if (!db.OpenQuery(q, sql)) {
        problems << QStringLiteral("%1: cannot read [%2]: %3").arg(db.Name(), tables.join("], ["), db.LastError());
        return false;
    }
    return true;
}

} // namespace CatalogueQuery
