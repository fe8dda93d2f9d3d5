// A mixing box's air flows in its SEZIONE_CAMEREMISCELA row, on a fresh offers database of each
// dialect (SQLite; PostgreSQL when the test command started one): written whether or not the box
// is valid, read back by the box's own section row, an empty sizing flow read as the air flow,
// a box stored without a row keeps taking its flows from its part, and its inner parts are found
// by their owner; likewise a multizone's outlets and its two coils.
#include "support/SqlDialectPrinter.h"
#include "OfferDatabase.h"

#include "offer/storage/NestedPartStore.h"
#include "platform/DbQuery.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/core/StoredSectionResults.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CMultizonaSect.h"

#include <gtest/gtest.h>

namespace {

class MixingBoxStorageTest : public ::testing::TestWithParam<SqlDialect>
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

    int AddSectionRow(int position) { return static_cast<int>(m_db.AddSection(m_idRow, kMixingBox1, position)); }

    // The unit's OFFERTA_SEZIONI rows: its sections' (Crea 0) and its inner parts'.
    void ReadSectionRows(std::vector<OffertaSezioniRow>& sections, std::vector<OffertaSezioniRow>& parts)
    {
        DbQuery q;
        ASSERT_TRUE(m_db.Session().OpenQuery(q, OffertaSezioniRow::UnitQuery(), {m_idRow}));
        for (; !q.IsEOF(); q.MoveNext()) {
            OffertaSezioniRow r;
            r.Read(q);
            (r.Crea == 0 ? sections : parts).push_back(r);
        }
    }

    OfferDatabase m_db;
    qint64 m_idRow = -1;
    QString m_error;
};

} // namespace

TEST_P(MixingBoxStorageTest, FlowsComeBackByTheBoxsOwnRowEvenWhenItWasNotValid)
{
    CCamereMiscela first(nullptr, kMixingBox1);
    CCamereMiscela second(nullptr, kMixingBox1);
    ASSERT_FALSE(first.IsValid());   // no unit: a box that is not valid still keeps its settings
    first.SetAirFlow(5000.0);
    first.SetSizingFlow(4000.0);
    second.SetAirFlow(7000.0);
    second.SetSizingFlow(7000.0);
    const int idFirst = AddSectionRow(0);
    const int idOther = AddSectionRow(1);   // a section of another kind between them
    const int idSecond = AddSectionRow(2);
    ASSERT_TRUE(m_db.Session().BeginTransaction());
    ASSERT_TRUE(first.SaveToOffer(static_cast<int>(m_idRow), idFirst, m_db.Session()));
    ASSERT_TRUE(second.SaveToOffer(static_cast<int>(m_idRow), idSecond, m_db.Session()));
    ASSERT_TRUE(m_db.Session().CommitTransaction());
    EXPECT_EQ(m_db.Count("SEZIONE_CAMEREMISCELA"), 2);

    CCamereMiscela loaded(nullptr, kMixingBox1);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), idSecond, {}, m_error));
    EXPECT_DOUBLE_EQ(loaded.Air().airFlow, 7000.0);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), idFirst, {}, m_error));
    EXPECT_DOUBLE_EQ(loaded.Air().airFlow, 5000.0);
    EXPECT_DOUBLE_EQ(loaded.Air().sizingFlow, 4000.0);
    CCamereMiscela without(nullptr, kMixingBox1);
    ASSERT_TRUE(without.LoadOwnRow(m_db.Session(), idOther, {}, m_error));
    EXPECT_DOUBLE_EQ(without.Air().airFlow, 0.0);
}

TEST_P(MixingBoxStorageTest, AnEmptySizingFlowIsTheAirFlow)
{
    const int id = AddSectionRow(0);
    ASSERT_TRUE(m_db.Session().ExecuteSQL(
        "INSERT INTO SEZIONE_CAMEREMISCELA (IDOfferRighe, IDSezOfferta, Portata, Portatadim) VALUES (?, ?, ?, NULL)",
        {m_idRow, id, 3200.0}));
    CCamereMiscela box(nullptr, kMixingBox1);
    ASSERT_TRUE(box.LoadOwnRow(m_db.Session(), id, {}, m_error));
    EXPECT_DOUBLE_EQ(box.Air().airFlow, 3200.0);
    EXPECT_DOUBLE_EQ(box.Air().sizingFlow, 3200.0);
}

