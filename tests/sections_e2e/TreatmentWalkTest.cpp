// The air treatment walked through a demo unit (DEMO 10 at 5000 m³/h, no mixing box) as the
// program's design run leaves it: a post-heater sized in winter leaves the summer air as the
// cooling coil hands it on, and under the summer check heats it as its check rates it; an
// electric heater behind a cooling coil is a post-heater, sized in summer when the summer
// treatment sizes it; the coils' "?" reads the unit's air after a reopen; a preview writes
// nothing.
#include "offer/COffer.h"
#include "offer/UnitTreatmentPass.h"
#include "offer/storage/COfferStore.h"
#include "platform/NumberUtil.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sizing/AirTreatmentSheetModel.h"
#include "sizing/UnitTreatmentDesign.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kAirFlow = 5000.0;          // m³/h
constexpr double kStandardDensity = 1.20433; // kg/m³ at which the coil rater takes its air flows

// Hand calculation of moist air at 1013 hPa (ASHRAE Fundamentals, psychrometrics chapter):
// saturation pressure by the Magnus form the program's treatment uses (kPa), humidity ratio
// x = 0.622 pv / (p - pv) and the moist specific heat 1.006 + 1.86 x kJ/(kg K).
double SaturationKpa(double t) { return std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0; }
double HumidityRatio(double t, double rh) // kg/kg
{
    const double pv = SaturationKpa(t) * rh / 100.0;
    return 0.622 * pv / (101.3 - pv);
}
double RhAtRatio(double t, double x) // %
{
    const double pv = x * 101.3 / (0.622 + x);
    return 100.0 * pv / SaturationKpa(t);
}
// kW warming `flow` m³/h of air of (t, rh) by `dt` K at an unchanged humidity ratio.
double SensibleKw(double flow, double t, double rh, double dt)
{
    const double x = HumidityRatio(t, rh);
    const double dryAir = flow * kStandardDensity / 3600.0 / (1.0 + x);
    return dryAir * (1.006 + 1.86 * x) * dt;
}

class TreatmentWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, static_cast<int>(kAirFlow)));
        m_unit.ResetAirTreatment();   // -5 °C 80 % and 32 °C 50 %, CALCOLOPOST 1, VERIFICAPOST 0
        m_cool = AddWater(kCoolingCoil, 32.0, 50.0, 14.0, 7.0, 12.0);
    }

    CBatteriaSect* AddWater(int kind, double tin, double rh, double target, double liquidIn, double liquidOut)
    {
        auto* coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kind, -1));
        EXPECT_NE(coil, nullptr);
        if (!coil)
            return nullptr;
        CoilSectionRow row = coil->Row();
        row.TIPOSELEZIONE = 0;
        row.TipoPotenza = 2;
        row.Tgin = tin;
        row.Umgin = rh;
        row.Tlin = liquidIn;
        row.Tlout = liquidOut;
        coil->SetInputs(row, target, false);
        EXPECT_TRUE(coil->Rate(AppCoilRatingEngine::Instance()).IsAccepted());
        return coil;
    }

    // A heater of `kw` kW and `stages` stages of the demo size, added last.
    CBatteriaElettricaSect* AddHeater(double kw, int stages)
    {
        auto* heater = dynamic_cast<CBatteriaElettricaSect*>(m_unit.AddSection(kElectricCoil, -1));
        EXPECT_NE(heater, nullptr);
        if (!heater)
            return nullptr;
        const std::vector<ElectricHeaterType>& types = heater->AvailableHeaters();
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i].kw == kw && types[i].stages == stages) {
                EXPECT_EQ(heater->SelectHeater(static_cast<int>(i)), 0);
            }
        EXPECT_DOUBLE_EQ(heater->Heater().potenza, kw);
        return heater;
    }

    // The last summer state of the unit's chart.
    double LastSummerChartTemp() const
    {
        double last = -999.0;
        for (const pnt& p : m_unit.GetTreatmentPoints())
            if (!p.winter && !p.penUp)
                last = p.temp;
        return last;
    }

    void Design()
    {
        const QStringList messages = UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance());
        EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    CBatteriaSect* m_cool = nullptr;
};

} // namespace

