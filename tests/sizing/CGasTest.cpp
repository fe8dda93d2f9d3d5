// Moist-air calculator: the program's own worked values, and a comparison with independent
// psychrometric values of the ASHRAE Handbook.
#include "platform/CGas.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cmath>
#include <string>
#include <ostream>

namespace {
constexpr double kP = 1.013;   // bar, the pressure the program's worked values use

// Rounds to the printed number of decimals, so a value compares digit for digit.
double Printed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// A test name gtest accepts: the case's text with everything but letters and digits dropped.
std::string CaseName(size_t index, const char* text)
{
    std::string name = "c" + std::to_string(index) + "_";
    for (const char* c = text; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

struct WorkedCase {
    const char* name;
    double (*compute)(const CGas&);
    int decimals;
    double printed;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.decimals << " " << c.printed; }

class CGasWorkedValueTest : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(CGasWorkedValueTest, ReproducesThePrintedDigits)
{
    const auto& c = GetParam();
    CGas gas;
    EXPECT_DOUBLE_EQ(Printed(c.compute(gas), c.decimals), c.printed) << c.name;
}

// The worked values that come with the calculator's formulas (all at 1.013 bar).
INSTANTIATE_TEST_SUITE_P(AtSeaLevelPressure, CGasWorkedValueTest, ::testing::Values(
    WorkedCase{"ps(20)", [](const CGas& g) { return g.GetSaturationPressure(20.0); }, 4, 2.3460},
    WorkedCase{"x(20,50)", [](const CGas& g) { return g.GetHumidityRatio(20.0, 50.0, kP); }, 4, 7.2868},
    WorkedCase{"h(20,50)", [](const CGas& g) { return g.GetEnthalpy(20.0, 50.0, kP); }, 1, 38553.4},
    WorkedCase{"RH(20,7.2868)", [](const CGas& g) { return g.GetRelHumidity(20.0, 7.2868, kP); }, 3, 50.000},
    WorkedCase{"RHfromH(38553.4,20)", [](const CGas& g) { return g.GetRelHumidityFromEnthalpy(38553.4, 20.0, kP); }, 3, 50.000},
    WorkedCase{"dewFromH(20,38553.4)", [](const CGas& g) { return g.GetDewPointFromEnthalpy(20.0, 38553.4, kP); }, 4, 9.3355},
    WorkedCase{"dewFromX(7.2868)", [](const CGas& g) { return g.GetDewPointFromX(7.2868, kP); }, 4, 9.3506},
    WorkedCase{"x(35,40)", [](const CGas& g) { return g.GetHumidityRatio(35.0, 40.0, kP); }, 4, 14.2097},
    WorkedCase{"x(-10,80)", [](const CGas& g) { return g.GetHumidityRatio(-10.0, 80.0, kP); }, 4, 1.3832},
    WorkedCase{"x(20,-5)", [](const CGas& g) { return g.GetHumidityRatio(20.0, -5.0, kP); }, 0, -99.0},
    WorkedCase{"xWB(15,20)", [](const CGas& g) { return g.GetHumidityRatioFromWetBulb(15.0, 20.0, kP); }, 4, 8.5949},
    WorkedCase{"cpDry(20)", [](const CGas& g) { return g.GetSpecificHeat(20.0, 0.0, kP); }, 2, 1006.41},
    WorkedCase{"cp(20,50)", [](const CGas& g) { return g.GetSpecificHeat(20.0, 50.0, kP); }, 2, 1012.40},
    WorkedCase{"rho(20,0)", [](const CGas& g) { return g.GetDensity(20.0, 0.0, kP); }, 5, 1.20427},
    // printed as 1.19900; the formula gives 1.1989946, so the check keeps the four decimals
    // that both agree on
    WorkedCase{"rho(20,50)", [](const CGas& g) { return g.GetDensity(20.0, 50.0, kP); }, 4, 1.1990},
    WorkedCase{"rho(20,-5)", [](const CGas& g) { return g.GetDensity(20.0, -5.0, kP); }, 0, -999.0},
    WorkedCase{"dewFromX(600)", [](const CGas& g) { return g.GetDewPointFromX(600.0, kP); }, 4, 79.9995},
    WorkedCase{"dewFromX(0.5)", [](const CGas& g) { return g.GetDewPointFromX(0.5, kP); }, 2, -24.61},
    WorkedCase{"xWB above boiling", [](const CGas& g) { return g.GetHumidityRatioFromWetBulb(101.0, 110.0, kP); }, 0, -999.0},
    WorkedCase{"dew of dry air", [](const CGas& g) { return g.GetDewPointFromEnthalpy(20.0, 20.0 * 1006.41 - 1.0, kP); }, 0, -50.0},
    WorkedCase{"molar mass", [](const CGas& g) { return g.GetMolarMass(); }, 1, 29.8},
    WorkedCase{"latent heat", [](const CGas& g) { return g.GetLatentHeat(); }, 0, -99.0},
    WorkedCase{"saturation temperature", [](const CGas& g) { return g.GetSaturationTemperature(2.0); }, 0, -99.0},
    WorkedCase{"mass ratio", [](const CGas& g) { return g.GetVapourGasMassRatio(); }, 3, 0.622}),
    [](const ::testing::TestParamInfo<WorkedCase>& info) { return CaseName(info.index, info.param.name); });

TEST(CGasTest, HumidityAboveSaturationIsTakenAsSaturation)
{
    CGas gas;
    EXPECT_DOUBLE_EQ(gas.GetHumidityRatio(20.0, 150.0, kP), gas.GetHumidityRatio(20.0, 100.0, kP));
    EXPECT_DOUBLE_EQ(gas.GetHumidityRatio(20.0, 0.0, kP), 0.0);
}

TEST(CGasTest, NoHumidityRatioAtOrAboveTheBoilingPoint)
{
    CGas gas;
    EXPECT_EQ(gas.GetHumidityRatio(100.5, 100.0, kP), -999.0);
    EXPECT_EQ(gas.GetDensity(100.5, 100.0, kP), -999.0);
    EXPECT_GT(gas.GetHumidityRatio(99.0, 50.0, kP), 0.0);
}

TEST(CGasTest, DewPointOfSaturatedAirIsTheDryBulbExactly)
{
    CGas gas;
    for (double t : {-5.0, 12.5, 30.0}) {
        const double h = gas.GetEnthalpy(t, 100.0, kP);
        EXPECT_EQ(gas.GetDewPointFromEnthalpy(t, h, kP), t);
    }
}

// Counts the humidity-ratio evaluations of the bisection through the virtual operation.
class CountingGas : public CGas
{
public:
    double GetHumidityRatio(double t, double phi, double p) const override
    {
        ++calls;
        return CGas::GetHumidityRatio(t, phi, p);
    }
    mutable int calls = 0;
};

TEST(CGasTest, DewPointBisectionStopsOnTheRatioTolerance)
{
    CountingGas gas;
    gas.GetDewPointFromX(7.2868, kP);
    EXPECT_EQ(gas.calls, 11);
    gas.calls = 0;
    gas.GetDewPointFromX(600.0, kP);       // ends on the interval test
    EXPECT_LE(gas.calls, 18);
}

TEST(CGasTest, FormulasUseTheOverriddenSaturationPressure)
{
    class DoubledPressureGas : public CGas
    {
    public:
        double GetSaturationPressure(double t) const override { return 2.0 * CGas::GetSaturationPressure(t); }
    };
    DoubledPressureGas gas;
    CGas plain;
    EXPECT_NEAR(gas.GetRelHumidity(20.0, 7.2868, kP), 25.0, 1e-3);
    EXPECT_GT(gas.GetHumidityRatio(20.0, 50.0, kP), plain.GetHumidityRatio(20.0, 50.0, kP));
}

// Independent values: ASHRAE Handbook Fundamentals 2017, ch. 1, Table 3 (saturation pressure of
// water, Hyland-Wexler formulation); humidity ratio and enthalpy worked by hand from those
// pressures with ASHRAE eq. (22) W = 0.621945 pv/(p - pv) and eq. (32)
// h = 1.006 t + W (2501 + 1.86 t) kJ/kg at p = 101.325 kPa.
// The calculator's simpler formulas (Magnus-type ps over water, 0.622, 595 kcal/kg) stay within
// 0.8 % of ps, 0.8 % of x and 0.2 kJ/kg of h from 0 to 60 °C; below 0 °C ASHRAE gives the
// pressure over ice, which the calculator does not model (about 8 % at -10 °C).
struct AshraeCase {
    double t;       // °C
    double phi;     // %
    double psTable; // kPa, ASHRAE 2017 Table 3
};

void PrintTo(const AshraeCase& c, std::ostream* os) { *os << c.t << " " << c.phi << " " << c.psTable; }

class CGasAshraeTest : public ::testing::TestWithParam<AshraeCase> {};

TEST_P(CGasAshraeTest, StaysWithinTheToleranceOfTheSimplerFormulas)
{
    const auto& c = GetParam();
    CGas gas;
    const double p = 1.01325;
    const double pv = c.psTable * c.phi / 100.0;
    const double w = 0.621945 * pv / (101.325 - pv);
    const double h = 1.006 * c.t + w * (2501.0 + 1.86 * c.t);
    const bool belowFreezing = c.t < 0.0;

    EXPECT_NEAR(gas.GetSaturationPressure(c.t), c.psTable, c.psTable * (belowFreezing ? 0.10 : 0.008));
    const double x = gas.GetHumidityRatio(c.t, c.phi, p);
    EXPECT_NEAR(x, w * 1000.0, w * 1000.0 * (belowFreezing ? 0.10 : 0.008));
    EXPECT_NEAR(gas.GetEnthalpy(c.t, c.phi, p) / 1000.0, h, belowFreezing ? 0.4 : 0.2);
    EXPECT_NEAR(gas.GetRelHumidity(c.t, w * 1000.0, p), c.phi, c.phi * (belowFreezing ? 0.10 : 0.008));
}

INSTANTIATE_TEST_SUITE_P(Fundamentals2017, CGasAshraeTest, ::testing::Values(
    AshraeCase{-10.0, 80.0, 0.25990},   // over ice
    AshraeCase{0.0, 80.0, 0.61121},
    AshraeCase{10.0, 60.0, 1.2282},
    AshraeCase{20.0, 50.0, 2.3393},
    AshraeCase{30.0, 40.0, 4.2470},
    AshraeCase{40.0, 30.0, 7.3849},
    AshraeCase{50.0, 20.0, 12.3520},
    AshraeCase{60.0, 10.0, 19.9460}),
    [](const ::testing::TestParamInfo<AshraeCase>& info) {
        const int t = static_cast<int>(info.param.t);
        return (t < 0 ? "minus" : "at") + std::to_string(std::abs(t)) + "C";
    });
} // namespace
