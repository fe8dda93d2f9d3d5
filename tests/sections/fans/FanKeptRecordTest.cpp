// The chosen fan's supply and motor data as the makers answer them, and their keeping: the three
// makers' readers fill the supply fields from their answer texts (hand-made answers with known
// values); a chosen fan of each maker keeps its supply, nozzle figures, ErP tier and motor through
// a save and a reopen without a maker call; a damaged kept record fails the load.
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/CDBCmdBase.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/EbmPapstSearch.h"
#include "sections/fans/FanMakerCalls.h"
#include "sections/fans/FanRecordJson.h"
#include "sections/fans/GebhardtSearch.h"
#include "sections/fans/ZiehlAbeggSearch.h"
#include "support/DemoUnitSize.h"
#include "support/FanUnitFixture.h"

#include <gtest/gtest.h>

namespace {

FanDutyPoint Duty(int fanType)
{
    FanDutyPoint d;
    d.flow = 5000.0;
    d.usefulStatic = 600.0;
    d.temperature = 20.0;
    d.airPressure = 1.2 * 287.0 * 293.15;
    d.fanType = fanType;
    d.motorMargin = 10.0;
    d.partWidth = 1800.0;
    d.partHeight = 1500.0;
    return d;
}

} // namespace

TEST(FanSupplyReadingTest, TheFirstMakersAnswerGivesSupplyCurrentsFrequenciesAndTemperatures)
{
    const std::string object =
        "[{\"ARTICLE_NO\":\"110007/2F01\",\"TYPE\":\"ER31C\",\"ZA_BG\":\"315\",\"ZA_NMAX\":\"3750\",\"ZA_UN\":\"400\","
        "\"ZA_PL\":\"1979\",\"ZA_PF\":\"791\",\"ZA_PD\":\"191\",\"KFACTOR\":\"159.1\",\"IS_VALID\":\"1\",\"ZA_N\":\"3501\","
        "\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87.7\",\"CALC_LW6_OKT\":\"1,2,3,4,5,6,7,8\",\"CALC_LW5_OKT\":\"1,2,3,4,5,6,7,8\","
        "\"ZA_U\":\"372\",\"ZA_I\":\"3.9\",\"NOMINAL_VOLTAGE\":\"400\",\"CURRENT_PHASE\":\"3\",\"NOMINAL_CURRENT\":\"0\","
        "\"MAX_CURRENT\":\"4.6\",\"ZA_FBP\":\"46.5\",\"MAX_FREQUENCY\":\"60\",\"MIN_TEMPERATURE_C\":\"-25\","
        "\"MAX_TEMPERATURE_C\":\"60\",\"NOMINAL_SPEED\":\"2880\",\"CALC_NOZZLE_PRESSURE\":\"988\"}]";
    const auto pass0 = ZiehlAbeggSearch::ParseAnswer(object, Duty(650), 0, [](const QString&) { return true; });
    ASSERT_EQ(pass0.size(), 1u);
    const FanSupply& s = pass0[0].supply;
    EXPECT_DOUBLE_EQ(s.phases, 3.0);
    EXPECT_DOUBLE_EQ(s.nominalVoltage, 400.0);
    EXPECT_DOUBLE_EQ(s.voltage, 372.0);
    EXPECT_DOUBLE_EQ(s.current, 3.9);
    EXPECT_DOUBLE_EQ(s.nominalCurrent, 4.6);   // no nominal current: the largest stands for it
    EXPECT_DOUBLE_EQ(s.maxCurrent, 4.6);
    EXPECT_DOUBLE_EQ(s.frequency, 46.5);
    EXPECT_DOUBLE_EQ(s.maxFrequency, 60.0);
    EXPECT_DOUBLE_EQ(s.minTemperature, -25.0);
    EXPECT_DOUBLE_EQ(s.maxTemperature, 60.0);
    EXPECT_DOUBLE_EQ(s.motorSpeed, 2880.0);
    EXPECT_DOUBLE_EQ(s.motorMaxSpeed, 3750.0);
    EXPECT_DOUBLE_EQ(pass0[0].nozzlePressure, 988.0);
    // The EC passes run without a converter: no operating frequency is kept.
    const auto pass1 = ZiehlAbeggSearch::ParseAnswer(object, Duty(650), 1, [](const QString&) { return true; });
    ASSERT_EQ(pass1.size(), 1u);
    EXPECT_DOUBLE_EQ(pass1[0].supply.frequency, 0.0);
}

