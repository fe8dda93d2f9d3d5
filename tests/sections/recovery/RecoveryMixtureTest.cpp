// The air entering the supply part of a unit whose junction is a rotary wheel: the outdoor air
// mixes with the room air after the wheel, as the wheel hands it on. Expected mixtures are worked
// out by hand from the wheel's own outlet with the ASHRAE Handbook—Fundamentals (2017), ch. 1:
// saturation pressure over water by eq. 6 (Hyland–Wexler), W = 0.621945 pv / (p − pv) (eq. 20),
// h = 1.006 t + W (2501 + 1.86 t) kJ/kg (eq. 32), at the program's 1.013 bar; the two streams'
// humidity ratios and enthalpies weighted by their air flows, the temperature taken back from
// the mixed enthalpy.
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kPressure = 101300.0;   // Pa

double SaturationPressure(double t)   // Pa, ASHRAE eq. 6
{
    const double T = t + 273.15;
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
                    6.5459673 * std::log(T));
}

double HumidityRatio(const DesignAirState& s)   // kg/kg
{
    const double pv = s.dHumidity / 100.0 * SaturationPressure(s.dTemp);
    return 0.621945 * pv / (kPressure - pv);
}

double Enthalpy(double t, double w) { return 1.006 * t + w * (2501.0 + 1.86 * t); }   // kJ/kg

struct HandMixture
{
    double temp;   // °C
    double w;      // kg/kg
};

HandMixture Mix(const DesignAirState& a, const DesignAirState& b)
{
    const double q = a.dAirFlow + b.dAirFlow;
    const double w = (a.dAirFlow * HumidityRatio(a) + b.dAirFlow * HumidityRatio(b)) / q;
    const double h = (a.dAirFlow * Enthalpy(a.dTemp, HumidityRatio(a)) + b.dAirFlow * Enthalpy(b.dTemp, HumidityRatio(b))) / q;
    return {(h - 2501.0 * w) / (1.006 + 1.86 * w), w};
}

struct MixtureCase
{
    const char* name;
    bool winter;
    bool takeRecovery;           // CALCOLOREC
    double recirculatedFlow;     // m³/h of room air in both seasons
};

class RecoveryMixtureTest : public ::testing::TestWithParam<MixtureCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen());
        m_unit.m_row.portatarip = 5000;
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

TEST_P(RecoveryMixtureTest, TheOutdoorAirMixesAsTheWheelHandsItOn)
{
    const MixtureCase& c = GetParam();
    m_unit.m_row.CALCOLOREC = c.takeRecovery ? 1 : 0;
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
    const HandMixture expected = c.recirculatedFlow > 0.0 ? Mix(entering, room) : HandMixture{entering.dTemp, HumidityRatio(entering)};
    EXPECT_NEAR(mixture.dTemp, expected.temp, 0.05);
    EXPECT_NEAR(HumidityRatio(mixture) * 1000.0, expected.w * 1000.0, 0.05);
    EXPECT_DOUBLE_EQ(mixture.dAirFlow, 2500.0 + c.recirculatedFlow);
    EXPECT_EQ(m_unit.IsRecoveryInMixture(c.winter ? TreatmentAir::Season::Winter : TreatmentAir::Season::Summer,
                                         c.takeRecovery, c.recirculatedFlow),
              throughWheel);
}

INSTANTIATE_TEST_SUITE_P(
    Seasons, RecoveryMixtureTest,
    ::testing::Values(MixtureCase{"WinterWithRoomAir", true, true, 1000.0},
                      MixtureCase{"WinterOutdoorAirOnly", true, true, 0.0},
                      MixtureCase{"SummerWithRoomAir", false, true, 1000.0},
                      MixtureCase{"SummerOutdoorAirOnly", false, true, 0.0},
                      MixtureCase{"WinterRecoveryLeftOut", true, false, 1000.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
