// The design air entering the supply part. Expected mixtures are worked out by hand with the
// ASHRAE Handbook—Fundamentals (2017), ch. 1: saturation pressures of Table 3 (32 °C 4.7574 kPa,
// 26 °C 3.3638, 20 °C 2.3392, -5 °C over water 0.4214, 30/31 °C 4.2467/4.4961, 1/2 °C
// 0.6571/0.7060), W = 0.621945 pv / (p - pv) (eq. 20), h = 1.006 t + W (2501 + 1.86 t) kJ/kg
// (eq. 32), at 101.325 kPa, humidity ratio and enthalpy of the two streams weighted by their
// air flows:
// - summer 32 °C 50 % 3000 m³/h with 26 °C 50 % 1000 m³/h: W 14.952 and 10.498 g/kg, h 70.48
//   and 52.92 kJ/kg; mixture W 13.839 g/kg, h 66.09 kJ/kg, t = 30.51 °C, pv 2.2055 kPa over
//   ps 4.373 kPa: 50.4 %;
// - winter -5 °C 80 % 3000 m³/h with 20 °C 50 % 1000 m³/h: W 2.076 and 7.263 g/kg, h 0.143 and
//   38.55 kJ/kg; mixture W 3.373 g/kg, h 9.745 kJ/kg, t = 1.29 °C, pv 0.5466 kPa over ps
//   0.6713 kPa: 81.4 %.
// The tolerances cover the unit's own saturation-pressure fit (within 0.3 % above 0 °C, 1.2 %
// at -5 °C) and its specific heat.
#include "UnitFixture.h"

#include "sections/core/SectionKind.h"
#include <ostream>

namespace {

struct MixCase
{
    const char* name;
    bool winter;
    DesignAirState outdoor, recirculated;
    double temp, tempTolerance, humidity, humidityTolerance, flow;
};

void PrintTo(const MixCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.winter << " " << c.temp << " " << c.tempTolerance; }

class UnitAirMixing : public UnitFixture, public ::testing::WithParamInterface<MixCase>
{
};

TEST_P(UnitAirMixing, MatchesTheHandbookMixture)
{
    const MixCase& c = GetParam();
    Build({{kMixingBox3, 600.0}, {kFan, 900.0}});
    if (c.winter) {
        m_unit.SetSummerOutdoor({32.0, 50.0, c.outdoor.dAirFlow});
        m_unit.SetSummerRecirculated({26.0, 50.0, c.recirculated.dAirFlow});
        m_unit.SetWinterOutdoor(c.outdoor);
        m_unit.SetWinterRecirculated(c.recirculated);
    } else {
        m_unit.SetSummerOutdoor(c.outdoor);
        m_unit.SetSummerRecirculated(c.recirculated);
    }
    ASSERT_TRUE(m_unit.UpdateAirStates());
    const DesignAirState& mix = c.winter ? m_unit.GetWinterMixture() : m_unit.GetSummerMixture();
    EXPECT_NEAR(mix.dTemp, c.temp, c.tempTolerance);
    EXPECT_NEAR(mix.dHumidity, c.humidity, c.humidityTolerance);
    EXPECT_DOUBLE_EQ(mix.dAirFlow, c.flow);
}

INSTANTIATE_TEST_SUITE_P(
    Ashrae, UnitAirMixing,
    ::testing::Values(
        MixCase{"Summer", false, {32.0, 50.0, 3000.0}, {26.0, 50.0, 1000.0}, 30.51, 0.1, 50.4, 0.6, 4000.0},
        MixCase{"Winter", true, {-5.0, 80.0, 3000.0}, {20.0, 50.0, 1000.0}, 1.29, 0.15, 81.4, 1.2, 4000.0},
        // one stream without flow: the other one as it is
        MixCase{"NoRecirculation", false, {32.0, 50.0, 3000.0}, {26.0, 50.0, 0.0}, 32.0, 0.0, 50.0, 0.0, 3000.0},
        MixCase{"NoOutdoorAir", true, {-5.0, 80.0, 0.0}, {20.0, 50.0, 1000.0}, 20.0, 0.0, 50.0, 0.0, 1000.0}),
    [](const auto& info) { return std::string(info.param.name); });

class UnitAirStates : public UnitFixture
{
};

TEST_F(UnitAirStates, WithoutMixingTheOutdoorAirEntersEvenWithRecirculatedFlows)
{
    Build({{kSilencer, 600.0}, {kFan, 900.0}});
    m_unit.SetWinterOutdoor({-5.0, 80.0, 3000.0});
    m_unit.SetWinterRecirculated({20.0, 50.0, 1000.0});
    m_unit.SetSummerOutdoor({32.0, 50.0, 3000.0});
    m_unit.SetSummerRecirculated({26.0, 50.0, 1000.0});
    ASSERT_TRUE(m_unit.UpdateAirStates());
    EXPECT_EQ(m_unit.GetWinterMixture(), (DesignAirState{-5.0, 80.0, 3000.0}));
    EXPECT_EQ(m_unit.GetSummerMixture(), (DesignAirState{32.0, 50.0, 3000.0}));
}

TEST_F(UnitAirStates, WhenMixingTheWinterFlowsFollowTheSummerOnes)
{
    Build({{kMixingBox2, 600.0}, {kFan, 900.0}});
    m_unit.SetWinterOutdoor({-5.0, 80.0, 1234.0});
    m_unit.SetWinterRecirculated({20.0, 50.0, 99.0});
    m_unit.SetSummerOutdoor({32.0, 50.0, 3000.0});
    m_unit.SetSummerRecirculated({26.0, 50.0, 1000.0});
    ASSERT_TRUE(m_unit.UpdateAirStates());
    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutdoor().dAirFlow, 3000.0);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterRecirculated().dAirFlow, 1000.0);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterMixture().dAirFlow, 4000.0);
}

TEST_F(UnitAirStates, NothingIsComputedWhileLoading)
{
    Build({{kMixingBox3, 600.0}});
    m_unit.m_bLoading = true;
    EXPECT_FALSE(m_unit.UpdateAirStates());
    EXPECT_DOUBLE_EQ(m_unit.GetSummerMixture().dAirFlow, 0.0);
}

TEST_F(UnitAirStates, ATwoDamperBoxMixesAndModeOneNeverDoes)
{
    Build({{kSilencer, 600.0}, {kMixingBox2, 600.0}, {kFan, 900.0}});
    EXPECT_TRUE(m_unit.HasMixingOrRecovery());
    EXPECT_FALSE(m_unit.HasMixingOrRecovery(1));
}

} // namespace
