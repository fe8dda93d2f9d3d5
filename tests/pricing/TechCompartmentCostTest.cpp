// The technical compartment's sheet: its area from the compartment module, its component code by
// outer material and size, and its weight. Expected values are hand calculations.
#include "pricing/TechCompartmentCost.h"

#include <gtest/gtest.h>

namespace {

TEST(TechCompartmentSheet, AreaCoversFloorBackAndBothSides)
{
    // W 620, L 1250, profile 40, double panel 70, inner height 1040:
    // 620 x (80 - 70 + 1250) / 10^6 = 0.7812; 620 x 2 x 1040 / 10^6 = 1.2896.
    EXPECT_NEAR(TechCompartmentCost::SheetArea(620, 1250, 40, 70, 1040), 2.0708, 1e-12);
    // 1 mm of zinc sheet at 7.85 kg/dm³; aluminium 2.7; zinc-magnesium 8.53.
    EXPECT_NEAR(TechCompartmentCost::SheetWeight(2.0708, 1.0, 1), 16.25578, 1e-9);
    EXPECT_NEAR(TechCompartmentCost::SheetWeight(1.0, 2.0, 2), 5.4, 1e-12);
    EXPECT_NEAR(TechCompartmentCost::SheetWeight(1.0, 1.0, 8), 8.53, 1e-12);
}

struct CodeCase
{
    int matEsterno;
    int machineId;
    const char* code;
};

class TechCompartmentCodes : public ::testing::TestWithParam<CodeCase>
{
};

TEST_P(TechCompartmentCodes, FollowTheOuterMaterialAndSize)
{
    EXPECT_EQ(TechCompartmentCost::SheetCode(GetParam().matEsterno, GetParam().machineId),
              QLatin1String(GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(Materials, TechCompartmentCodes,
                         ::testing::Values(CodeCase{2, 10, "LAMALL"}, CodeCase{3, 16, "LAMINOX1"},
                                           CodeCase{4, 15, "LAMINOX316"}, CodeCase{8, 16, "LAMZM1"},
                                           CodeCase{1, 15, "LAMZN"}, CodeCase{5, 1, "LAMZN"},
                                           CodeCase{1, 16, "LAMZN1"}));

} // namespace
