// A run-around recovery coil's row of SEZIONE_BATTERIERECUPERO written and read back on SQLite
// and on the PostgreSQL test server: the own coil, the side and loop inputs, the summer inlets
// of both sides, the copy of the other coil, the notes and the construction details all come
// back as written; a row with nulls takes the documented defaults.
#include "support/SqlDialectPrinter.h"
#include "OfferDatabase.h"

#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/core/StoredSectionResults.h"
#include "sections/coils/CoilListItem.h"
#include "sections/core/SectionKind.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {

// Saves a recovery coil's section row to a test database and loads it into a second coil object,
// once for each SQL dialect listed at the end. SetUp makes the offer, its unit and the section
// first, because saving and loading go by the ids of the last two. One test saves a coil prepared
// by Fill and compares the loaded members group by group. The other inserts a sparse row in plain
// SQL and checks the values the load puts in place of the absent and the replaced ones.
class RecoveryCoilRowStorageTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    void SetUp() override
    {
        bool skip = false;
        const QString error = m_db.Create(GetParam(), skip);
        // Checked before the error, because a skipped dialect can carry an error text too:
        // asserting first would turn the skip into a failure. A skip or a fatal failure here also
        // keeps the test body from running.
        if (skip)
            GTEST_SKIP() << error.toStdString();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // The inner call runs first: the unit needs the id of its offer, and the section below
        // needs the id of the unit.
        m_idRow = m_db.AddUnit(m_db.AddOffer(2026, 8), 1);
        m_idSez = m_db.AddSection(m_idRow, kRecoveryCoil, 0);
    }

    // An exhaust coil alone, with every stored member away from its default; not rated, so
    // the load rates nothing.
    static void Fill(CBatteriaRecuperoSect& coil)
    {
        // Starts from the coil's own row, so members not set below keep the values the coil was
        // built with. A newly stored member needs a non-default value here, otherwise a column
        // forgotten in the save or the load would still compare equal.
        CoilSectionRow row = coil.Row();
        row.TipoBatt = CoilGeometryLists::kP3012;
        row.PassoAlette = 3.0;
        row.Tgin = 22.0;
        row.Umgin = 45.0;
        row.PercGlicole = 25.0;
        row.TipoGlic = 2;
        row.CIRCUITIDPMAX = 35.0;
        row.SELTUBO = CoilListItem::Pack(1, 400);
        row.SELALETTA = CoilListItem::Pack(2, 110);
        row.MATTELAIO = 2;
        row.BASE = 990;
        row.ALT = 600;
        row.TERMOSTATO = 1;
        row.PREDISP = 1;
        row.MARCA = CoilGeometryLists::kMaker2;
        row.TIPOSELEZIONE = 0;
        CBatteriaRecuperoSect::PairInputs pair;
        pair.side = CBatteriaRecuperoSect::kExhaustSide;
        pair.loopFlow = 1800.0;
        pair.minEfficiency = 55.0;
        pair.tolerance = 2;
        pair.summerCase = 1;
        pair.summerTemp = 33.0;
        pair.summerRh = 40.0;
        pair.summerRecTemp = 25.0;
        pair.summerRecRh = 55.0;
        // Members that are easily confused get different numbers (circuits 8 and 10, header sizes
        // 3, 4, 5 and 6), so that two swapped columns show up in the comparison.
        pair.supplyCircuits = 8;
        pair.exhaustCircuits = 10;
        pair.drainPan = 0;
        pair.appSpec = QStringLiteral("Ambiente marino");
        pair.appSpec1 = QStringLiteral("Verniciatura epossidica");
        pair.selAhu = 3;
        pair.autoPitch = 1;
        pair.outerLength = 1100.0;
        pair.outerHeight = 700.0;
        pair.headerMaterial = 1;
        pair.headerDirection = 2;
        pair.headerSize = 3;
        pair.headerSizeOut = 4;
        pair.selPos = 2;
        pair.fluidCoefficient = 1.05;
        pair.headerSizeSupply = 5;
        pair.headerSizeExhaust = 6;
        // The edited row is a copy and reaches the coil only through this call, together with the
        // pair inputs.
        coil.SetPairInputs(row, pair);
        // The other coil differs from the own one in geometry, pitch (2.5 against 3.0), base (1020
        // against 990) and frame (3 against 2), so a load that mixed up the two would be noticed.
        RecoveryPartnerCoil other;
        other.geometry = CoilGeometryLists::kP60;
        other.finPitch = 2.5;
        other.tubeType = 2;
        other.finType = 1;
        other.rows = 6;
        other.inletTemp = -8.0;
        other.inletRh = 85.0;
        other.airFlow = 4500.0;
        other.base = 1020.0;
        other.height = 630.0;
        other.tubeChoice = CoilListItem::Pack(0, 750);
        other.finChoice = CoilListItem::Pack(1, 110);
        other.frame = 3;
        coil.SetPartnerCoil(other);
    }

    // Declared before the database, so it is built first and destroyed last.
    RecordingSink m_sink;
    OfferDatabase m_db;
    qint64 m_idRow = 0;
    qint64 m_idSez = 0;
};

} // namespace

