// The air side of an electric heater: the temperature rise of a power on an air flow and the
// outlet humidity at an unchanged humidity ratio, against hand calculations.
#include "sections/coils/ElectricHeating.h"

#include <gtest/gtest.h>

namespace {

struct HeatCase
{
    const char* name;
    double powerKw, airFlow, inletTemp, inletRh;
    double deltaT, outletTemp, outletRh;
};

void PrintTo(const HeatCase& c, std::ostream* os)
{
    *os << c.name << ": " << c.powerKw << " kW on " << c.airFlow << " m3/h at " << c.inletTemp << " C/" << c.inletRh << " %";
}

class ElectricHeatingTest : public ::testing::TestWithParam<HeatCase>
{
};

} // namespace

// Hand calculations: ΔT = P·860 / (Q·1.2·0.24) rounded to 2 decimals; RH out = RH in · ps(t in) /
// ps(t out) with the program's saturation formula ps = exp(16.826686·t/(t + 228.73733) + 6.4075)
// (the vapour pressure does not change when the humidity ratio does not).
TEST_P(ElectricHeatingTest, RiseAndOutletMatchTheHandCalculation)
{
    const HeatCase& c = GetParam();
    const std::optional<ElectricHeating::Outlet> outlet = ElectricHeating::Heat(c.powerKw, c.airFlow, c.inletTemp, c.inletRh);
    ASSERT_TRUE(outlet.has_value());
    EXPECT_DOUBLE_EQ(outlet->deltaT, c.deltaT);
    EXPECT_NEAR(outlet->temp, c.outletTemp, 1e-9);
    EXPECT_NEAR(outlet->humidity, c.outletRh, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElectricHeatingTest,
    ::testing::Values(
        // 18·860/(5000·1.2·0.24) = 15480/1440 = 10.75 K; 5 °C/80 % → 15.75 °C/38.78 %
        HeatCase{"EighteenKwOnFiveThousand", 18.0, 5000.0, 5.0, 80.0, 10.75, 15.75, 38.78},
        // 24·860/(3000·1.2·0.24) = 20640/864 = 23.888.. → 23.89 K; 0.9·0.60638/2.97719 = 18.33 %
        HeatCase{"TwentyFourKwOnThreeThousand", 24.0, 3000.0, 0.0, 90.0, 23.89, 23.89, 18.33},
        // dry inlet air stays at 0 %
        HeatCase{"DryAirStaysDry", 6.0, 1000.0, 10.0, 0.0, 17.92, 27.92, 0.0},
        // no heater chosen: no rise
        HeatCase{"NoPower", 0.0, 4000.0, 12.0, 60.0, 0.0, 12.0, 60.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ElectricHeatingLimitsTest, NoAirFlowGivesNoOutletInsteadOfDividingByZero)
{
    EXPECT_FALSE(ElectricHeating::Heat(18.0, 0.0, 5.0, 80.0).has_value());
    EXPECT_FALSE(ElectricHeating::Heat(18.0, -10.0, 5.0, 80.0).has_value());
    EXPECT_FALSE(ElectricHeating::DeltaT(18.0, 0.0).has_value());
}
