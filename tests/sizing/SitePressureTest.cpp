// Site pressure from altitude, and the density of air at the site.
#include "platform/SitePressure.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct AltitudeCase { const char* name; double altitude; double byHand; double standardAtmosphere; };   // 0: no table value

void PrintTo(const AltitudeCase& c, std::ostream* os) { *os << c.name; }

class SitePressureTest : public ::testing::TestWithParam<AltitudeCase> {};

TEST_P(SitePressureTest, FollowsTheBarometricFormula)
{
    const AltitudeCase& c = GetParam();
    // by hand: 101325 · (288.15 / (288.15 − 0.0065·h))^(−5.25588), to 0.01 Pa
    EXPECT_NEAR(SitePressure::FromAltitude(c.altitude), c.byHand, 0.01);
    // sanity check: U.S. Standard Atmosphere 1976 (NOAA/NASA/USAF), pressure at geometric
    // altitude, to 0.05 % (the formula takes the altitude as geopotential)
    if (c.standardAtmosphere > 0.0) {
        EXPECT_NEAR(SitePressure::FromAltitude(c.altitude), c.standardAtmosphere, c.standardAtmosphere * 5e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Altitudes, SitePressureTest, ::testing::Values(
    AltitudeCase{"SeaLevel", 0.0, 101325.00, 101325.0},
    AltitudeCase{"At500m", 500.0, 95460.84, 95461.0},
    AltitudeCase{"At1000m", 1000.0, 89874.56, 89876.0},
    AltitudeCase{"At2000m", 2000.0, 79495.20, 79501.0},
    AltitudeCase{"At3000m", 3000.0, 70108.53, 70121.0},
    AltitudeCase{"BelowSeaLevel", -400.0, 106223.43, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SitePressure, AirDensityAtTheSite)
{
    // by hand: 101325 / (293.15 · 287) = 1.20433 kg/m³; 89874.56 / (293.15 · 287) = 1.06823
    EXPECT_NEAR(SitePressure::AirDensity(101325.0, 20.0), 1.20433, 1e-5);
    EXPECT_NEAR(SitePressure::AirDensity(SitePressure::FromAltitude(1000.0), 20.0), 1.06823, 1e-5);
}

} // namespace
