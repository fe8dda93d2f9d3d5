// The humidifiers' rows of SEZIONE_UMIDVAPORE on a fresh offers database of each dialect
// (SQLite; PostgreSQL when the test command started one): every humidifier writes its row, also
// one that is not valid; the pack and nozzle kinds keep their outlet state in the deltax and
// fattsic columns, the steam kind its settings; doubles come back to 0.01; NULL maker and
// voltage read as 1 and 0; a table that cannot be read fails the load.
#include "OfferDatabase.h"

#include "platform/DbQuery.h"
#include "sections/core/SectionKind.h"
#include "sections/core/StoredSectionResults.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "support/StoredSteamSelection.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

class HumidifierStorageTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    void SetUp() override
    {
        bool skip = false;
        const QString error = m_db.Create(GetParam(), skip);
        if (skip)
            GTEST_SKIP() << error.toStdString();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        m_idRow = m_db.AddUnit(m_db.AddOffer(2026, 22), 1);
        ASSERT_GT(m_idRow, 0);
    }

    int Save(CUmidificatore& section, int position)
    {
        const int id = static_cast<int>(m_db.AddSection(m_idRow, section.GetKind(), position));
        EXPECT_TRUE(m_db.Session().BeginTransaction());
        EXPECT_TRUE(section.SaveToOffer(static_cast<int>(m_idRow), id, m_db.Session()));
        EXPECT_TRUE(m_db.Session().CommitTransaction());
        return id;
    }

    // A section's row as an archive holds it: `columns` of SEZIONE_UMIDVAPORE, the others NULL.
    int StoreRow(int kind, int position, const std::vector<std::pair<QString, QVariant>>& columns)
    {
        const int id = static_cast<int>(m_db.AddSection(m_idRow, kind, position));
        QStringList names{QStringLiteral("IDOffer"), QStringLiteral("IDSezOfferta")};
        QVariantList values{static_cast<int>(m_idRow), id};
        for (const auto& [name, value] : columns) {
            names << name;
            values << value;
        }
        const QString marks = QStringList(names.size(), QStringLiteral("?")).join(u',');
        EXPECT_TRUE(m_db.Session().ExecuteSQL(
            QStringLiteral("INSERT INTO SEZIONE_UMIDVAPORE (%1) VALUES (%2)").arg(names.join(u','), marks), values));
        return id;
    }

    OfferDatabase m_db;
    qint64 m_idRow = -1;
    QString m_error;
};

} // namespace

TEST_P(HumidifierStorageTest, PackAndNozzlesKeepTheirStatesRoundedToTwoDecimals)
{
    // Sections as an archive with unrounded states gives them back.
    CUmidifPacco pack(nullptr);
    ASSERT_TRUE(pack.LoadOwnRow(m_db.Session(),
                                StoreRow(kPackHumidifier, 0,
                                         {{"tempin", 20.123}, {"umrel", 35.456}, {"deltax", 14.987}, {"fattsic", 88.004},
                                          {"sovrCurve", 0.85}}), {},
                                m_error))
        << m_error.toStdString();
    ASSERT_FALSE(pack.IsValid());   // no unit: an unfinished humidifier still writes its row
    CUmidifUgelli spray(nullptr);
    ASSERT_TRUE(spray.LoadOwnRow(m_db.Session(), StoreRow(kSprayHumidifier, 1, {{"tempin", 18.0}, {"deltax", 12.5}}), {}, m_error));
    const int idPack = Save(pack, 2);
    const int idSpray = Save(spray, 3);
    EXPECT_EQ(m_db.Count("SEZIONE_UMIDVAPORE"), 4);
    EXPECT_EQ(m_db.Count("SEZIONE_UMIDVAPORE", "IDSezOfferta = ? AND deltax = ?", {idPack, 14.99}), 1)
        << "the outlet temperature is stored in the deltax column";

    CUmidifPacco loaded(nullptr);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), idPack, {}, m_error)) << m_error.toStdString();
    EXPECT_DOUBLE_EQ(loaded.GetInletTemp(), 20.12);
    EXPECT_DOUBLE_EQ(loaded.GetInletRh(), 35.46);
    EXPECT_DOUBLE_EQ(loaded.GetOutletTemp(), 14.99);
    EXPECT_DOUBLE_EQ(loaded.GetOutletRh(), 88.0);
    EXPECT_DOUBLE_EQ(loaded.GetSaturationEfficiency(), 0.85);
    CUmidifUgelli other(nullptr);
    ASSERT_TRUE(other.LoadOwnRow(m_db.Session(), idSpray, {}, m_error));
    EXPECT_DOUBLE_EQ(other.GetOutletTemp(), 12.5);
}

