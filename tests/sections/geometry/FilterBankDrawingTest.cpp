// The production drawing of a filter bank, worked by hand from the placing rules for a series 1
// unit of 35 mm panels (clearance 15, corner 30) with an outer section of 1100 x 1600 mm (1070 mm
// of height for the cells, 1610 mm across the plan): a 400 mm section of panel cells 592 x 592 x
// 48 mm, one row of two, 2 mm apart.
#include "sections/geometry/PanelModuleFake.h"
#include "sections/geometry/Series1Casing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/misc/FilterBankDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

FilterBankDrawing::Values Bank()
{
    FilterBankDrawing::Values v;
    RigaFiltro& main = v.rows[0];
    main.count = 2;
    main.rows = 1;
    main.columns = 2;
    main.cellHeight = main.cellWidth = main.frameHeight = main.frameWidth = 592;
    main.cellDepth = 48;
    main.blockName = QStringLiteral("PAN592");
    v.length = 400.0;
    v.bankHeight = 592.0;
    v.bankWidth = 1184.0;
    v.panelSpacing = 2.0;
    v.casing = Series1Casing();
    v.planSpace = 1610.0;
    return v;
}

struct Drawn
{
    std::vector<SectionBlockRecord> blocks;
    std::vector<infoOggettiCad> entities;
    bool HasLine(int wall, double x1, double y1, double x2, double y2) const
    {
        return std::any_of(entities.begin(), entities.end(), [&](const infoOggettiCad& e) {
            return e.Tipo == CadEntityWriter::kLine && e.Num1 == wall && e.Coord1 == x1 && e.Coord3 == y1 &&
                   e.Coord2 == x2 && e.Coord4 == y2;
        });
    }
};

Drawn Draw(const FilterBankDrawing::Values& v)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 2);
    FilterBankDrawing::Draw(out, v);
    return {module.m_blocks, module.m_entities};
}

SectionBlockRecord Block(const char* name, int wall, double x, double y) { return {QString::fromLatin1(name), wall, x, y, 0.0, 2}; }

TEST(FilterBankDrawingTest, CentresPanelCellsAtTheSectionEndBetweenTheirRails)
{
    // x = 400 - 48; side view: (1070 - (2 + 592)) / 2 = 238 above the base 35 + 15; plan:
    // (1610 - 1184) / 2 = 213 beyond the panel
    const Drawn d = Draw(Bank());
    const std::vector<SectionBlockRecord> expected = {Block("PAN592_L", 1, 352.0, 288.0), Block("PAN592_P", 4, 352.0, 248.0),
                                                      Block("PAN592_P", 4, 352.0, 840.0)};
    EXPECT_EQ(d.blocks, expected);
    // the front rail 1 mm before the cells: caps back 30 mm at 50 - 15 and 1070 + 50 + 15 - 3,
    // its web up to the gap 15 + 238 and on from above the 592 mm bank
    EXPECT_TRUE(d.HasLine(1, 351.0, 35.0, 321.0, 35.0));
    EXPECT_TRUE(d.HasLine(1, 351.0, 1132.0, 321.0, 1132.0));
    EXPECT_TRUE(d.HasLine(1, 351.0, 33.5, 351.0, 286.5));
    EXPECT_TRUE(d.HasLine(1, 351.0, 878.5, 351.0, 1133.5));
    // the rear rail one cell depth and spacing behind it, caps forward
    EXPECT_TRUE(d.HasLine(1, 401.0, 35.0, 431.0, 35.0));
    // the channels of the side view's element: below it and, legs down, 594 mm above
    EXPECT_TRUE(d.HasLine(1, 351.0, 288.0, 401.0, 288.0));
    EXPECT_TRUE(d.HasLine(1, 351.0, 882.0, 351.0, 842.0));
    // in plan (right hand) only the last element's upper channel
    EXPECT_TRUE(d.HasLine(4, 351.0, 1432.0, 401.0, 1432.0));
    EXPECT_FALSE(d.HasLine(4, 351.0, 248.0, 401.0, 248.0));
    // the element's dimension 120 mm before it over its 592 mm
    const auto dimension = std::find_if(d.entities.begin(), d.entities.end(), [](const infoOggettiCad& e) {
        return e.Tipo == CadEntityWriter::kMeasuredDimension && e.Num1 == 1;
    });
    ASSERT_NE(dimension, d.entities.end());
    EXPECT_DOUBLE_EQ(dimension->Coord1, 232.0);
    EXPECT_DOUBLE_EQ(dimension->Coord3, 288.0);
    EXPECT_DOUBLE_EQ(dimension->Coord4, 880.0);
    EXPECT_EQ(dimension->Testo, QStringLiteral("QUOTEESECUTIVO"));
}