// The input allowance of a size class 1 unit's mains-motor fan is kept with the fan, so the
// reopened unit's powers are those it was chosen with; a record kept before it has none.
TEST(FanKeptRecordJsonTest, TheSizeClassInputAllowanceIsKeptWithTheFan)
{
    FanKeptRecord kept;
    kept.fan.inputAllowance = 1.11;
    FanKeptRecord back;
    ASSERT_TRUE(FanRecordJson::Read(FanRecordJson::Write(kept), back));
    EXPECT_DOUBLE_EQ(back.fan.inputAllowance, 1.11);
    QJsonObject older = FanRecordJson::Write(kept);
    older.remove(QStringLiteral("maggiorazioneAssorbita"));
    FanKeptRecord old;
    ASSERT_TRUE(FanRecordJson::Read(older, old));
    EXPECT_DOUBLE_EQ(old.fan.inputAllowance, 1.0);
}

TEST(FanSupplyReadingTest, TheSecondMakersPlugAndHousedRecordsGiveTheirMotorsApart)
{
    const std::string plug = "TYP\tRLM E0-IE3;BAUGROESSE\t3540;BEZEICHNUNG\tRLM E0-0406-JS-022;D2_LR\t406;DREHZAHL\t2500;PW\t1.2;P1S\t1.4;"
                             "NENNLEISTUNG\t2.2;PHASEN_SPANNUNG_FREQUENZ\t 3~400 ;BAUGROESSE_POLZAHL\t 90L/2 ;"
                             "NENNDREHZAHL\t2890;NENNSTROM\t4.6/2.7;MAX_FREQUENZ\t60;";
    const auto plugFans = GebhardtSearch::ParseResult(plug, Duty(650));
    ASSERT_EQ(plugFans.size(), 1u);
    const FanSupply& p = plugFans[0].supply;
    EXPECT_DOUBLE_EQ(p.phases, 3.0);
    EXPECT_DOUBLE_EQ(p.nominalVoltage, 400.0);
    EXPECT_DOUBLE_EQ(p.motorFrame, 90.0);
    EXPECT_DOUBLE_EQ(p.motorPoles, 2.0);
    EXPECT_DOUBLE_EQ(p.nominalCurrent, 4.6);   // the star current of the star/delta pair
    EXPECT_DOUBLE_EQ(p.motorSpeed, 2890.0);
    EXPECT_DOUBLE_EQ(p.motorMaxSpeed, 2890.0);
    EXPECT_DOUBLE_EQ(p.maxFrequency, 60.0);

    const std::string housed = "TYP\tRDH 00;BEZEICHNUNG\tRDH E2-0710;D2_LR\t710;DREHZAHL\t864;PW\t1.465;"
                               "POLZAHL\t4;BAUGROESSE\t100L;NENNDREHZAHL\t1450;NENNSTROM\t5.1/2.9;ANLAUFZEIT\t2.3;"
                               "MAX_FREQUENZ\t87;FQMAX\t87;TEMPERATURBEREICH\t40;";
    const auto housedFans = GebhardtSearch::ParseResult(housed, Duty(FanUnitFixture::kHoused));
    ASSERT_EQ(housedFans.size(), 1u);
    const FanSupply& h = housedFans[0].supply;
    EXPECT_DOUBLE_EQ(h.motorFrame, 100.0);
    EXPECT_DOUBLE_EQ(h.motorPoles, 4.0);
    EXPECT_DOUBLE_EQ(h.motorSpeed, 1450.0);
    EXPECT_DOUBLE_EQ(h.nominalCurrent, 5.1);
    EXPECT_DOUBLE_EQ(h.startTime, 2.3);
    EXPECT_DOUBLE_EQ(h.motorMaxFrequency, 87.0);
    EXPECT_DOUBLE_EQ(h.temperatureRange, 40.0);
    EXPECT_DOUBLE_EQ(h.phases, 0.0);   // a housed fan's supply is its catalogue motor's
}