TEST_P(HumidifierStorageTest, SteamSettingsComeBackAndNullMakerReadsAsOne)
{
    CUmidifVapore steam(nullptr);
    // What the program's pages set; the producer's place in its list and the kind of steam come
    // with a calculation, here from an archive's row.
    ASSERT_TRUE(steam.LoadOwnRow(m_db.Session(),
                                 StoreRow(kSteamHumidifier, 0, {{"IdProduttore", 2}, {"posComboProduttori", 2}, {"tipoUmidif", 2}}), {},
                                 m_error))
        << m_error.toStdString();
    steam.SetPageInputs({48.5, CUmidifVapore::kSingleBrand, 1, 1});
    steam.TakeAtomiserStates({21.0, 30.0, 4.04, 36.0, 10.0, steam.GetOutletTemp(), steam.GetOutletRh()});
    steam.TakeHighPressureOptions({12.0, 3, 0, 1, 0, 1, 0});
    const int id = Save(steam, 1);
    CUmidifVapore loaded(nullptr);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), id, {}, m_error)) << m_error.toStdString();
    EXPECT_EQ(loaded.GetProducerId(), 2);
    EXPECT_DOUBLE_EQ(loaded.GetSteamFlow(), 48.5);
    EXPECT_EQ(loaded.GetProducerChoice(), 2);
    EXPECT_EQ(loaded.GetControl(), 1);
    EXPECT_EQ(loaded.GetSteamKind(), 2);
    EXPECT_DOUBLE_EQ(loaded.GetInletTemp(), 21.0);
    EXPECT_DOUBLE_EQ(loaded.GetInletRh(), 30.0);
    EXPECT_DOUBLE_EQ(loaded.GetRise(), 4.04);
    EXPECT_DOUBLE_EQ(loaded.GetSafetyReduction(), 10.0);
    EXPECT_EQ(loaded.GetHighPressureOptions(), (CUmidifVapore::HighPressureOptions{12.0, 3, 0, 1, 0, 1, 0}));
    EXPECT_DOUBLE_EQ(loaded.GetWaterFlow(), 36.0);
    EXPECT_EQ(loaded.GetBrand(), CUmidifVapore::kSingleBrand);
    EXPECT_EQ(loaded.GetVoltage(), 1);

    ASSERT_TRUE(m_db.Session().ExecuteSQL("UPDATE SEZIONE_UMIDVAPORE SET marca = NULL, voltaggio = NULL WHERE IDSezOfferta = ?",
                                          {id}));
    CUmidifVapore nulls(nullptr);
    ASSERT_TRUE(nulls.LoadOwnRow(m_db.Session(), id, {}, m_error));
    EXPECT_EQ(nulls.GetBrand(), CUmidifVapore::kListBrand);
    EXPECT_EQ(nulls.GetVoltage(), 0);
}

