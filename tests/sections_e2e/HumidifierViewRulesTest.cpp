// The humidifier rules the views run, on units of the demo archive: the inlet taken from the last
// winter air treatment ("?"), the separator fitted in front of an electric heater added after a
// steam humidifier, the checks of a reloaded view, the pack pump's base frame, and the data-sheet
// codes of the unit's number of identical units and its prices.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "pricing/UnitCosting.h"
#include "sections/core/GermicidalLamp.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "offer/UnitTreatmentPass.h"

#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

constexpr int kAirFlow = 10000;

class HumidifierViewRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        ChooseFlow(kAirFlow);
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    void ChooseFlow(int flow) { ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, flow)); }

    template <typename T>
    T& Add(int kind)
    {
        CBaseSect* s = m_unit.AddSection(kind, -1);
        EXPECT_NE(s, nullptr) << "kind " << kind;
        return *dynamic_cast<T*>(s);
    }

    CUmidifVapore& AddSteam(int type)
    {
        auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
        EXPECT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, type), 0);
        return steam;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

} // namespace

// Before any treatment "?" refuses and keeps the typed inlet; after the winter pass it takes the
// air that reached the section: a prepared humidifier hands it on, a pack computes its outlet.
TEST_F(HumidifierViewRulesTest, TheInletComesFromTheLastWinterTreatment)
{
    auto& prepared = AddSteam(CUmidifVapore::kPrepared);
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    prepared.SetInletAir(5.0, prepared.GetInletRh());
    EXPECT_EQ(prepared.TakeInletAndCompute(), CUmidificatore::kTextNoTreatedAir);
    EXPECT_DOUBLE_EQ(prepared.GetInletTemp(), 5.0);

    UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {20.0, 30.0, kAirFlow});
    prepared.SetInletAir(5.0, prepared.GetInletRh());
    pack.SetInletAir(5.0, pack.GetInletRh());
    ASSERT_TRUE(pack.CalcOutletState(false));   // the outlet of the typed 5 °C, far below 14.1 °C
    EXPECT_EQ(prepared.TakeInletAndCompute(), 0);
    EXPECT_DOUBLE_EQ(prepared.GetInletTemp(), 20.0);
    EXPECT_DOUBLE_EQ(prepared.GetInletRh(), 30.0);
    EXPECT_DOUBLE_EQ(prepared.GetOutletTemp(), 20.0);
    EXPECT_DOUBLE_EQ(prepared.GetOutletRh(), 30.0);
    EXPECT_EQ(pack.TakeInletAndCompute(), 0);
    EXPECT_DOUBLE_EQ(pack.GetInletTemp(), 20.0);
    // 20 °C at 30 % has a wet bulb of about 11.0 °C (ASHRAE psychrometric chart 1); at a
    // saturation efficiency of 0.65 the outlet lies near 20 - 0.65 x 9 = 14.1 °C.
    EXPECT_NEAR(pack.GetOutletTemp(), 14.1, 0.4);
}

struct SeparatorFitCase
{
    const char* name;
    int followingKind;
    int separator;
    int expected;
};

class SeparatorFitTest : public HumidifierViewRulesTest, public ::testing::WithParamInterface<SeparatorFitCase> {};

