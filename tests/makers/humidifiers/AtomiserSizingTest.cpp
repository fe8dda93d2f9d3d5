// Sizing of the atomising humidifiers: the cabinets and heads of the compressed-air system on
// worked values, and the high-pressure system's water against the mass balance on the air.
#include "makers/humidifiers/AtomiserHeads.h"
#include "makers/humidifiers/HighPressureAtomiser.h"
#include "platform/CGas.h"

#include <gtest/gtest.h>

#include <cmath>

struct CabinetCase
{
    double water;
    int n230;
    int n60;
};

class CabinetTest : public ::testing::TestWithParam<CabinetCase> {};

TEST_P(CabinetTest, CabinetsSupplyTheWater)
{
    const CabinetCase& c = GetParam();
    EXPECT_EQ(AtomiserHeads::Cabinets(c.water), (CabinetSet{c.n230, c.n60})) << c.water;
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, CabinetTest, ::testing::Values(
    CabinetCase{230.0, 1, 0}, CabinetCase{250.0, 1, 1}, CabinetCase{400.0, 2, 0}, CabinetCase{0.0, 0, 0},
    CabinetCase{60.0, 0, 1}, CabinetCase{470.0, 2, 1}));

TEST(AtomiserHeadsTest, FewestHeadsThatReachTheWater)
{
    EXPECT_EQ(AtomiserHeads::HeadCount(60.0, 20.0), 3);
    EXPECT_EQ(AtomiserHeads::HeadCount(61.0, 20.0), 4);
    EXPECT_FALSE(AtomiserHeads::HeadCount(60.0, 0.0).has_value());
}

namespace {

AtomiserRequest Request()
{
    AtomiserRequest r;
    r.outerWidth = 1500.0;
    r.outerHeight = 1200.0;
    r.airFlow = 10000.0;
    r.length = 1830.0;
    r.inletTemp = 30.0;
    r.inletRh = 20.0;
    r.outletTemp = 18.0;
    r.outletRh = 75.0;
    return r;
}

} // namespace

TEST(HighPressureAtomiserTest, WaterFollowsTheMassBalance)
{
    const CGas gas;
    const AtomiserResult r = HighPressureAtomiser::Size(Request(), gas);
    ASSERT_EQ(r.code, HighPressureAtomiser::kOk);
    // Mass balance by hand: dry air = rho x Q / (1 + x); the water taken up is dry air x (x_out - x_in);
    // the system sprays it divided by the evaporation efficiency 1 - exp(-1830 / 600) = 0.9526.
    const CGas::MoistAirState in = gas.GetState(30.0, 20.0, 1.013);
    const double xOut = gas.GetHumidityRatio(18.0, 75.0, 1.013);
    const double taken = in.rho * 10000.0 / (1.0 + in.x / 1000.0) * (xOut - in.x) / 1000.0;
    EXPECT_NEAR(r.efficiency, 0.9526, 0.0001);
    EXPECT_NEAR(r.waterFlow * r.efficiency, taken, taken * 0.005);
    EXPECT_GE(r.nozzles * HighPressureAtomiser::NozzleFlow(2), r.waterFlow);
    EXPECT_EQ(std::fmod(r.nozzles, 4.0), 0.0) << "split evenly into 4 circuits";
    EXPECT_FALSE(r.model.isEmpty());
}

struct AtomiserCodeCase
{
    const char* name;
    double width;
    double airFlow;
    double length;
    int circuits;
    double outletRh;
    int code;
};

class AtomiserCodeTest : public ::testing::TestWithParam<AtomiserCodeCase> {};

TEST_P(AtomiserCodeTest, RefusesWithItsCode)
{
    const AtomiserCodeCase& c = GetParam();
    AtomiserRequest r = Request();
    r.outerWidth = c.width;
    r.airFlow = c.airFlow;
    r.length = c.length;
    r.circuits = c.circuits;
    r.outletRh = c.outletRh;
    const CGas gas;
    EXPECT_EQ(HighPressureAtomiser::Size(r, gas).code, c.code);
}

INSTANTIATE_TEST_SUITE_P(Codes, AtomiserCodeTest, ::testing::Values(
    AtomiserCodeCase{"TooWide", 2900.0, 10000.0, 1830.0, 4, 75.0, HighPressureAtomiser::kSizeOutside},
    AtomiserCodeCase{"NoAir", 1500.0, 0.0, 1830.0, 4, 75.0, HighPressureAtomiser::kNoAir},
    AtomiserCodeCase{"ShortSection", 1500.0, 10000.0, 600.0, 4, 75.0, HighPressureAtomiser::kSectionShort},
    AtomiserCodeCase{"FiveCircuits", 1500.0, 10000.0, 1830.0, 5, 75.0, HighPressureAtomiser::kBadCircuits},
    AtomiserCodeCase{"DrierOutlet", 1500.0, 10000.0, 1830.0, 4, 10.0, HighPressureAtomiser::kNoHumidification},
    AtomiserCodeCase{"BeyondTheLargestSystem", 1500.0, 400000.0, 1830.0, 4, 75.0, HighPressureAtomiser::kBeyondClasses}),
    [](const auto& info) { return std::string(info.param.name); });
