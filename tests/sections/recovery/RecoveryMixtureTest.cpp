// The air entering the supply part of a unit whose junction is a rotary wheel: the outdoor air
// mixes with the room air after the wheel, as the wheel hands it on. Expected mixtures are worked
// out by hand from the wheel's own outlet with the program's moist-air formulas at 1.013 bar
// (saturation pressure exp(16.826686 t / (t + 228.73733) + 6.4075) Pa, x = 0.622 pv / (p − pv),
// h = cp_dry t + x (595 + 0.46 t) 4185 J/kg, the dry-air cp polynomial) and the unit's mixing
// rule (humidity ratio and enthalpy weighted by the air flows, the temperature back from the
// mixed enthalpy less the latent part, with the moist-air cp at the streams' mean state). The
// saturation pressures of the formula are checked against the ASHRAE Handbook—Fundamentals
// (2017), ch. 1, Table 3: 20 °C 2.3392 kPa, 0 °C 0.6112 kPa, 32 °C 4.7574 kPa (the program's
// fit lies within 1 % of them).
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sizing/UnitTreatmentDesign.h"

#include "platform/NumberUtil.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kPressure = 101.3;   // kPa

double SaturationPressure(double t)   // kPa
{
    return std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0;
}

double HumidityRatio(double t, double rh)   // kg/kg
{
    const double pv = SaturationPressure(t) * std::min(100.0, rh) / 100.0;
    return 0.622 * pv / (kPressure - pv);
}

double HumidityRatio(const DesignAirState& s) { return HumidityRatio(s.dTemp, s.dHumidity); }

double DryAirCp(double t)   // J/(kg K)
{
    const double T = t + 273.15;
    return 0.00417 * T * T - 3.798e-6 * T * T * T - 1.45 * T + 1168.8;
}

double MoistAirCp(double t, double rh)
{
    const double x = HumidityRatio(t, rh);
    return (DryAirCp(t) + x * (1835.0 - 3.67e-7 * t)) / (1.0 + x);
}

double Enthalpy(const DesignAirState& s)   // J/kg
{
    return DryAirCp(s.dTemp) * s.dTemp + HumidityRatio(s) * (595.0 + 0.46 * s.dTemp) * 4185.0;
}

struct HandMixture
{
    double temp;   // °C
    double x;      // kg/kg
};

HandMixture Mix(const DesignAirState& o, const DesignAirState& r, bool winter)
{
    const double q = o.dAirFlow + r.dAirFlow;
    const double x = (o.dAirFlow * HumidityRatio(o) + r.dAirFlow * HumidityRatio(r)) / q;
    const double h = (o.dAirFlow * Enthalpy(o) + r.dAirFlow * Enthalpy(r)) / q - x * 2490075.0;
    const double meanTemp = (o.dTemp + r.dTemp) / 2.0;
    const double cp = winter ? MoistAirCp(meanTemp, (o.dHumidity + r.dHumidity) / 2.0) : DryAirCp(meanTemp);
    return {h / (cp + x * 0.46 * 4185.0), x};
}

TEST(ProgramMoistAirFormulas, MatchTheHandbookSaturationPressures)
{
    EXPECT_NEAR(SaturationPressure(20.0), 2.3392, 0.01 * 2.3392);
    EXPECT_NEAR(SaturationPressure(0.0), 0.6112, 0.01 * 0.6112);
    EXPECT_NEAR(SaturationPressure(32.0), 4.7574, 0.01 * 4.7574);
}

struct MixtureCase
{
    const char* name;
    bool winter;
    bool takeRecovery;           // CALCOLOREC
    double recirculatedFlow;     // m³/h of room air in both seasons
};

class WheelUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen());
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 5000; });
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_wheel = dynamic_cast<CRecupRotativoSect*>(m_unit.AddSection(kRotaryRecovery, -1));
        ASSERT_NE(m_wheel, nullptr);
        m_unit.ValidateSections(true);
        const RecoverySelection selection = m_wheel->Calculate();
        ASSERT_TRUE(m_wheel->ApplySolution(selection, selection.AutomaticChoice())) << selection.message.toStdString();
        ASSERT_EQ(m_unit.GetJunctionRecovery(), m_wheel);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    CRecupRotativoSect* m_wheel = nullptr;
};

class RecoveryMixtureTest : public WheelUnitTest, public ::testing::WithParamInterface<MixtureCase>
{
};