// The section has no unit here, so it cannot choose by itself: a reopened selection that holds,
// with its lists, came from the row.
TEST_P(HumidifierStorageTest, TheChosenSelectionReopensWithoutChoosingAgain)
{
    CUmidifVapore steam(nullptr);
    steam.SetPageInputs({40.0, steam.GetBrand(), steam.GetControl(), steam.GetVoltage()});
    const QJsonObject producer{{"codice", "DSG48X-DEMO 'demo'"}, {"potenza", 20.0}, {"numUnita", 2.0}};
    const QJsonObject distributor{{"codice", "DP085"}, {"numLance", 3}, {"distanzaAssorbimento", 612.5}};
    ASSERT_TRUE(StoredSteamSelection::Take(
        steam, {{"selezioneValida", true}, {"outletTemp", 21.0}, {"outletRelHum", 55.55},
                {"codiceProduttore", "DSG48X-DEMO 'demo'"}, {"numUnita", 2}, {"potenzaProduttore", 20},
                {"potenzaElettrica", 15.25}, {"pesoProduttore", 38.5}, {"nLance", 3}, {"nLanceProduttore", 3},
                {"lunghezzaLance", 850}, {"lunghezzaLanceProduttore", 850}, {"capacitaDistributore", 45.0},
                {"nCabinet230", 1}, {"nUgelli", 4}, {"nomeTesta", "Testa \"A\""},
                {"humifog", QJsonObject{{"model", "HF 100"}, {"waterFlow", 31.5}}},
                {"produttori", QJsonArray{producer, QJsonObject{}}}, {"distributori", QJsonArray{distributor}}}));
    const int id = Save(steam, 0);

    CUmidifVapore loaded(nullptr);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), id, {}, m_error)) << m_error.toStdString();
    EXPECT_TRUE(loaded.IsSelectionValid());
    EXPECT_DOUBLE_EQ(loaded.GetOutletTemp(), 21.0);
    EXPECT_DOUBLE_EQ(loaded.GetOutletRh(), 55.55);
    EXPECT_EQ(loaded.GetProducerCode(), QStringLiteral("DSG48X-DEMO 'demo'"));
    EXPECT_EQ(loaded.GetUnitCount(), 2);
    EXPECT_EQ(loaded.GetProducerOutput(), 20);
    EXPECT_DOUBLE_EQ(loaded.GetElectricPower(), 15.25);
    EXPECT_DOUBLE_EQ(loaded.GetProducerWeight(), 38.5);
    EXPECT_EQ(loaded.GetProducerLanceCount(), 3);
    EXPECT_EQ(loaded.GetLanceLength(), 850);
    EXPECT_EQ(loaded.GetCabinets230(), 1);
    EXPECT_EQ(loaded.GetHeadCount(), 4);
    EXPECT_EQ(loaded.GetHeadName(), QStringLiteral("Testa \"A\""));
    EXPECT_EQ(loaded.GetAtomiserResult(), steam.GetAtomiserResult());
    EXPECT_EQ(loaded.GetAtomiserResult().model, QStringLiteral("HF 100"));
    EXPECT_EQ(loaded.GetProducers(), steam.GetProducers());
    ASSERT_EQ(loaded.GetProducers().size(), 2u);
    EXPECT_EQ(loaded.GetProducers().front().codice, loaded.GetProducerCode());
    EXPECT_EQ(loaded.GetDistributors(), steam.GetDistributors());
    ASSERT_EQ(loaded.GetDistributors().size(), 1u);
    EXPECT_DOUBLE_EQ(loaded.GetDistributors().front().distanzaAssorbimento, 612.5);
}

TEST_P(HumidifierStorageTest, ARowWithoutSelectionChoosesAgainAndABrokenOneFailsTheLoad)
{
    CUmidifVapore steam(nullptr);
    steam.SetPageInputs({40.0, steam.GetBrand(), steam.GetControl(), steam.GetVoltage()});
    ASSERT_TRUE(StoredSteamSelection::Take(steam, {{"selezioneValida", true}, {"codiceProduttore", "DSG48X-DEMO"}}));
    const int id = Save(steam, 0);

    // A row of an earlier archive: nothing is taken from it (the section chooses again, which
    // it cannot do here without a unit).
    ASSERT_TRUE(m_db.Session().ExecuteSQL("UPDATE SEZIONE_UMIDVAPORE SET SELEZIONE = NULL WHERE IDSezOfferta = ?", {id}));
    CUmidifVapore earlier(nullptr);
    ASSERT_TRUE(earlier.LoadOwnRow(m_db.Session(), id, {}, m_error)) << m_error.toStdString();
    EXPECT_FALSE(earlier.IsSelectionValid());

    ASSERT_TRUE(m_db.Session().ExecuteSQL("UPDATE SEZIONE_UMIDVAPORE SET SELEZIONE = 'not json' WHERE IDSezOfferta = ?", {id}));
    CUmidifVapore broken(nullptr);
    EXPECT_FALSE(broken.LoadOwnRow(m_db.Session(), id, {}, m_error));
    EXPECT_TRUE(m_error.contains(QStringLiteral("steam humidifier"))) << m_error.toStdString();
    EXPECT_FALSE(broken.IsSelectionValid());
}

TEST_P(HumidifierStorageTest, AnUnreadableRowFailsTheLoad)
{
    CUmidifPacco pack(nullptr);
    const int id = Save(pack, 0);
    ASSERT_TRUE(m_db.Session().ExecuteSQL("DROP TABLE SEZIONE_UMIDVAPORE"));
    CUmidifPacco loaded(nullptr);
    EXPECT_FALSE(loaded.LoadOwnRow(m_db.Session(), id, {}, m_error));
    EXPECT_FALSE(m_error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dialects, HumidifierStorageTest, ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) {
                             return std::string(info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL");
                         });
