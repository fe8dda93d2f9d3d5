// The humidifiers' rows of SEZIONE_UMIDVAPORE on a fresh offers database of each dialect
// (SQLite; PostgreSQL when the test command started one): every humidifier writes its row, also
// one that is not valid; the pack and nozzle kinds keep their outlet state in the deltax and
// fattsic columns, the steam kind its settings; doubles come back to 0.01; NULL maker and
// voltage read as 1 and 0; a table that cannot be read fails the load.
#include "OfferDatabase.h"

#include "platform/DbQuery.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"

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

    OfferDatabase m_db;
    qint64 m_idRow = -1;
    QString m_error;
};

} // namespace

TEST_P(HumidifierStorageTest, PackAndNozzlesKeepTheirStatesRoundedToTwoDecimals)
{
    CUmidifPacco pack(nullptr);
    ASSERT_FALSE(pack.IsValid());   // no unit: an unfinished humidifier still writes its row
    pack.tempin = 20.123;
    pack.umrel = 35.456;
    pack.outletTemp = 14.987;
    pack.outletRelHum = 88.004;
    pack.sovrCurve = 0.85;
    CUmidifUgelli spray(nullptr);
    spray.tempin = 18.0;
    spray.outletTemp = 12.5;
    const int idPack = Save(pack, 0);
    const int idSpray = Save(spray, 1);
    EXPECT_EQ(m_db.Count("SEZIONE_UMIDVAPORE"), 2);
    EXPECT_EQ(m_db.Count("SEZIONE_UMIDVAPORE", "IDSezOfferta = ? AND deltax = ?", {idPack, 14.99}), 1)
        << "the outlet temperature is stored in the deltax column";

    CUmidifPacco loaded(nullptr);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), idPack, m_error)) << m_error.toStdString();
    EXPECT_DOUBLE_EQ(loaded.tempin, 20.12);
    EXPECT_DOUBLE_EQ(loaded.umrel, 35.46);
    EXPECT_DOUBLE_EQ(loaded.outletTemp, 14.99);
    EXPECT_DOUBLE_EQ(loaded.outletRelHum, 88.0);
    EXPECT_DOUBLE_EQ(loaded.sovrCurve, 0.85);
    CUmidifUgelli other(nullptr);
    ASSERT_TRUE(other.LoadOwnRow(m_db.Session(), idSpray, m_error));
    EXPECT_DOUBLE_EQ(other.outletTemp, 12.5);
}

TEST_P(HumidifierStorageTest, SteamSettingsComeBackAndNullMakerReadsAsOne)
{
    CUmidifVapore steam(nullptr);
    steam.IdProduttore = 2;
    steam.portataVapore = 48.5;
    steam.posComboProduttori = 2;
    steam.tipoControllo = 1;
    steam.tipoUmidif = 2;
    steam.umrel = 30.0;
    steam.tempin = 21.0;
    steam.deltax = 4.04;
    steam.fattsic = 10.0;
    steam.ncircuiti = 3;
    steam.portataind = 0;
    steam.matpompa = 1;
    steam.smorzpompa = 0;
    steam.sovrapposizioneCurve = 12.0;
    steam.tipoSonda = 1;
    steam.tipokit = 0;
    steam.portata = 36.0;
    steam.marca = CUmidifVapore::kSingleBrand;
    steam.voltaggio = 1;
    const int id = Save(steam, 0);
    CUmidifVapore loaded(nullptr);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), id, m_error)) << m_error.toStdString();
    EXPECT_EQ(loaded.IdProduttore, 2);
    EXPECT_DOUBLE_EQ(loaded.portataVapore, 48.5);
    EXPECT_EQ(loaded.posComboProduttori, 2);
    EXPECT_EQ(loaded.tipoControllo, 1);
    EXPECT_EQ(loaded.tipoUmidif, 2);
    EXPECT_DOUBLE_EQ(loaded.deltax, 4.04);
    EXPECT_DOUBLE_EQ(loaded.fattsic, 10.0);
    EXPECT_EQ(loaded.ncircuiti, 3);
    EXPECT_EQ(loaded.portataind, 0);
    EXPECT_EQ(loaded.matpompa, 1);
    EXPECT_EQ(loaded.smorzpompa, 0);
    EXPECT_DOUBLE_EQ(loaded.sovrapposizioneCurve, 12.0);
    EXPECT_EQ(loaded.tipoSonda, 1);
    EXPECT_EQ(loaded.tipokit, 0);
    EXPECT_DOUBLE_EQ(loaded.portata, 36.0);
    EXPECT_EQ(loaded.marca, CUmidifVapore::kSingleBrand);
    EXPECT_EQ(loaded.voltaggio, 1);

    ASSERT_TRUE(m_db.Session().ExecuteSQL("UPDATE SEZIONE_UMIDVAPORE SET marca = NULL, voltaggio = NULL WHERE IDSezOfferta = ?",
                                          {id}));
    CUmidifVapore nulls(nullptr);
    ASSERT_TRUE(nulls.LoadOwnRow(m_db.Session(), id, m_error));
    EXPECT_EQ(nulls.marca, CUmidifVapore::kListBrand);
    EXPECT_EQ(nulls.voltaggio, 0);
}