// The winter-sized water post-heater (80/70 °C water, to 22 °C) behind the cooling coil: without
// the summer check the summer supply air is the cooling coil's outlet, nothing added, in the
// sheet, the unit and the chart. With the check it is the check's outlet there too, and the
// check's capacity is the sensible heat the air takes up between its inlet and outlet (hand
// calculation, within 1 %).
TEST_F(TreatmentWalkTest, AWinterSizedPostHeaterHeatsTheSummerAirOnlyAsItsCheckDoes)
{
    CBatteriaSect* post = AddWater(kHeatingCoil, -5.0, 80.0, 22.0, 80.0, 70.0);
    ASSERT_NE(post, nullptr);
    Design();
    const double cooled = m_cool->Row().Tgout;
    EXPECT_LT(cooled, 16.0);
    EXPECT_NEAR(m_unit.GetSummerOutlet().dTemp, cooled, 0.005);
    EXPECT_NEAR(LastSummerChartTemp(), cooled, 0.005);
    EXPECT_NEAR(AirTreatmentSheetModel::FromUnit(m_unit, AppCoilRatingEngine::Instance()).SummerLine().outlet.dTemp, cooled,
                0.005);
    EXPECT_EQ(post->Row().VERIFICA, 0);

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.VERIFICAPOST = 1; });
    Design();
    ASSERT_EQ(post->Row().VERIFICA, 1) << m_sink.shown.join("; ").toStdString();
    const double checked = post->Row().TGOUTVER;
    EXPECT_NEAR(post->Row().TGINVER, m_cool->Row().Tgout, 0.005);
    EXPECT_GT(checked, post->Row().TGINVER);
    EXPECT_NEAR(m_unit.GetSummerOutlet().dTemp, checked, 0.005);
    EXPECT_NEAR(LastSummerChartTemp(), checked, 0.005);
    EXPECT_NEAR(AirTreatmentSheetModel::FromUnit(m_unit, AppCoilRatingEngine::Instance()).SummerLine().outlet.dTemp, checked,
                0.005);
    const double heat = SensibleKw(kAirFlow, post->Row().TGINVER, post->Row().UMGINVER, checked - post->Row().TGINVER);
    EXPECT_NEAR(post->Row().POTENZAVER / 860.0, heat, 0.01 * heat);
}

// An electric heater behind the cooling coil is a post-heater. Sized by the summer treatment
// (CALCOLOPOST 0) it heats the summer air; sized in winter it heats it under the summer check
// only. Hand calculation: 18 kW on 5000 m³/h raise the air by 18 x 860 / (5000 x 1.2 x 0.24) =
// 10.75 K at an unchanged humidity ratio.
TEST_F(TreatmentWalkTest, AnElectricHeaterBehindACoolingCoilPostHeatsTheSummerAir)
{
    CBatteriaElettricaSect* heater = AddHeater(18.0, 2);
    ASSERT_NE(heater, nullptr);
    heater->ClassifyByUpstreamSections(false);
    EXPECT_TRUE(heater->IsPostHeater());
    EXPECT_EQ(heater->GetMode(), CBatteriaSect::kHeatingMode);

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.CALCOLOPOST = 0; });
    Design();
    const double cooled = m_cool->Row().Tgout;
    EXPECT_DOUBLE_EQ(heater->Row().Tgin, RoundTo(2, cooled));
    EXPECT_EQ(heater->Row().TRATINVERNO, 0);
    EXPECT_NEAR(m_unit.GetSummerOutlet().dTemp, cooled + 10.75, 0.005);
    const double x = HumidityRatio(cooled, m_cool->Row().Umgout);
    EXPECT_NEAR(m_unit.GetSummerOutlet().dHumidity, RhAtRatio(cooled + 10.75, x), 0.3);

    // Sized in winter: the summer air leaves the cooling coil as it is, unless checked.
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.CALCOLOPOST = 1; });
    Design();
    EXPECT_NEAR(m_unit.GetSummerOutlet().dTemp, m_cool->Row().Tgout, 0.005);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.VERIFICAPOST = 1; });
    Design();
    EXPECT_NEAR(m_unit.GetSummerOutlet().dTemp, RoundTo(2, m_cool->Row().Tgout + 10.75), 0.01);
    EXPECT_NEAR(heater->Row().TGOUTVER, m_unit.GetSummerOutlet().dTemp, 0.005);
    EXPECT_DOUBLE_EQ(heater->Row().TGINVER, RoundTo(2, m_cool->Row().Tgout));
}