TEST(FilterBankDrawingTest, ABankFillingThePlanClosesItsLeftoverInsteadOfRails)
{
    // 2 x 790 leave 20 mm of the 1600: the cells from the panel on, the last after the leftover
    FilterBankDrawing::Values v = Bank();
    v.rows[0].cellWidth = v.rows[0].frameWidth = 790;
    v.bankWidth = 1580.0;
    const Drawn d = Draw(v);
    EXPECT_EQ(d.blocks[1], Block("PAN592_P", 4, 352.0, 35.0));
    EXPECT_EQ(d.blocks[2], Block("PAN592_P", 4, 352.0, 845.0));
    EXPECT_TRUE(d.HasLine(4, 352.0, 825.0, 352.0, 845.0));
    EXPECT_FALSE(d.HasLine(4, 351.0, 35.0, 321.0, 35.0));
}

TEST(FilterBankDrawingTest, FramesOtherKindsAtTheirBankOffset)
{
    // bags 30 mm into the section behind their 25 mm frame: x 55, (1070 - 592) / 2 above the base;
    // the frame from 55 - 25 + 22,
    // the rail 22 mm behind the cells, the dimension 40 mm and the frame before them
    FilterBankDrawing::Values v = Bank();
    v.kind = 11;
    v.panelSpacing = 0.0;
    v.bankOffset = 30.0;
    v.rows[0].frameDepth = 25;
    v.rows[0].blockName = QStringLiteral("BAG592");
    const Drawn d = Draw(v);
    EXPECT_EQ(d.blocks.front(), Block("BAG592_L", 1, 55.0, 289.0));
    const auto frame = std::find_if(d.entities.begin(), d.entities.end(), [](const infoOggettiCad& e) {
        return e.Tipo == CadEntityWriter::kRectangle && e.Num1 == 1;
    });
    ASSERT_NE(frame, d.entities.end());
    EXPECT_DOUBLE_EQ(frame->Coord1, 52.0);
    EXPECT_DOUBLE_EQ(frame->Coord2, 25.0);
    EXPECT_TRUE(d.HasLine(1, 77.0, 36.5, 107.0, 36.5));
    const auto dimension = std::find_if(d.entities.begin(), d.entities.end(), [](const infoOggettiCad& e) {
        return e.Tipo == CadEntityWriter::kMeasuredDimension;
    });
    ASSERT_NE(dimension, d.entities.end());
    EXPECT_DOUBLE_EQ(dimension->Coord1, -10.0);
}

// An absolute filter's rail stands at the section's end past the profile offset and the
// clearance, 400 + 20 + 15 = 435, its caps pointing on; a rotary filter's roll without a frame
// stands 30 mm into the section plus the view's profile offset and the length less one offset,
// less 5: 30 + 20 + 380 - 5 = 425 in the side view, 30 + 40 + 380 - 5 = 445 in plan.
TEST(FilterBankDrawingTest, AbsoluteAndRotaryFiltersStandByTheSectionsEnd)
{
    FilterBankDrawing::Values v = Bank();
    v.kind = 13;
    v.panelSpacing = 0.0;
    v.bankOffset = 30.0;
    v.lengthValue = 380.0;
    v.rows[0].frameDepth = 25;
    Drawn d = Draw(v);
    EXPECT_TRUE(d.HasLine(1, 435.0, 36.5, 465.0, 36.5));
    EXPECT_EQ(d.blocks.front(), Block("PAN592_L", 1, 55.0, 289.0));   // the cells at the bank offset as other kinds

    v.kind = 14;
    v.rows[0].frameDepth = 0;
    v.rows[0].blockName = QStringLiteral("ROLL592");
    d = Draw(v);
    ASSERT_EQ(d.blocks.size(), 3u);
    EXPECT_EQ(d.blocks[0], Block("ROLL592_L", 1, 425.0, 289.0));
    EXPECT_EQ(d.blocks[1], Block("ROLL592_P", 4, 445.0, 248.0));
}

} // namespace
