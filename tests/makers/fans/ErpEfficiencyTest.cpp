// Efficiency requirements of Commission Regulation (EU) No 327/2011: target efficiencies worked by
// hand from Annex I (formulas and efficiency grades N of Tables 1 and 2) and the default drive and
// motor efficiencies and compensation factor of Annex II.
#include "makers/fans/ErpEfficiency.h"

#include <gtest/gtest.h>

namespace {

struct TargetCase { ErpCategory category; int tier; double power; double expected; };

std::ostream& operator<<(std::ostream& os, const TargetCase& c) { return os << "tier " << c.tier << " at " << c.power << " kW"; }

class ErpTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ErpTargetTest, MatchesTheRegulationsFormula)
{
    const auto c = GetParam();
    EXPECT_NEAR(ErpEfficiency::Target(c.category, c.tier, c.power), c.expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(AnnexI, ErpTargetTest, ::testing::Values(
    // 4.56 ln 5 - 10.5 + 62 = 58.839 (backward-curved without housing, 2015, N = 62)
    TargetCase{ErpCategory::BackwardCurvedPlug, 2015, 5.0, 58.839},
    // 4.56 ln 5 - 10.5 + 58 = 54.839 (same, 2013, N = 58)
    TargetCase{ErpCategory::BackwardCurvedPlug, 2013, 5.0, 54.839},
    // 1.1 ln 20 - 2.6 + 58 = 58.695 (above 10 kW)
    TargetCase{ErpCategory::BackwardCurvedPlug, 2013, 20.0, 58.695},
    // 2.74 ln 2 - 6.33 + 44 = 39.569 (forward-curved housed, 2015, N = 44)
    TargetCase{ErpCategory::ForwardCurvedHoused, 2015, 2.0, 39.569},
    // 0.78 ln 15 - 1.88 + 37 = 37.232 (forward-curved housed above 10 kW, 2013, N = 37)
    TargetCase{ErpCategory::ForwardCurvedHoused, 2013, 15.0, 37.232},
    // 4.56 ln 0.5 - 10.5 + 61 = 47.339 (backward-curved housed, 2015, N = 61)
    TargetCase{ErpCategory::BackwardCurvedHoused, 2015, 0.5, 47.339},
    // 4.56 ln 1 - 10.5 + 58 = 47.5
    TargetCase{ErpCategory::BackwardCurvedHoused, 2013, 1.0, 47.5}));

struct TierCase { double efficiency; double power; int expected; };

std::ostream& operator<<(std::ostream& os, const TierCase& c) { return os << c.efficiency << " at " << c.power << " kW"; }

class ErpTierTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(ErpTierTest, GivesTheTierMet)
{
    const auto c = GetParam();
    EXPECT_EQ(ErpEfficiency::CompliantTier(ErpCategory::BackwardCurvedPlug, c.efficiency, c.power), c.expected);
}

// Targets at 5 kW: 58.839 % (2015) and 54.839 % (2013); outside 0.125 ... 500 kW no tier.
INSTANTIATE_TEST_SUITE_P(PlugFanAtFiveKilowatt, ErpTierTest, ::testing::Values(
    TierCase{60.0, 5.0, 2015}, TierCase{58.9, 5.0, 2015}, TierCase{58.8, 5.0, 2013},
    TierCase{55.0, 5.0, 2013}, TierCase{54.8, 5.0, 0}, TierCase{80.0, 0.1, 0}, TierCase{80.0, 600.0, 0}));

TEST(ErpDefaults, DriveMotorAndCompensationByHand)
{
    // Annex II: 2 kW shaft, drive 0.0175 × 2 + 0.8725 = 0.9075; motor input side M = 2 / 0.9075 =
    // 2.20386 kW, x = lg M, 0.000278 x³ - 0.019247 x² + 0.104395 x + 0.809761 = 0.84333.
    EXPECT_NEAR(ErpEfficiency::DefaultDriveEfficiency(2.0), 0.9075, 1e-9);
    EXPECT_NEAR(ErpEfficiency::DefaultMotorEfficiency(2.0 / 0.9075), 0.84333, 1e-5);
    EXPECT_DOUBLE_EQ(ErpEfficiency::DefaultDriveEfficiency(0.8), 0.89);
    EXPECT_DOUBLE_EQ(ErpEfficiency::DefaultDriveEfficiency(7.5), 0.96);
    // Below 0.75 kW: 0.1462 ln 0.5 + 0.8381 = 0.73676.
    EXPECT_NEAR(ErpEfficiency::DefaultMotorEfficiency(0.5), 0.73676, 1e-5);
    // Cc: -0.03 ln 1 + 1.088 = 1.088; -0.03 ln 2 + 1.088 = 1.06721; 1.04 from 5 kW.
    EXPECT_NEAR(ErpEfficiency::CompensationFactor(1.0), 1.088, 1e-9);
    EXPECT_NEAR(ErpEfficiency::CompensationFactor(2.0), 1.06721, 1e-5);
    EXPECT_DOUBLE_EQ(ErpEfficiency::CompensationFactor(10.0), 1.04);
}

} // namespace