// The heater's inlet temperature must lie within the unit's design limits, not fixed ones.
TEST_F(TreatmentWalkTest, AnElectricHeaterRefusesInletsOutsideTheUnitsLimits)
{
    CBatteriaElettricaSect* heater = AddHeater(18.0, 2);
    ASSERT_NE(heater, nullptr);
    UnitSizeData size = m_unit.SizeData();
    size.tempLimitMin = -20.0;
    size.tempLimitMax = 50.0;
    m_unit.ApplySizeData(size);
    EXPECT_EQ(heater->SetInletAir(-30.0, 80.0), CBatteriaElettricaSect::kTextOutsideLimits);
    EXPECT_EQ(heater->SetInletAir(60.0, 20.0), CBatteriaElettricaSect::kTextOutsideLimits);
    EXPECT_EQ(heater->SetInletAir(-20.0, 80.0), 0);
    EXPECT_EQ(heater->SetInletAir(50.0, 20.0), 0);
}

// The preview of a treatment (the sheet's) changes nothing: the unit's outlet states and the
// coils stay as they are, and "?" still takes the unit's own design air.
TEST_F(TreatmentWalkTest, APreviewLeavesTheUnitAndItsCoilsAsTheyWere)
{
    m_unit.SetSeasonOutlet(TreatmentAir::Season::Winter, 99.0, 10.0);
    const CoilSectionRow before = m_cool->Row();
    AirTreatmentSheetModel sheet = AirTreatmentSheetModel::FromUnit(m_unit, AppCoilRatingEngine::Instance());
    sheet.Values().states.tempEstEsterna = 38.0;
    sheet.Values().states.tempInvEsterna = -25.0;
    sheet.Calculate();
    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutlet().dTemp, 99.0);
    EXPECT_EQ(m_cool->Row(), before);
    ASSERT_TRUE(m_cool->TakeLastDesignPoints());
    EXPECT_DOUBLE_EQ(m_cool->Row().Tgin, 32.0);
    EXPECT_DOUBLE_EQ(m_cool->Row().Umgin, 50.0);
}

// A reopened coil's "?" takes the air its reopened unit hands it.
TEST_F(TreatmentWalkTest, TheDesignPointButtonWorksAfterAReopen)
{
    m_unit.SetSummerOutdoor({30.0, 45.0, kAirFlow});
    m_unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    auto* coil = dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(0));
    ASSERT_NE(coil, nullptr);
    ASSERT_TRUE(coil->TakeLastDesignPoints());
    EXPECT_DOUBLE_EQ(coil->Row().Tgin, 30.0);
    EXPECT_DOUBLE_EQ(coil->Row().Umgin, 45.0);
}

// A target the user typed comes back with the reopened coil, and the treatment still keeps it;
// a target the treatment gave is the treatment's again after the reopen.
TEST_F(TreatmentWalkTest, ATypedTargetStaysTheUsersAfterAReopen)
{
    m_cool->SetInputs(m_cool->Row(), 15.0);   // typed by the user
    ASSERT_TRUE(m_cool->Rate(AppCoilRatingEngine::Instance()).IsAccepted());
    CBatteriaSect* post = AddWater(kHeatingCoil, 14.0, 90.0, 20.0, 80.0, 70.0);   // the treatment's target
    ASSERT_NE(post, nullptr);
    m_unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    auto* cool = dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(0));
    auto* reheat = dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(1));
    ASSERT_TRUE(cool && reheat);
    EXPECT_TRUE(cool->IsTargetTyped());
    EXPECT_FALSE(reheat->IsTargetTyped());
    TreatmentTargets targets;
    targets.coolCoilTemp = 13.0;
    reloaded.SetTreatmentTargets(targets);
    reloaded.EditRow([](COfferteRigheRowAccessor& row) { row.tempPost = 23.0; });
    const QStringList messages = UnitTreatmentDesign::Run(reloaded, AppCoilRatingEngine::Instance());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
    EXPECT_DOUBLE_EQ(cool->GetRequiredValue(), 15.0);
    EXPECT_DOUBLE_EQ(reheat->GetRequiredValue(), 23.0);
}

// A coil whose rating was refused at one treatment is rated at the next one that lets it.
TEST_F(TreatmentWalkTest, ARefusedCoilIsRatedAtTheNextTreatment)
{
    CBatteriaSect* pre = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kHeatingCoil, 0));
    ASSERT_NE(pre, nullptr);
    TreatmentTargets targets;
    targets.heatCoilTemp = 85.0;   // above its 80 °C water: refused
    m_unit.SetTreatmentTargets(targets);
    const QStringList refused = UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance());
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_FALSE(pre->IsRated());
    targets.heatCoilTemp = 18.0;
    m_unit.SetTreatmentTargets(targets);
    Design();
    ASSERT_TRUE(pre->IsRated());
    EXPECT_GE(pre->Row().Tgout, 18.0 - 0.1);
    EXPECT_DOUBLE_EQ(pre->Row().Tgin, -5.0);
}