// The section has no unit here, so it cannot choose by itself: a reopened selection that holds,
// with its lists, came from the row.
TEST_P(HumidifierStorageTest, TheChosenSelectionReopensWithoutChoosingAgain)
{
    CUmidifVapore steam(nullptr);
    steam.portataVapore = 40.0;
    steam.selezioneValida = true;
    steam.outletTemp = 21.0;
    steam.outletRelHum = 55.55;
    steam.codiceProduttore = QStringLiteral("DSG48X-DEMO 'demo'");
    steam.numUnita = 2;
    steam.potenzaProduttore = 20;
    steam.potenzaElettrica = 15.25;
    steam.pesoProduttore = 38.5;
    steam.nLance = steam.nLanceProduttore = 3;
    steam.lunghezzaLance = steam.lunghezzaLanceProduttore = 850;
    steam.capacitaDistributore = 45.0;
    steam.nCabinet230 = 1;
    steam.nUgelli = 4;
    steam.nomeTesta = QStringLiteral("Testa \"A\"");
    steam.risultatiHumifog.model = QStringLiteral("HF 100");
    steam.risultatiHumifog.waterFlow = 31.5;
    infoproduttore p;
    p.codice = steam.codiceProduttore;
    p.potenza = 20.0;
    p.numUnita = 2.0;
    steam.listaProduttori = {p, infoproduttore{}};
    infodistributore d;
    d.codice = QStringLiteral("DP085");
    d.numLance = 3;
    d.distanzaAssorbimento = 612.5;
    steam.listaDistributori = {d};
    const int id = Save(steam, 0);

    CUmidifVapore loaded(nullptr);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), id, m_error)) << m_error.toStdString();
    EXPECT_TRUE(loaded.selezioneValida);
    EXPECT_DOUBLE_EQ(loaded.outletTemp, 21.0);
    EXPECT_DOUBLE_EQ(loaded.outletRelHum, 55.55);
    EXPECT_EQ(loaded.codiceProduttore, steam.codiceProduttore);
    EXPECT_EQ(loaded.numUnita, 2);
    EXPECT_EQ(loaded.potenzaProduttore, 20);
    EXPECT_DOUBLE_EQ(loaded.potenzaElettrica, 15.25);
    EXPECT_DOUBLE_EQ(loaded.pesoProduttore, 38.5);
    EXPECT_EQ(loaded.nLanceProduttore, 3);
    EXPECT_EQ(loaded.lunghezzaLance, 850);
    EXPECT_EQ(loaded.nCabinet230, 1);
    EXPECT_EQ(loaded.nUgelli, 4);
    EXPECT_EQ(loaded.nomeTesta, steam.nomeTesta);
    EXPECT_EQ(loaded.risultatiHumifog, steam.risultatiHumifog);
    EXPECT_EQ(loaded.listaProduttori, steam.listaProduttori);
    EXPECT_EQ(loaded.listaDistributori, steam.listaDistributori);
}

TEST_P(HumidifierStorageTest, ARowWithoutSelectionChoosesAgainAndABrokenOneFailsTheLoad)
{
    CUmidifVapore steam(nullptr);
    steam.portataVapore = 40.0;
    steam.selezioneValida = true;
    steam.codiceProduttore = QStringLiteral("DSG48X-DEMO");
    const int id = Save(steam, 0);

    // A row of an earlier archive: nothing is taken from it (the section chooses again, which
    // it cannot do here without a unit).
    ASSERT_TRUE(m_db.Session().ExecuteSQL("UPDATE SEZIONE_UMIDVAPORE SET SELEZIONE = NULL WHERE IDSezOfferta = ?", {id}));
    CUmidifVapore earlier(nullptr);
    ASSERT_TRUE(earlier.LoadOwnRow(m_db.Session(), id, m_error)) << m_error.toStdString();
    EXPECT_FALSE(earlier.selezioneValida);

    ASSERT_TRUE(m_db.Session().ExecuteSQL("UPDATE SEZIONE_UMIDVAPORE SET SELEZIONE = 'not json' WHERE IDSezOfferta = ?", {id}));
    CUmidifVapore broken(nullptr);
    EXPECT_FALSE(broken.LoadOwnRow(m_db.Session(), id, m_error));
    EXPECT_TRUE(m_error.contains(QStringLiteral("steam humidifier"))) << m_error.toStdString();
    EXPECT_FALSE(broken.selezioneValida);
}

TEST_P(HumidifierStorageTest, AnUnreadableRowFailsTheLoad)
{
    CUmidifPacco pack(nullptr);
    const int id = Save(pack, 0);
    ASSERT_TRUE(m_db.Session().ExecuteSQL("DROP TABLE SEZIONE_UMIDVAPORE"));
    CUmidifPacco loaded(nullptr);
    EXPECT_FALSE(loaded.LoadOwnRow(m_db.Session(), id, m_error));
    EXPECT_FALSE(m_error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dialects, HumidifierStorageTest, ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) {
                             return std::string(info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL");
                         });
