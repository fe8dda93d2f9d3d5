#include "support/DatabaseRows.h"

#include "platform/DbQuery.h"

#include <gtest/gtest.h>

namespace DatabaseRows {

QStringList All(CDBCmdBase& db)
{
    QStringList tables;
    DbQuery q;
    EXPECT_TRUE(db.OpenQuery(q, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (; !q.IsEOF(); q.MoveNext())
        tables << q.GetString(1);
    QStringList out;
    for (const QString& table : tables) {
        DbQuery rows;
        EXPECT_TRUE(db.OpenQuery(rows, QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table)));
        for (; !rows.IsEOF(); rows.MoveNext()) {
            QStringList cells;
            for (int c = 1; c <= rows.ColumnCount(); ++c)
                cells << (rows.IsNull(c) ? QStringLiteral("<null>") : rows.Value(c).toString());
            out << table + ": " + cells.join(QLatin1Char('|'));
        }
    }
    return out;
}

} // namespace DatabaseRows
