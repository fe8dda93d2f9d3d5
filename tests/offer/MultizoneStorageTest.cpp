// A multizone section's rows on a fresh offers database of each dialect (SQLite; PostgreSQL when
// the test command started one): its SEZIONE_MULTIZONA row keeps the number of outlets, written
// whether or not the section is valid, and its two coils are written as its inner parts (a
// heating coil, part 2, and a cooling coil, part 3) with their coil rows, found again by their
// owner whatever rows lie between.
#include "support/SqlDialectPrinter.h"
#include "OfferDatabase.h"

#include "offer/OffertaSezioniRow.h"
#include "offer/storage/NestedPartStore.h"
#include "platform/DbQuery.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CMultizonaSect.h"

#include <gtest/gtest.h>

namespace {

class MultizoneStorageTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    void SetUp() override
    {
        bool skip = false;
        const QString error = m_db.Create(GetParam(), skip);
        if (skip)
            GTEST_SKIP() << error.toStdString();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        m_idRow = m_db.AddUnit(m_db.AddOffer(2026, 18), 1);
        ASSERT_GT(m_idRow, 0);
    }

    OfferDatabase m_db;
    qint64 m_idRow = -1;
    QString m_error;
};

} // namespace

TEST_P(MultizoneStorageTest, OutletsAndBothCoilsComeBackByTheirOwner)
{
    CMultizonaSect zone(nullptr);
    ASSERT_FALSE(zone.IsValid());   // no unit: a section that is not valid still keeps its settings
    zone.SetOutletCount(4);
    const int idZone = static_cast<int>(m_db.AddSection(m_idRow, kMultizone, 0));
    m_db.AddSection(m_idRow, kFan, 1);   // the next section's row comes before the coils' rows
    ASSERT_TRUE(m_db.Session().BeginTransaction());
    ASSERT_TRUE(zone.SaveToOffer(static_cast<int>(m_idRow), idZone, m_db.Session()));
    ASSERT_TRUE(NestedPartStore::Write(zone, static_cast<int>(m_idRow), idZone, 0, m_db.Session()));
    ASSERT_TRUE(m_db.Session().CommitTransaction());
    EXPECT_EQ(m_db.Count("SEZIONE_MULTIZONA"), 1);
    EXPECT_EQ(m_db.Count("SEZIONE_BATTERIE"), 2);

    DbQuery q;
    ASSERT_TRUE(m_db.Session().OpenQuery(q, OffertaSezioniRow::UnitQuery(), {m_idRow}));
    std::vector<OffertaSezioniRow> sections, parts;
    for (; !q.IsEOF(); q.MoveNext()) {
        OffertaSezioniRow r;
        r.Read(q);
        (r.Crea == 0 ? sections : parts).push_back(r);
    }
    q.Close();
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_TRUE(NestedPartStore::CheckOwners(sections, parts, m_error)) << m_error.toStdString();
    for (const OffertaSezioniRow& part : parts) {
        EXPECT_EQ(part.IDSEZOWNER, idZone);
        EXPECT_EQ(part.IDSezione, part.PARTE == CMultizonaSect::kHotCoilPart ? kHeatingCoil : kCoolingCoil);
    }

    CMultizonaSect loaded(nullptr);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), idZone, m_error)) << m_error.toStdString();
    EXPECT_EQ(loaded.GetOutletCount(), 4);
    std::vector<CSectionAccessoryRecord> accessories;
    ASSERT_TRUE(CSectionAccessoryRecord::ReadUnit(m_db.Session(), static_cast<int>(m_idRow), accessories));
    ASSERT_TRUE(NestedPartStore::Load(loaded, idZone, parts, accessories, m_db.Session(), m_error)) << m_error.toStdString();
    EXPECT_EQ(loaded.HotCoil().GetIdSezOfferta(), parts[0].PARTE == CMultizonaSect::kHotCoilPart ? parts[0].IDSezOfferta
                                                                                                 : parts[1].IDSezOfferta);
}

INSTANTIATE_TEST_SUITE_P(Dialects, MultizoneStorageTest, ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) {
                             return std::string(info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL");
                         });
