#pragma once
// Every stored field of a unit, as text: the unit saved as a new offer into a fresh copy of the
// demo archive, every row of every table of that archive's offers database. The unit keeps its
// own keys and save flags, so that a test can compare the unit field for field before and after
// a dialog without changing it.
#include "support/TestArchive.h"

#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/DbQuery.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace StoredFields {

// Every row of every table of `db`, as text.
inline QStringList Dump(CDBCmdBase& db)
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

inline QStringList Of(COffer& unit)
{
    const COfferteRowAccessor header = unit.Header();
    const int idRow = unit.Row().IDOfferRighe;
    const int place = unit.Row().POSMACCHINA;
    const double price = unit.Row().PREZZOPREC;
    const bool newOffer = unit.m_bNewOffer;
    const bool newUnit = unit.m_bNewUnit;
    unit.m_bNewOffer = unit.m_bNewUnit = true;
    TestArchive fresh;
    EXPECT_TRUE(fresh.IsReady()) << fresh.Error().toStdString();
    EXPECT_TRUE(COfferStore(fresh.Databases()).Save(unit));
    const QStringList rows = Dump(fresh.Databases().m_dbOfferte);
    unit.SetStoredKeys(header, idRow, place, price);
    unit.m_bNewOffer = newOffer;
    unit.m_bNewUnit = newUnit;
    return rows;
}

} // namespace StoredFields
