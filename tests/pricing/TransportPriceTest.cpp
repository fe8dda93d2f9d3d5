// The transport price of a unit by its shipping volume and the region's rates, on the worked
// values of the transport rules (hand calculations), and the volume of a unit by its series.
#include "pricing/TransportPrice.h"

#include <gtest/gtest.h>

namespace {

Currency Units(qint64 units) { return Currency(units, 0); }

// Region rates: 100.00 per m³ small, 40.00 per m³ large, 1000.00 middle, 2000.00 full load.
const TransportPrice::Rates kRates{Units(100), Units(40), Units(1000), Units(2000)};

struct TransportCase
{
    const char* name;
    double volume;
    qint64 expected;
};

class TransportBands : public ::testing::TestWithParam<TransportCase>
{
};

TEST_P(TransportBands, PricesTheLoadsAndRoundsUpToTens)
{
    EXPECT_EQ(TransportPrice::Calc(GetParam().volume, kRates), Units(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, TransportBands,
    ::testing::Values(
        TransportCase{"SmallLoadCapped", 2.0, 1010},       // 100 x 2 x 8 = 1600, capped at 1000 -> 1010
        TransportCase{"SmallLoadBelowCap", 0.5, 410},      // 100 x 0.5 x 8 = 400 -> 410
        TransportCase{"FactorSixFromThree", 1.6, 1010},    // 1280 capped -> 1010
        TransportCase{"MiddleBand", 30.0, 1010},           // the middle load price, whatever the m³ rate
        TransportCase{"LargeLoad", 40.0, 2010},            // 40 x 40 x 2 = 3200, capped at 2000 -> 2010
        TransportCase{"LargeLoadBelowCap", 36.0, 2010},    // 40 x 36 x 2 = 2880 capped -> 2010
        TransportCase{"ExactlyAFullLoad", 67.0, 2010},     // one part load at the full-load price
        TransportCase{"FullLoadAndThreeCubicMetres", 70.0, 3010}),   // 2000 + min(100 x 3 x 6, 1000)
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransportLoadFactor, ByBand)
{
    EXPECT_DOUBLE_EQ(TransportPrice::LoadFactor(2.99), 8.0);
    EXPECT_DOUBLE_EQ(TransportPrice::LoadFactor(3.0), 6.0);
    EXPECT_DOUBLE_EQ(TransportPrice::LoadFactor(9.99), 4.0);
    EXPECT_DOUBLE_EQ(TransportPrice::LoadFactor(17.0), 3.0);
    EXPECT_DOUBLE_EQ(TransportPrice::LoadFactor(24.0), 2.5);
    EXPECT_DOUBLE_EQ(TransportPrice::LoadFactor(49.0), 2.0);
    EXPECT_DOUBLE_EQ(TransportPrice::LoadFactor(50.0), 1.0);
}

TEST(TransportRegionWithoutRates, IsExWorks)
{
    EXPECT_EQ(TransportPrice::Calc(12.0, TransportPrice::Rates{}), Currency());
}

TEST(ShippingVolume, AddsProfilesAndClearanceToTheWidth)
{
    // Serie 1: profile 40, clearance 15 -> 2 x 55 = 110 mm; 2.0 x 4.0 x (1390 + 110) / 1000 = 12.0 m³.
    EXPECT_NEAR(TransportPrice::ShippingVolume(2000, 4000, 1390, 1), 12.0, 1e-9);
    // Serie 2: profile 50, clearance 20 -> 140 mm.
    EXPECT_NEAR(TransportPrice::ShippingVolume(1000, 1000, 860, 2), 1.0, 1e-9);
}

} // namespace