TEST(FanSupplyReadingTest, TheNozzlePressureIsTheFlowOverTheKFactorSquared)
{
    // q = K √Δp: 4000 m³/h through a nozzle of K = 125 gives (4000 / 125)² = 1024 Pa.
    EXPECT_DOUBLE_EQ(FanCandidate::NozzlePressure(4000.0, 125.0), 1024.0);
    EXPECT_DOUBLE_EQ(FanCandidate::NozzlePressure(4000.0, 0.0), 0.0);
}

TEST(FanRecordJsonTest, ADamagedValueIsRefusedAndAMissingOneLeavesTheField)
{
    FanKeptRecord kept;
    kept.fan.supply.nominalVoltage = 400.0;
    kept.fan.erpYear = 2015;
    kept.motorId = 12;
    QJsonObject object = FanRecordJson::Write(kept);
    FanKeptRecord back;
    ASSERT_TRUE(FanRecordJson::Read(object, back));
    EXPECT_EQ(back.fan.supply, kept.fan.supply);
    EXPECT_EQ(back.fan.erpYear, 2015);
    EXPECT_EQ(back.motorId, 12);

    FanKeptRecord partial;
    partial.fan.supply.phases = 3.0;
    ASSERT_TRUE(FanRecordJson::Read(QJsonObject{{"tensioneNom", 230.0}}, partial));
    EXPECT_DOUBLE_EQ(partial.fan.supply.phases, 3.0);
    EXPECT_DOUBLE_EQ(partial.fan.supply.nominalVoltage, 230.0);

    object.insert(QStringLiteral("annoErp"), QStringLiteral("2015"));
    EXPECT_FALSE(FanRecordJson::Read(object, back));
    object.insert(QStringLiteral("annoErp"), 2015.5);
    EXPECT_FALSE(FanRecordJson::Read(object, back));
}

