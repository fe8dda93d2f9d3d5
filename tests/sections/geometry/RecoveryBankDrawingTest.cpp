// The production drawing of a recovery filter bank, worked by hand from the placing rules for a
// series 1 unit of 35 mm panels (profile 40, clearance 15, base line 20; Series1Casing): a bank of
// two rows of 98 mm deep cells, 592 mm high in frames of 610 mm, 1184 mm high in all, 500 mm into
// its module.
#include "sections/geometry/PanelModuleFake.h"
#include "sections/geometry/Series1Casing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/misc/RecoveryBankDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

RecoveryBankDrawing::Values Bank()
{
    RecoveryBankDrawing::Values v;
    RigaFiltro& main = v.rows[0];
    main.count = 2;
    main.rows = 2;
    main.columns = 1;
    main.cellHeight = main.cellWidth = 592;
    main.frameHeight = main.frameWidth = 610;
    main.cellDepth = 98;
    main.blockName = QStringLiteral("REC592");
    v.start = 500.0;
    v.bankHeight = 1184.0;
    v.bankWidth = 592.0;
    v.casing = Series1Casing();
    v.thicknessCode = 1;
    v.innerHeight = 1400.0;
    v.bankBottom = 100.0;
    v.bankTop = 120.0;
    v.bankOffset = 40.0;
    v.lowerLimit = 800.0;
    return v;
}

struct PositionCase
{
    const char* name;
    bool recoveryLayout;
    bool sideStrip;
    bool side;
    double running;
    double x;
};

class RecoveryBankPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(RecoveryBankPositionTest, IsWorkedByHand)
{
    const PositionCase& c = GetParam();
    RecoveryBankDrawing::Values v = Bank();
    v.recoveryLayout = c.recoveryLayout;
    v.sideStrip = c.sideStrip;
    EXPECT_DOUBLE_EQ(RecoveryBankDrawing::RowPosition(v, 0, c.side, c.running), c.x);
}

// hand calculation:
// upright, no strip: bank offset 40 + start 500 + the view's profile offset (20 side, 40 plan);
// upright with a strip: rail cap 30 + top value (120 + 20 - (98 + 2 + 60)) = 10;
// on the exchanger: (610 - 592) / 2 + running 200 + top value (120 + 20) - (20 - 35) = 364;
// with a strip the top value is not reduced there: 9 + 200 + 140 = 349.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RecoveryBankPositionTest,
    ::testing::Values(PositionCase{"UprightSide", false, false, true, 0.0, 560.0},
                      PositionCase{"UprightPlan", false, false, false, 0.0, 580.0},
                      PositionCase{"UprightWithAStrip", false, true, true, 0.0, 10.0},
                      PositionCase{"OnTheExchanger", true, false, true, 200.0, 364.0},
                      PositionCase{"OnTheExchangerWithAStrip", true, true, true, 200.0, 349.0}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

// On the exchanger the bank is drawn only in the side view: each cell's block turned by a quarter
// turn on the lower limit, six lines round it and a dimension below it, four lines bounding the
// bank (its space of 1400 mm exceeds the bank's 2 x 2 + 1184 mm).
TEST(RecoveryBankDrawingTest, OnTheExchangerTheCellsLieTurnedInTheSideViewOnly)
{
    RecoveryBankDrawing::Values v = Bank();
    v.recoveryLayout = true;
    PanelModuleFake module;
    CadEntityWriter out(module, 4);
    RecoveryBankDrawing::Draw(out, v);
    ASSERT_EQ(module.m_blocks.size(), 2u);
    for (const SectionBlockRecord& block : module.m_blocks) {
        EXPECT_EQ(block.wall, 1);
        EXPECT_DOUBLE_EQ(block.rotation, RecoveryBankDrawing::kTurned);
        EXPECT_DOUBLE_EQ(block.y, 800.0);
        EXPECT_EQ(block.name, QStringLiteral("REC592_L"));
    }
    // hand calculation: centring offset (1400 - 1188) / 2 = 106; the first cell at 9 + 106 + 140 +
    // 15 = 270, the second 610 + 2 further at 882.
    EXPECT_DOUBLE_EQ(module.m_blocks[0].x, 270.0);
    EXPECT_DOUBLE_EQ(module.m_blocks[1].x, 882.0);
    const auto count = [&](int type, int wall) {
        return std::count_if(module.m_entities.begin(), module.m_entities.end(),
                             [&](const infoOggettiCad& e) { return e.Tipo == type && e.Num1 == wall; });
    };
    EXPECT_EQ(count(CadEntityWriter::kLine, 1), 2 * 6 + 4);
    EXPECT_EQ(count(CadEntityWriter::kChainDimension, 1), 2);
    EXPECT_EQ(count(CadEntityWriter::kLine, 4) + count(CadEntityWriter::kChainDimension, 4), 0);
    // hand calculation: the dimension below the first cell spans 270 - 9 = 261 to 270 + 601 = 871
    // at 800 - 98 - 30 = 672.
    const auto dimension = std::find_if(module.m_entities.begin(), module.m_entities.end(),
                                        [](const infoOggettiCad& e) { return e.Tipo == CadEntityWriter::kChainDimension; });
    ASSERT_NE(dimension, module.m_entities.end());
    EXPECT_DOUBLE_EQ(dimension->Coord1, 261.0);
    EXPECT_DOUBLE_EQ(dimension->Coord2, 871.0);
    EXPECT_DOUBLE_EQ(dimension->Coord3, 672.0);
}

// Upright the cells stand on the lower limit, 610 + 2 mm apart, in the side view, and the plan
// spreads the bank's single column across the unit.
TEST(RecoveryBankDrawingTest, UprightTheCellsStandFromTheLowerLimitInBothViews)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 4);
    RecoveryBankDrawing::Draw(out, Bank());
    std::vector<SectionBlockRecord> side;
    std::vector<SectionBlockRecord> plan;
    for (const SectionBlockRecord& block : module.m_blocks)
        (block.wall == 1 ? side : plan).push_back(block);
    ASSERT_EQ(side.size(), 2u);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_DOUBLE_EQ(side[0].y, 800.0);
    EXPECT_DOUBLE_EQ(side[1].y, 1412.0);
    EXPECT_DOUBLE_EQ(side[0].rotation, 0.0);
    // hand calculation: plan centring offset (1600 + 10 - 592) / 2 = 509; y = 9 + 509 + 35 = 553.
    EXPECT_DOUBLE_EQ(plan[0].y, 553.0);
    EXPECT_EQ(plan[0].name, QStringLiteral("REC592_P"));
}

} // namespace