TEST_P(RecoveryCoilRowStorageTest, EveryStoredMemberComesBack)
{
    CBatteriaRecuperoSect saved(nullptr);
    Fill(saved);
    ASSERT_TRUE(saved.SaveToOffer(static_cast<int>(m_idRow), static_cast<int>(m_idSez), m_db.Session()));
    CBatteriaRecuperoSect loaded(nullptr);
    QString error;
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error)) << error.toStdString();
    // The three comparisons rest on the equality operators of these types: a member that an
    // operator leaves out is not covered by this test.
    EXPECT_EQ(loaded.Pair(), saved.Pair());
    EXPECT_EQ(loaded.PartnerCoil(), saved.PartnerCoil());
    EXPECT_EQ(loaded.Row(), saved.Row());
}

TEST_P(RecoveryCoilRowStorageTest, ARowOfAnOlderVersionTakesTheDefaults)
{
    // Names just a few columns and leaves the others to the table. IDOffer takes the id of the
    // unit, the same one that SaveToOffer gets in the test above.
    ASSERT_TRUE(m_db.Session().ExecuteSQL(
        QStringLiteral("INSERT INTO SEZIONE_BATTERIERECUPERO (IDOffer, IDSezOfferta, Ranghi, TipoBatt, PassoAlette, "
                       "TipoRecupero, EFFMIN, TOLLERANZA) VALUES (?, ?, 0, 1, 1.6, 1, 120, 3)"),
        {m_idRow, m_idSez}));
    CBatteriaRecuperoSect loaded(nullptr);
    QString error;
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error)) << error.toStdString();
    EXPECT_EQ(loaded.Row().MARCA, CoilGeometryLists::kMakerZod);
    // Values written in the row can be replaced as well: the pitch 1.6 comes back as 2.0, the
    // minimum efficiency 120 as 50 and the tolerance 3 as 0.
    EXPECT_DOUBLE_EQ(loaded.Row().PassoAlette, 2.0);
    EXPECT_DOUBLE_EQ(loaded.Pair().minEfficiency, 50.0);
    EXPECT_EQ(loaded.Pair().tolerance, 0);
    EXPECT_EQ(loaded.Pair().drainPan, 1);
    // no copy of the other coil: the exhaust coil's partner sees outdoor air
    EXPECT_EQ(loaded.PartnerCoil().rows, 12);
    EXPECT_DOUBLE_EQ(loaded.PartnerCoil().inletTemp, -5.0);
    EXPECT_DOUBLE_EQ(loaded.PartnerCoil().inletRh, 80.0);
}

INSTANTIATE_TEST_SUITE_P(Dialects, RecoveryCoilRowStorageTest,
                         ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) { return info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL"; });
