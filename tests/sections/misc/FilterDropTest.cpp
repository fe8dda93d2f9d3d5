// Final pressure drops of the filter kinds from their clean drop, against the rules of thumb
// for dust-loading of filter media: panel G4 cells end at +50 Pa but at most three times the
// clean drop, bags at +100 Pa, activated carbon at 1.5 times its clean drop.
#include "sections/core/SectionKind.h"
#include "sections/misc/CFiltri.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct DropCase
{
    const char* name;
    int kind;
    int efficiency;
    double clean;
    double final;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.kind << " " << c.efficiency << " " << c.clean; }

class FilterFinalDropTest : public ::testing::TestWithParam<DropCase>
{
};

} // namespace

TEST_P(FilterFinalDropTest, FollowsTheKindsRule)
{
    const DropCase& c = GetParam();
    EXPECT_DOUBLE_EQ(CFiltri::FinalDrop(c.kind, c.efficiency, c.clean), c.final);
}

// Hand calculations: min(40 + 50, 3 x 40) = 90; min(20 + 50, 3 x 20) = 60; min(60 + 100, 180) = 160;
// 1.5 x 80 = 120; the absolute filter's fixed 400 Pa.
INSTANTIATE_TEST_SUITE_P(
    HandCalculations, FilterFinalDropTest,
    ::testing::Values(DropCase{"PanelG4AddsFifty", kCellFilter, 7, 40.0, 90.0},
                      DropCase{"PanelG4AtMostThreeTimesClean", kCellFilter, 7, 20.0, 60.0},
                      DropCase{"PanelOtherClassAddsHundred", kCellFilter, 2, 40.0, 120.0},
                      DropCase{"BagAddsHundred", kBagFilter, 2, 60.0, 160.0},
                      DropCase{"CarbonOneAndAHalf", kCarbonFilter, 3, 80.0, 120.0},
                      DropCase{"AbsoluteFixed", kAbsoluteFilter, 11, 150.0, 400.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilterMediumDirt, IsTheMeanOfCleanAndFinal)
{
    // hand calculation: (40 + 90) / 2 = 65 Pa
    EXPECT_DOUBLE_EQ(CFiltri::MediumDirtDrop(40.0, CFiltri::FinalDrop(kCellFilter, 7, 40.0)), 65.0);
}