// The inner parts of a three-damper box on each dialect: written under the box's row with their
// part numbers and found again by that owner, their flows restored, whatever rows lie between.
TEST_P(MixingBoxStorageTest, InnerPartsComeBackByTheirOwner)
{
    CCamereMiscela box(nullptr, kMixingBox3);
    ASSERT_TRUE(box.GetReturnDamper() && box.GetExhaustDamper());
    box.GetReturnDamper()->SetAir(MixingBoxAir{1200.0, 1100.0});
    box.GetExhaustDamper()->SetAir(MixingBoxAir{2600.0, 2500.0});
    const int idBox = static_cast<int>(m_db.AddSection(m_idRow, kMixingBox3, 0));
    AddSectionRow(1);   // the next section's row comes before the parts' rows
    ASSERT_TRUE(m_db.Session().BeginTransaction());
    ASSERT_TRUE(NestedPartStore::Write(box, static_cast<int>(m_idRow), idBox, 0, m_db.Session()));
    ASSERT_TRUE(m_db.Session().CommitTransaction());

    std::vector<OffertaSezioniRow> sections, parts;
    ReadSectionRows(sections, parts);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_TRUE(NestedPartStore::CheckOwners(sections, parts, m_error)) << m_error.toStdString();
    for (const OffertaSezioniRow& part : parts) {
        EXPECT_EQ(part.IDSEZOWNER, idBox);
        EXPECT_EQ(part.IDSezione, kMixingBox1);
    }
    std::vector<CSectionAccessoryRecord> accessories;
    ASSERT_TRUE(CSectionAccessoryRecord::ReadUnit(m_db.Session(), static_cast<int>(m_idRow), accessories));
    CCamereMiscela loaded(nullptr, kMixingBox3);
    ASSERT_TRUE(NestedPartStore::Load(loaded, idBox, parts, accessories, {}, m_db.Session(), m_error)) << m_error.toStdString();
    EXPECT_DOUBLE_EQ(loaded.GetReturnDamper()->Air().airFlow, 1200.0);
    EXPECT_DOUBLE_EQ(loaded.GetReturnDamper()->Air().sizingFlow, 1100.0);
    EXPECT_DOUBLE_EQ(loaded.GetExhaustDamper()->Air().airFlow, 2600.0);
    EXPECT_DOUBLE_EQ(loaded.GetExhaustDamper()->Air().sizingFlow, 2500.0);

    CCamereMiscela oneDamper(nullptr, kMixingBox1);
    EXPECT_FALSE(NestedPartStore::Load(oneDamper, idBox, parts, accessories, {}, m_db.Session(), m_error))
        << "a box of another kind has no such parts";
}

// A multizone's SEZIONE_MULTIZONA row keeps its number of outlets, written whether or not it is
// valid, and its two coils are written as its inner parts (a heating coil, part 2, and a cooling
// coil, part 3) with their coil rows, found again by their owner whatever rows lie between.
TEST_P(MixingBoxStorageTest, AMultizonesOutletsAndCoilsComeBackByTheirOwner)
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

    std::vector<OffertaSezioniRow> sections, parts;
    ReadSectionRows(sections, parts);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_TRUE(NestedPartStore::CheckOwners(sections, parts, m_error)) << m_error.toStdString();
    for (const OffertaSezioniRow& part : parts) {
        EXPECT_EQ(part.IDSEZOWNER, idZone);
        EXPECT_EQ(part.IDSezione, part.PARTE == CMultizonaSect::kHotCoilPart ? kHeatingCoil : kCoolingCoil);
    }

    CMultizonaSect loaded(nullptr);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), idZone, {}, m_error)) << m_error.toStdString();
    EXPECT_EQ(loaded.GetOutletCount(), 4);
    std::vector<CSectionAccessoryRecord> accessories;
    ASSERT_TRUE(CSectionAccessoryRecord::ReadUnit(m_db.Session(), static_cast<int>(m_idRow), accessories));
    ASSERT_TRUE(NestedPartStore::Load(loaded, idZone, parts, accessories, {}, m_db.Session(), m_error)) << m_error.toStdString();
    EXPECT_EQ(loaded.HotCoil().GetIdSezOfferta(), parts[0].PARTE == CMultizonaSect::kHotCoilPart ? parts[0].IDSezOfferta
                                                                                                 : parts[1].IDSezOfferta);
}

INSTANTIATE_TEST_SUITE_P(Dialects, MixingBoxStorageTest, ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) {
                             return std::string(info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL");
                         });
