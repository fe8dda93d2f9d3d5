// An electric heater's row of SEZIONE_BATTELETTRICA read and written on SQLite and on the
// PostgreSQL test server: a stored heater loads computed again at its air flow, is written back
// column for column as it was read, and a row with null inlet air keeps the section's inlet.
#include "OfferDatabase.h"

#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/core/StoredSectionResults.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {

// A heater whose catalogue data are taken as loaded, carrying 5000 m³/h.
class StoredHeater : public CBatteriaElettricaSect
{
public:
    StoredHeater() : CBatteriaElettricaSect(nullptr)
    {
        m_bCatalogLoaded = true;
        m_dPortataAria = 5000.0;
        m_row.BASE = 920;
        m_row.ALT = 570;
    }
    void SetAirFlow(double flow) { m_dPortataAria = flow; }
};

class ElectricHeaterStorageTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    void SetUp() override
    {
        bool skip = false;
        const QString error = m_db.Create(GetParam(), skip);
        if (skip)
            GTEST_SKIP() << error.toStdString();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        m_idRow = m_db.AddUnit(m_db.AddOffer(2026, 9), 1);
        m_idSez = m_db.AddSection(m_idRow, 5, 0);
    }

    void InsertRow(const QVariant& tgin, const QVariant& umin)
    {
        ASSERT_TRUE(m_db.Session().ExecuteSQL(
            QStringLiteral("INSERT INTO SEZIONE_BATTELETTRICA (IDOffer, IDSezOfferta, nstadi, potenza, posCombo, "
                           "idBatteria, tgin, umin) VALUES (?, ?, 3, 18.0, 4, 6, ?, ?)"),
            {m_idRow, m_idSez, tgin, umin}));
    }

    RecordingSink m_sink;
    OfferDatabase m_db;
    qint64 m_idRow = 0;
    qint64 m_idSez = 0;
};

} // namespace

TEST_P(ElectricHeaterStorageTest, AStoredHeaterLoadsComputedAndIsWrittenBackAsItWasRead)
{
    InsertRow(5.0, 80.0);
    StoredHeater heater;
    QString error;
    ASSERT_TRUE(heater.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error)) << error.toStdString();
    EXPECT_TRUE(heater.IsValid());
    EXPECT_EQ(heater.Heater().nstadi, 3);
    EXPECT_EQ(heater.Heater().posCombo, 4);
    EXPECT_EQ(heater.Heater().idBatteria, 6);
    EXPECT_DOUBLE_EQ(heater.GetDeltaT(), 10.75);
    EXPECT_DOUBLE_EQ(heater.Row().Umgout, 38.78);

    const qint64 second = m_db.AddSection(m_idRow, 5, 1);
    ASSERT_TRUE(heater.SaveToOffer(static_cast<int>(m_idRow), static_cast<int>(second), m_db.Session()));
    StoredHeater back;
    ASSERT_TRUE(back.LoadOwnRow(m_db.Session(), static_cast<int>(second), {}, error)) << error.toStdString();
    EXPECT_EQ(back.Heater().nstadi, heater.Heater().nstadi);
    EXPECT_DOUBLE_EQ(back.Heater().potenza, heater.Heater().potenza);
    EXPECT_EQ(back.Heater().posCombo, heater.Heater().posCombo);
    EXPECT_EQ(back.Heater().idBatteria, heater.Heater().idBatteria);
    EXPECT_EQ(back.Row(), heater.Row());
}

// A saved heater keeps what it computed: reopened where the air flow reads otherwise, it shows
// the saved rise and outlet with no new computation; a row saved before that was kept is
// computed again at the air flow it finds (5000 -> 2500 m³/h doubles the rise: Δt = P / (ρ cp V)).
TEST_P(ElectricHeaterStorageTest, ASavedHeaterKeepsItsComputationOnceReopened)
{
    InsertRow(5.0, 80.0);
    StoredHeater heater;
    QString error;
    ASSERT_TRUE(heater.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error)) << error.toStdString();
    ASSERT_DOUBLE_EQ(heater.GetDeltaT(), 10.75);
    const qint64 second = m_db.AddSection(m_idRow, 5, 1);
    ASSERT_TRUE(heater.SaveToOffer(static_cast<int>(m_idRow), static_cast<int>(second), m_db.Session()));

    StoredHeater halfFlow;
    halfFlow.SetAirFlow(2500.0);
    ASSERT_TRUE(halfFlow.LoadOwnRow(m_db.Session(), static_cast<int>(second), {}, error)) << error.toStdString();
    EXPECT_TRUE(halfFlow.IsValid());
    EXPECT_DOUBLE_EQ(halfFlow.GetDeltaT(), 10.75);
    EXPECT_DOUBLE_EQ(halfFlow.Row().Tgout, heater.Row().Tgout);
    EXPECT_DOUBLE_EQ(halfFlow.Row().Umgout, heater.Row().Umgout);

    ASSERT_TRUE(m_db.Session().ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_RISULTATI WHERE IDSezOfferta = ?"), {second}));
    StoredHeater older;
    older.SetAirFlow(2500.0);
    ASSERT_TRUE(older.LoadOwnRow(m_db.Session(), static_cast<int>(second), {}, error)) << error.toStdString();
    EXPECT_NEAR(older.GetDeltaT(), 21.5, 0.02);
}

TEST_P(ElectricHeaterStorageTest, NullInletAirKeepsTheSectionsInlet)
{
    InsertRow(QVariant(QMetaType::fromType<double>()), QVariant(QMetaType::fromType<double>()));
    StoredHeater heater;
    const CoilSectionRow before = heater.Row();
    QString error;
    ASSERT_TRUE(heater.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(heater.Row().Tgin, before.Tgin);
    EXPECT_DOUBLE_EQ(heater.Row().Umgin, before.Umgin);
}

TEST_P(ElectricHeaterStorageTest, AMissingRowFailsAndLeavesTheHeaterAsItWas)
{
    StoredHeater heater;
    QString error;
    EXPECT_FALSE(heater.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error));
    EXPECT_TRUE(error.contains(QStringLiteral("SEZIONE_BATTELETTRICA"))) << error.toStdString();
    EXPECT_DOUBLE_EQ(heater.Heater().potenza, 0.0);
    EXPECT_FALSE(heater.IsValid());
}

INSTANTIATE_TEST_SUITE_P(Dialects, ElectricHeaterStorageTest,
                         ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) { return info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL"; });