namespace {

struct KeptCase
{
    const char* name;
    FanMaker maker;
    int fanType;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class FanKeptRecordLoadTest : public FanUnitFixture
{
protected:
    CVentMandata& ChosenFan(FanMaker maker, int fanType)
    {
        CVentMandata& fan = AddFan(maker, fanType);
        const auto rows = Select(fan);
        QStringList messages;
        if (!rows.empty()) {
            EXPECT_TRUE(fan.ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
        }
        return fan;
    }

    CVentMandata& Reopened(const CVentMandata& fan, COffer& reopened)
    {
        COfferStore store(m_archive.Databases());
        EXPECT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
        EXPECT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
            << m_sink.errors.join("; ").toStdString();
        return static_cast<CVentMandata&>(*reopened.GetSectionAt(fan.GetPosition() - 1));
    }
};

class FanKeptRecordTest : public FanKeptRecordLoadTest, public ::testing::WithParamInterface<KeptCase> {};

} // namespace

TEST_P(FanKeptRecordTest, TheChosenFansSupplyNozzleTierAndMotorComeBackWithoutAMakerCall)
{
    CVentMandata& fan = ChosenFan(GetParam().maker, GetParam().fanType);
    ASSERT_TRUE(fan.GetChosenFan().has_value());
    const FanCandidate chosen = *fan.GetChosenFan();
    EXPECT_GT(chosen.supply.motorSpeed + chosen.supply.nominalVoltage, 0.0) << "the maker answered no supply data";
    const int calls = FanMakerCalls::Total();
    COffer reopened;
    const CVentMandata& back = Reopened(fan, reopened);
    EXPECT_EQ(FanMakerCalls::Total(), calls);
    ASSERT_TRUE(back.GetChosenFan().has_value());
    EXPECT_EQ(back.GetChosenFan()->supply, chosen.supply);
    EXPECT_DOUBLE_EQ(back.GetChosenFan()->kFactor, chosen.kFactor);
    EXPECT_DOUBLE_EQ(back.GetChosenFan()->nozzlePressure, chosen.nozzlePressure);
    EXPECT_EQ(back.GetChosenFan()->erpYear, chosen.erpYear);
    EXPECT_EQ(back.GetMotor().has_value(), fan.GetMotor().has_value());
    if (fan.GetMotor()) {
        EXPECT_EQ(back.GetMotor()->id, fan.GetMotor()->id);
    }
}

INSTANTIATE_TEST_SUITE_P(Makers, FanKeptRecordTest,
                         ::testing::Values(KeptCase{"ZiehlAbeggPlug", FanMaker::ZiehlAbegg, 650},
                                           KeptCase{"GebhardtPlug", FanMaker::Gebhardt, 650},
                                           KeptCase{"GebhardtHoused", FanMaker::Gebhardt, FanUnitFixture::kHoused},
                                           KeptCase{"EbmPapstPlug", FanMaker::EbmPapst, 650}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FanKeptRecordLoadTest, ADamagedKeptRecordFailsTheLoad)
{
    CVentMandata& fan = ChosenFan(FanMaker::EbmPapst, 650);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit));
    CDBCmdBase& db = m_archive.Databases().m_dbOfferte;
    ASSERT_TRUE(db.ExecuteSQL(QStringLiteral("UPDATE SEZIONE_RISULTATI SET RISULTATO = '{\"fasi\":\"three\"}'"), {}));
    COffer reopened;
    EXPECT_FALSE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    (void)fan;
}

TEST_F(FanKeptRecordLoadTest, AFanKeptBeforeItsRecordIsJudgedAgainFromTheFanData)
{
    CVentMandata& fan = ChosenFan(FanMaker::EbmPapst, 650);
    const int tier = fan.GetChosenFan()->erpYear;
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit));
    ASSERT_TRUE(m_archive.Databases().m_dbOfferte.ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_RISULTATI"), {}));
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    const auto& back = static_cast<CVentMandata&>(*reopened.GetSectionAt(fan.GetPosition() - 1));
    ASSERT_TRUE(back.GetChosenFan().has_value());
    EXPECT_EQ(back.GetChosenFan()->erpYear, tier);
    EXPECT_DOUBLE_EQ(back.GetChosenFan()->supply.nominalVoltage, 0.0);
}

// A third-maker wall of four in DEMO 16 (1940 mm wide): the library lays each wall out itself; the
// chosen fan keeps that layout through a save and a reopen.
TEST_F(FanKeptRecordLoadTest, AThirdMakerWallKeepsTheLibrarysLayout)
{
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 16, 16000));
    auto& fan = static_cast<CVentMandata&>(*unit.AddSection(21, -1));
    FanSectionSettings s = fan.GetSettings();
    s.maker = FanMaker::EbmPapst;
    s.fanCount = 4;
    fan.SetSettings(s);
    QString message;
    const auto rows = fan.SelectFans(m_engines, message);
    ASSERT_FALSE(rows.empty()) << message.toStdString();
    for (const FanSelectionRow& row : rows)
        EXPECT_EQ(row.fan.wallRows * row.fan.wallColumns, 4) << row.fan.article.toStdString();
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false));
    const auto& back = static_cast<const CVentMandata&>(*reopened.GetSectionAt(fan.GetPosition() - 1));
    ASSERT_TRUE(back.GetChosenFan().has_value());
    EXPECT_EQ(back.GetChosenFan()->wallRows, rows.front().fan.wallRows);
    EXPECT_EQ(back.GetChosenFan()->wallColumns, rows.front().fan.wallColumns);
    EXPECT_TRUE(back.GetLoadMessages().isEmpty()) << back.GetLoadMessages().join("; ").toStdString();
}
