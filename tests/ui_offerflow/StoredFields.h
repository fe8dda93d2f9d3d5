#pragma once
// Every stored field of a unit, as text: the unit saved as a new offer into a fresh copy of the
// demo archive, every row of every table of that archive's offers database. The unit keeps its
// own keys and save flags, so that a test can compare the unit field for field before and after
// a dialog without changing it.
#include "support/DatabaseRows.h"
#include "support/TestArchive.h"

#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace StoredFields {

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
    const QStringList rows = DatabaseRows::All(fresh.Databases().m_dbOfferte);
    unit.SetStoredKeys(header, idRow, place, price);
    unit.m_bNewOffer = newOffer;
    unit.m_bNewUnit = newUnit;
    return rows;
}

} // namespace StoredFields
