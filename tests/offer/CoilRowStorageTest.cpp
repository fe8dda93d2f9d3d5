// A rated water coil's row of SEZIONE_BATTERIE written and read back on SQLite and on the
// PostgreSQL test server: every stored member as it was (designation, codes, connection size),
// the results without a column restored by rating the stored construction; old rows read as the
// program writes them now; a missing row fails naming the section.
#include "support/SqlDialectPrinter.h"
#include "OfferDatabase.h"

#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/StoredSectionResults.h"
#include "sections/core/SectionKind.h"
#include "support/CoilEngine.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {

// A cooling coil of a 1020 x 630 mm face carrying 5000 m³/h, its catalogue data taken as loaded.
class StoredCoil : public CBatteriaSect
{
public:
    StoredCoil() : CBatteriaSect(nullptr, kCoolingCoil)
    {
        m_bCatalogLoaded = true;
        m_dPortataAria = 5000.0;
        m_row.BASE = 1020;
        m_row.ALT = 630;
    }
};

class CoilRowStorageTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    void SetUp() override
    {
        bool skip = false;
        const QString error = m_db.Create(GetParam(), skip);
        if (skip)
            GTEST_SKIP() << error.toStdString();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        m_idRow = m_db.AddUnit(m_db.AddOffer(2026, 7), 1);
        m_idSez = m_db.AddSection(m_idRow, kCoolingCoil, 0);
        CoilSectionRow row = m_saved.Row();
        row.TIPOSELEZIONE = 0;
        m_saved.SetInputs(row, 14.0);
        ASSERT_TRUE(m_saved.Rate(AppCoilRatingEngine::Instance()).IsAccepted());
        ASSERT_TRUE(m_saved.SaveToOffer(static_cast<int>(m_idRow), static_cast<int>(m_idSez), m_db.Session()));
    }

    RecordingSink m_sink;
    OfferDatabase m_db;
    StoredCoil m_saved;
    qint64 m_idRow = 0;
    qint64 m_idSez = 0;
};

} // namespace

TEST_P(CoilRowStorageTest, EveryMemberComesBack)
{
    StoredCoil loaded;
    QString error;
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error)) << error.toStdString();
    EXPECT_FALSE(m_saved.Row().Sigla.isEmpty());
    EXPECT_FALSE(m_saved.Row().COLLIN.isEmpty());
    EXPECT_EQ(loaded.Row(), m_saved.Row());
    EXPECT_EQ(loaded.Product(), m_saved.Product());
    EXPECT_DOUBLE_EQ(loaded.GetRequiredValue(), m_saved.GetRequiredValue()) << "the target as entered, not the result";
    EXPECT_TRUE(loaded.IsValid());
}

TEST_P(CoilRowStorageTest, OldRowsReadAsTheProgramWritesThemNow)
{
    ASSERT_TRUE(m_db.Session().ExecuteSQL(
        QStringLiteral("UPDATE SEZIONE_BATTERIE SET SEPARATORE = 3, MARCA = 2, PASSOALETTE = 5.0, PIEGHE = NULL, "
                       "SELTUBO = NULL WHERE IDSezOfferta = ?"),
        {m_idSez}));
    StoredCoil loaded;
    QString error;
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error)) << error.toStdString();
    EXPECT_EQ(loaded.Row().Separatore, 1);
    EXPECT_EQ(loaded.Row().MARCA, 2);
    EXPECT_DOUBLE_EQ(loaded.Row().PassoAlette, 4.0);
    EXPECT_EQ(loaded.Row().PIEGHE, 1);
    EXPECT_EQ(loaded.Row().SELTUBO, -1);
}

// The second connection is read as stored, not as the rating gives it again: a half-inch
// return stays half an inch beside the widened first connection; a row written before the
// column existed takes it from the rating.
TEST_P(CoilRowStorageTest, TheSecondConnectionComesBackAsStored)
{
    const QString halfInch = QStringLiteral("\u00BD\"");
    ASSERT_NE(m_saved.Product().COLLOUT, halfInch);
    ASSERT_TRUE(m_db.Session().ExecuteSQL(
        QStringLiteral("UPDATE SEZIONE_BATTERIE SET COLLOUT = ? WHERE IDSezOfferta = ?"), {halfInch, m_idSez}));
    StoredCoil loaded;
    QString error;
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error)) << error.toStdString();
    EXPECT_EQ(loaded.Product().COLLOUT, halfInch);
    EXPECT_EQ(loaded.Row().COLLIN, m_saved.Row().COLLIN);

    ASSERT_TRUE(m_db.Session().ExecuteSQL(
        QStringLiteral("UPDATE SEZIONE_BATTERIE SET COLLOUT = NULL WHERE IDSezOfferta = ?"), {m_idSez}));
    StoredCoil older;
    ASSERT_TRUE(older.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez), {}, error)) << error.toStdString();
    EXPECT_EQ(older.Product().COLLOUT, m_saved.Product().COLLOUT);
}

// The check point's liquid given as an outlet temperature stays an outlet temperature once
// reopened (the check would otherwise read 40 as a flow of 40 l/h). A row written before the
// column existed tells the form by its quantity: below 100 an outlet temperature, a flow
// otherwise; a quantity never given (-1) starts as a flow.
TEST_P(CoilRowStorageTest, TheCheckLiquidFormComesBackAsGiven)
{
    using Form = CoilCheckRating::LiquidForm;
    CoilSectionRow edited = m_saved.Row();
    edited.PORTATALIQVER = 40.0;
    m_saved.SetCheckInputs(edited, Form::OutletTemp);
    const qint64 idSez = m_db.AddSection(m_idRow, kCoolingCoil, 1);
    ASSERT_TRUE(m_saved.SaveToOffer(static_cast<int>(m_idRow), static_cast<int>(idSez), m_db.Session()));
    StoredCoil loaded;
    QString error;
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), static_cast<int>(idSez), {}, error)) << error.toStdString();
    EXPECT_EQ(loaded.GetCheckLiquidForm(), Form::OutletTemp);
    EXPECT_DOUBLE_EQ(loaded.Row().PORTATALIQVER, 40.0);

    struct OlderRow { double quantity; Form form; };
    for (const OlderRow& c : {OlderRow{50.0, Form::OutletTemp}, OlderRow{150.0, Form::Flow}, OlderRow{-1.0, Form::Flow}}) {
        ASSERT_TRUE(m_db.Session().ExecuteSQL(
            QStringLiteral("UPDATE SEZIONE_BATTERIE SET TIPOPORTLIQVER = NULL, PORTATALIQVER = ? WHERE IDSezOfferta = ?"),
            {c.quantity, idSez}));
        StoredCoil older;
        ASSERT_TRUE(older.LoadOwnRow(m_db.Session(), static_cast<int>(idSez), {}, error)) << error.toStdString();
        EXPECT_EQ(older.GetCheckLiquidForm(), c.form) << "stored quantity " << c.quantity;
    }
}

TEST_P(CoilRowStorageTest, AMissingRowFailsAndLeavesTheCoilAsItWas)
{
    StoredCoil loaded;
    const CoilSectionRow before = loaded.Row();
    QString error;
    EXPECT_FALSE(loaded.LoadOwnRow(m_db.Session(), static_cast<int>(m_idSez) + 1000, {}, error));
    EXPECT_TRUE(error.contains(QStringLiteral("Unable to load coils info"))) << error.toStdString();
    EXPECT_EQ(loaded.Row(), before);
}

INSTANTIATE_TEST_SUITE_P(Dialects, CoilRowStorageTest, ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) { return info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL"; });