TEST_P(RecoveryMixtureTest, TheOutdoorAirMixesAsTheWheelHandsItOn)
{
    const MixtureCase& c = GetParam();
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.CALCOLOREC = c.takeRecovery ? 1 : 0; });
    m_unit.SetWinterOutdoor({-5.0, 80.0, 2500.0});
    m_unit.SetWinterRecirculated({20.0, 50.0, c.recirculatedFlow});
    m_unit.SetSummerOutdoor({32.0, 50.0, 2500.0});
    m_unit.SetSummerRecirculated({26.0, 50.0, c.recirculatedFlow});
    ASSERT_TRUE(m_unit.UpdateAirStates());

    const DesignAirState& recovered = c.winter ? m_unit.GetWinterRecoveryOutlet() : m_unit.GetSummerRecoveryOutlet();
    const DesignAirState outdoor = c.winter ? m_unit.GetWinterOutdoor() : m_unit.GetSummerOutdoor();
    ASSERT_NE(recovered.dTemp, outdoor.dTemp) << "the wheel treats the outdoor air";
    const DesignAirState room = c.winter ? m_unit.GetWinterRecirculated() : m_unit.GetSummerRecirculated();
    const DesignAirState& mixture = c.winter ? m_unit.GetWinterMixture() : m_unit.GetSummerMixture();
    // Summer outdoor air alone enters as it is (a cooling coil takes the wheel's outlet itself).
    const bool throughWheel = c.takeRecovery && (c.winter || c.recirculatedFlow > 0.0);
    const DesignAirState entering{throughWheel ? recovered.dTemp : outdoor.dTemp,
                                  throughWheel ? recovered.dHumidity : outdoor.dHumidity, outdoor.dAirFlow};
    const HandMixture expected =
        c.recirculatedFlow > 0.0 ? Mix(entering, room, c.winter) : HandMixture{entering.dTemp, HumidityRatio(entering)};
    EXPECT_NEAR(mixture.dTemp, expected.temp, 0.05);
    EXPECT_NEAR(HumidityRatio(mixture) * 1000.0, expected.x * 1000.0, 0.05);
    EXPECT_DOUBLE_EQ(mixture.dAirFlow, 2500.0 + c.recirculatedFlow);
    // The treatment walk: the wheel held in the mixture, left out, or treating summer outdoor air
    // only when it runs in summer (its summer check on; off in this unit).
    const COffer::RecoveryInWalk walk = m_unit.JunctionRecoveryInWalk(
        c.winter ? TreatmentAir::Season::Winter : TreatmentAir::Season::Summer, c.takeRecovery, c.recirculatedFlow);
    EXPECT_EQ(walk, throughWheel ? COffer::RecoveryInWalk::InMixture : COffer::RecoveryInWalk::LeftOut);
}

INSTANTIATE_TEST_SUITE_P(
    Seasons, RecoveryMixtureTest,
    ::testing::Values(MixtureCase{"WinterWithRoomAir", true, true, 1000.0},
                      MixtureCase{"WinterOutdoorAirOnly", true, true, 0.0},
                      MixtureCase{"SummerWithRoomAir", false, true, 1000.0},
                      MixtureCase{"SummerOutdoorAirOnly", false, true, 0.0},
                      MixtureCase{"WinterRecoveryLeftOut", true, false, 1000.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A new climate: the wheel takes the unit's new design states and rates the same wheel at them;
// the mixture follows its new outlet. Hand calculation of the outlet: t = t_o + η_t (t_r − t_o)
// with the wheel's own temperature efficiency at the new states.
TEST_F(WheelUnitTest, ANewClimateRatesTheChosenWheelAgain)
{
    const QString model = m_wheel->ChosenSummary().model;
    m_unit.SetWinterOutdoor({-15.0, 90.0, 2500.0});
    m_unit.SetSummerOutdoor({35.0, 40.0, 2500.0});
    m_unit.SetSummerRecirculated({26.0, 50.0, 0.0});
    EXPECT_TRUE(UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance()).isEmpty());
    EXPECT_DOUBLE_EQ(m_wheel->GetInputs().TEMPESTERNA, -15.0);
    EXPECT_DOUBLE_EQ(m_wheel->GetInputs().URESTERNA, 90.0);
    EXPECT_DOUBLE_EQ(m_wheel->GetInputs().TEMPESTE, 35.0);
    ASSERT_TRUE(m_wheel->IsValid());
    EXPECT_EQ(m_wheel->ChosenSummary().model, model);
    const double eta = m_wheel->GetWinterResult().TemperatureEfficiency / 100.0;
    EXPECT_NEAR(m_unit.GetWinterRecoveryOutlet().dTemp, -15.0 + eta * (20.0 + 15.0), 0.05);
    EXPECT_NEAR(m_unit.GetWinterMixture().dTemp, RoundTo(2, m_unit.GetWinterRecoveryOutlet().dTemp), 1e-9);
}

// A wheel that runs in summer (its summer check on) treats summer outdoor air in the walk; with
// room air in the mixture it is held there already.
TEST_F(WheelUnitTest, InSummerTheWalkPassesOutdoorAirThroughAWheelThatRunsInSummer)
{
    RecoveryInputs inputs = m_wheel->GetInputs();
    inputs.STAMPAVERIFICA = 1;
    m_wheel->SetInputs(inputs);
    ASSERT_EQ(m_unit.GetJunctionRecovery(), m_wheel);
    EXPECT_EQ(m_unit.JunctionRecoveryInWalk(TreatmentAir::Season::Summer, true, 0.0), COffer::RecoveryInWalk::Treats);
    EXPECT_EQ(m_unit.JunctionRecoveryInWalk(TreatmentAir::Season::Summer, true, 1000.0), COffer::RecoveryInWalk::InMixture);
    EXPECT_EQ(m_unit.JunctionRecoveryInWalk(TreatmentAir::Season::Summer, false, 0.0), COffer::RecoveryInWalk::LeftOut);
}

} // namespace