TEST_P(SeparatorFitTest, AnElectricHeaterAfterTheHumidifierTakesSeparator214)
{
    const SeparatorFitCase& c = GetParam();
    auto& steam = AddSteam(CUmidifVapore::kProducer);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kSeparatorAccessory, c.separator), 0);
    ASSERT_NE(m_unit.AddSection(c.followingKind, -1), nullptr);
    EXPECT_EQ(steam.FitSeparatorToFollowingHeater(), c.expected != c.separator);
    EXPECT_EQ(steam.GetAccessoryValue(CUmidifVapore::kSeparatorAccessory), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparatorFitTest, ::testing::Values(
    SeparatorFitCase{"PvcBeforeHeater", kElectricCoil, CUmidifVapore::kPvcSeparator, CUmidifVapore::kHeaterSeparator},
    SeparatorFitCase{"NoSeparatorBeforeHeater", kElectricCoil, CUmidifVapore::kNoSeparator, CUmidifVapore::kNoSeparator},
    SeparatorFitCase{"PvcBeforePack", kPackHumidifier, CUmidifVapore::kPvcSeparator, CUmidifVapore::kPvcSeparator}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HumidifierViewRulesTest, AReloadedProducerAsksForTheTechnicalCompartment)
{
    auto& steam = AddSteam(CUmidifVapore::kProducer);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 0; });
    EXPECT_EQ(steam.ReloadMessage(), CUmidifVapore::kTextNoTechnicalRoom);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 1; });
    EXPECT_EQ(steam.ReloadMessage(), 0);
}

// Below 2.4 m/s a chosen separator is questioned; at 2.4 m/s or more a pack without separator
// takes the one-fold separator.
TEST_F(HumidifierViewRulesTest, AReloadedPackChecksItsSeparatorByTheFaceVelocity)
{
    ChooseFlow(3000);
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    const double slow = m_unit.GetGeometry().GetPartValue(PartValue::kFaceVelocity, pack.GetPosition());
    ASSERT_LT(slow, CUmidifPacco::kMinFaceVelocity);
    ASSERT_EQ(pack.SetAccessoryValue(CUmidifPacco::kFoldAccessory, CUmidifPacco::kTwoFolds), 0);
    EXPECT_EQ(pack.ReloadMessage(), CUmidifPacco::kTextSlowFaceSeparator);
    ASSERT_EQ(pack.SetAccessoryValue(CUmidifPacco::kFoldAccessory, CUmidifPacco::kNoSeparator), 0);
    EXPECT_EQ(pack.ReloadMessage(), 0);
    EXPECT_EQ(pack.GetAccessoryValue(CUmidifPacco::kFoldAccessory), CUmidifPacco::kNoSeparator);

    ChooseFlow(20000);
    ASSERT_GE(m_unit.GetGeometry().GetPartValue(PartValue::kFaceVelocity, pack.GetPosition()), CUmidifPacco::kMinFaceVelocity);
    EXPECT_EQ(pack.ReloadMessage(), 0);
    EXPECT_EQ(pack.GetAccessoryValue(CUmidifPacco::kFoldAccessory), CUmidifPacco::kOneFold);
}

TEST_F(HumidifierViewRulesTest, ThePacksFirstPumpTakesTheBaseFrameThatCarriesIt)
{
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Basamento = 2; });
    ASSERT_EQ(pack.SetAccessoryValue(CUmidifPacco::kPumpAccessory, CUmidifPacco::kFirstPump), 0);
    pack.OnAccessoryChanged(CUmidifPacco::kPumpAccessory, CUmidifPacco::kFirstPump);
    EXPECT_EQ(m_unit.Row().Basamento.value_or(0), CUmidifPacco::kPumpBaseFrame);
}

TEST_F(HumidifierViewRulesTest, TheDataSheetCountsTheIdenticalUnitsAndCaptionsThePrice)
{
    auto& steam = AddSteam(CUmidifVapore::kPrepared);
    const auto code = [&steam](const char* marker) { return steam.GetDescriptionValues(0, QString::fromLatin1(marker)); };
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.NMACCHINE = 0; });   // a row of an earlier build: one unit
    EXPECT_EQ(code("/v401"), QStringLiteral("(n° 1)"));
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.NMACCHINE = 3; });
    EXPECT_EQ(code("/v401"), QStringLiteral("(n° 3)"));
    EXPECT_EQ(code("/v404"), QStringLiteral("(n° 3)"));
    EXPECT_EQ(code("/v402"), QStringLiteral(" ")) << "an unpriced unit prints no price";
    EXPECT_EQ(code("/v403"), QStringLiteral(" "));

    // A discount is part of the price: each is priced before it is printed.
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.sconto = 0.0; });
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    EXPECT_EQ(code("/v402"), g_PrintLanguage.GetText(90780));
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.sconto = 10.0; });
    EXPECT_EQ(code("/v402"), QStringLiteral(" ")) << "the price of another discount is not printed";
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    EXPECT_EQ(code("/v402"), g_PrintLanguage.GetText(90770));
    EXPECT_TRUE(code("/v403").startsWith(QStringLiteral("€ "))) << code("/v403").toStdString();
}

