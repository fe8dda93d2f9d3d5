// Casing limits that follow from the chosen size's key and the design flow.
#include "sizing/SizeCasingRules.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

namespace R = SizeCasingRules;

// Checks the casing rules as plain functions of numbers: the size key comes first, then the flow
// or the current choices, and the result is the code to use. Panel thickness and the frame for a
// chosen size run from case tables, where each row becomes a test named after it; the remaining
// rules are called directly. Most cases sit in pairs on either side of a limit, so moving a limit
// by one key fails a test.
struct PanelCase { const char* name; int key; double flow; int thickness; int expected; };
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class PanelThicknessRule : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelThicknessRule, FollowsKeyAndFlow)
{
    const PanelCase& c = GetParam();
    EXPECT_EQ(R::PanelThickness(c.key, c.flow, c.thickness), c.expected);
}

// Thickness is a code, not millimetres. Code 1 turns into 2 from key 13 on, at the same flow that
// leaves it alone at key 12; code 3 turns into 4 only above a flow of 35000, not at it.
INSTANTIATE_TEST_SUITE_P(Cases, PanelThicknessRule, ::testing::Values(
    PanelCase{"OldPanelOnSize12Stays", 12, 10000.0, 1, 1},
    PanelCase{"OldPanelOnSize13Becomes50mm", 13, 10000.0, 1, 2},
    PanelCase{"ThinPanelAt35000Stays", 20, 35000.0, 3, 3},
    PanelCase{"ThinPanelAbove35000Becomes60mm", 20, 35000.5, 3, 4},
    PanelCase{"OtherPanelsStay", 22, 60000.0, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct FrameCase { const char* name; int key; int roof; int material; int expected; };
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class BaseFrameForChosenSizeRule : public ::testing::TestWithParam<FrameCase> {};

TEST_P(BaseFrameForChosenSizeRule, FollowsKeyRoofAndMaterial)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(R::BaseFrameForChosenSize(c.key, c.roof, c.material), c.expected);
}

// At key 13 a roof or material 2 is each enough to raise frame 2 to 3; key 14 needs neither.
INSTANTIATE_TEST_SUITE_P(Cases, BaseFrameForChosenSizeRule, ::testing::Values(
    FrameCase{"Size13WithoutRoof", 13, 0, 1, 2},
    FrameCase{"Size13WithRoof", 13, 2, 1, 3},
    FrameCase{"Size13WithMaterial2", 13, 0, 2, 3},
    FrameCase{"Size14AlwaysFrame3", 14, 0, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BaseFrameRules, ChangeAndOpening)
{
    EXPECT_EQ(R::BaseFrameAfterChange(5, 2, 2), 3);    // material 2 offers no frame 2
    EXPECT_EQ(R::BaseFrameAfterChange(5, 1, 2), 1);
    EXPECT_EQ(R::BaseFrameAfterChange(13, 2, 1), 2);
    EXPECT_EQ(R::BaseFrameAfterChange(14, 1, 1), 3);
    // Frame 3 is a minimum at key 14, not a fixed value: 1 is raised to it, while 4 is kept.
    EXPECT_EQ(R::BaseFrameAfterChange(14, 4, 1), 4);
    // At opening the limit lies between keys 20 and 21, so frame 2 is still kept at key 20.
    EXPECT_EQ(R::BaseFrameAtOpening(20, 2), 2);
    EXPECT_EQ(R::BaseFrameAtOpening(21, 2), 3);
}

TEST(ConnectionSideRule, SmallSizesWithSprayHumidifierConnectOpposite)
{
    EXPECT_EQ(R::ConnectionSide(6, true, 1, 1), 0);
    EXPECT_EQ(R::ConnectionSide(6, true, 0, 0), 1);
    // Differs from the first case only in the last argument and still gives 0, so the result is
    // the opposite of the third argument, not of the fourth.
    EXPECT_EQ(R::ConnectionSide(6, true, 1, 0), 0);
    EXPECT_EQ(R::ConnectionSide(7, true, 1, 1), 1);
    EXPECT_EQ(R::ConnectionSide(6, false, 1, 1), 1);
}

} // namespace