// The germicidal-lamp line of a pack humidifier's data sheet prints the lamp text with the lamps'
// count, code and sizes filled in, in both languages; the master-stick line (whose accessory the
// demo catalogue lacks) has a text of its own. Neither is a text of the price page, whose ids
// once overlapped them.
TEST_F(HumidifierViewRulesTest, TheLampLinesOfTheDataSheetsPrintTheLampTexts)
{
    constexpr int kPriceDiscount = 171800, kPriceCompute = 171801, kMasterStick = 168030;
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    ASSERT_EQ(pack.SetAccessoryValue(254, 682), 0);   // lamps in the section
    const GermicidalLamp& lamps = pack.GetSectionLamps();   // the demo catalogue's lamps at the unit's size
    ASSERT_GT(lamps.count, 0);
    const QString count = QStringLiteral("%1 ").arg(lamps.count);
    const QString sizes = QStringLiteral("%1 %2 mm %3 W").arg(lamps.code).arg(lamps.size1, 0, 'f', 0).arg(lamps.size2, 0, 'f', 0);

    for (const char* language : {"Italiano", "English"}) {
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language), m_archive.Databases().m_dbLanguage));
        const QString lampLine = pack.GetDescriptionValues(0, QStringLiteral("/v11"));
        EXPECT_TRUE(lampLine.contains(count) && lampLine.contains(sizes))
            << language << ": " << lampLine.toStdString();
        EXPECT_NE(lampLine, g_PrintLanguage.GetText(kPriceDiscount)) << language;
        const QString master = g_PrintLanguage.GetText(kMasterStick);
        EXPECT_TRUE(master.contains(QStringLiteral("Master stick"))) << language << ": " << master.toStdString();
        EXPECT_NE(master, g_PrintLanguage.GetText(kPriceCompute)) << language;
    }
}

// Below size 7 a spray-nozzle section's water connections may not lie on the inspection side: a
// reloaded view moves them to the other side; elsewhere the unit's sides stay as chosen.
struct NozzleSidesCase
{
    const char* name;
    int size;
    short inspection;
    short connection;
    short expected;
};

class NozzleSidesTest : public HumidifierViewRulesTest, public ::testing::WithParamInterface<NozzleSidesCase> {};

TEST_P(NozzleSidesTest, TheConnectionsMoveOffTheInspectionSideBelowSize7)
{
    const NozzleSidesCase& c = GetParam();
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, c.size, 3000));
    auto& nozzles = Add<CUmidifUgelli>(kSprayHumidifier);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoispezione = c.inspection; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoattacchi = c.connection; });
    EXPECT_EQ(nozzles.ReloadMessage(), 0);
    EXPECT_EQ(m_unit.Row().latoattacchi, c.expected);
    EXPECT_EQ(m_unit.Row().latoispezione.value_or(-1), c.inspection);
}

INSTANTIATE_TEST_SUITE_P(Cases, NozzleSidesTest, ::testing::Values(
    NozzleSidesCase{"BothRightOnSize6", 6, 1, 1, 0},
    NozzleSidesCase{"BothLeftOnSize3", 3, 0, 0, 1},
    NozzleSidesCase{"AlreadyOppositeOnSize6", 6, 1, 0, 0},
    NozzleSidesCase{"BothRightOnSize7", 7, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });
