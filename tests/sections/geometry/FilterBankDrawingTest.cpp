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

// The bank's panel cells at the section's end less their depth: the side view's row at `sideY`,
// in plan the two columns from (1610 - 1184) / 2 = 213 beyond the 35 mm panel, 592 apart.
std::vector<SectionBlockRecord> PanelBlocks(double sideY)
{
    return {Block("PAN592_L", 1, 352.0, sideY), Block("PAN592_P", 4, 352.0, 248.0), Block("PAN592_P", 4, 352.0, 840.0)};
}

// A rotary filter's roll: not in place, with its mark.
SectionBlockRecord Roll(const char* name, int wall, double x, double y)
{
    SectionBlockRecord b = Block(name, wall, x, y);
    b.inPlace = false;
    b.rotaryRoll = true;
    return b;
}

// A prefilter cell in front of element `element` of its view, at its height.
SectionBlockRecord Front(const char* name, int wall, double y, int element)
{
    SectionBlockRecord b = Block(name, wall, 0.0, y);
    b.rowCode = 2 * element + 1;
    b.inPlace = false;
    return b;
}

TEST(FilterBankDrawingTest, CentresPanelCellsAtTheSectionEndBetweenTheirRails)
{
    // x = 400 - 48; side view: (1070 - (2 + 592)) / 2 = 238 above the base 35 + 15; plan:
    // (1610 - 1184) / 2 = 213 beyond the panel
    const Drawn d = Draw(Bank());
    EXPECT_EQ(d.blocks, PanelBlocks(288.0));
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
    EXPECT_EQ(d.blocks[0], Roll("ROLL592_L", 1, 425.0, 289.0));
    EXPECT_EQ(d.blocks[1], Roll("ROLL592_P", 4, 445.0, 248.0));
}

// hand calculation: an absolute filter's 25 mm frames end with its rail at 400 + 20 + 15 = 435,
// so they start at 410 whatever the bank offset; a bank of 2 x 790 leaving 20 mm of the 1600 in
// plan closes the leftover at that frame front, from the last frame's foot 35 + 790 + 20 = 845
// down by 20 mm.
TEST(FilterBankDrawingTest, AnAbsoluteFiltersFramesAndLeftoverLineStandBeforeTheSectionsEnd)
{
    FilterBankDrawing::Values v = Bank();
    v.kind = 13;
    v.panelSpacing = 0.0;
    v.bankOffset = 30.0;
    v.rows[0].frameDepth = 25;
    v.rows[0].cellWidth = v.rows[0].frameWidth = 790;
    v.bankWidth = 1580.0;
    const Drawn d = Draw(v);
    const auto frames = std::count_if(d.entities.begin(), d.entities.end(), [](const infoOggettiCad& e) {
        return e.Tipo == CadEntityWriter::kRectangle && e.Coord1 == 410.0 && e.Coord2 == 25.0;
    });
    EXPECT_EQ(frames, 3);   // one side-view element and two plan columns
    EXPECT_TRUE(d.HasLine(4, 410.0, 825.0, 410.0, 845.0));
    EXPECT_FALSE(d.HasLine(4, 77.0, 825.0, 77.0, 845.0));
    // each element's dimension stands 40 mm before its cell, the frame's depth not taken off
    const auto beforeACell = [&](const infoOggettiCad& e) {
        return std::any_of(d.blocks.begin(), d.blocks.end(), [&](const SectionBlockRecord& cell) {
            return e.Num1 == cell.wall && e.Coord1 == cell.x - 40.0;
        });
    };
    const auto dimensions = std::count_if(d.entities.begin(), d.entities.end(), [&](const infoOggettiCad& e) {
        return e.Tipo == CadEntityWriter::kMeasuredDimension;
    });
    const auto placed = std::count_if(d.entities.begin(), d.entities.end(), [&](const infoOggettiCad& e) {
        return e.Tipo == CadEntityWriter::kMeasuredDimension && beforeACell(e);
    });
    EXPECT_EQ(dimensions, 3);
    EXPECT_EQ(placed, dimensions);
}

TEST(FilterBankDrawingTest, ATurnedCellsBlockNameExchangesItsTwoSizes)
{
    const struct
    {
        const char* name;
        const char* turned;
    } cases[] = {
        {"FIL592X287", "FIL287x592"},      // the sizes three characters before and after the "X"
        {"PRE592X287_A", "PRE287x592_A"},  // the rest after the second size stays
        {"AB592X287", "AB287x592"},
        {"FIL592X", "FIL0x592"},           // no second size: read as 0
        {"FILTRO", "FILTRO"},              // no "X": the name stays
        {"X12", "X12"},                    // no room for a size before the "X"
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterBankDrawing::TurnedBlockName(QString::fromLatin1(c.name)), QString::fromLatin1(c.turned)) << c.name;
}

// A bank of one main cell of 592 x 592 in `rows` rows and `columns` columns beside (or under)
// a second size of `width` x `height` mm in `rows2` rows and `columns2` columns, with one cell
// of it turned into the leftover strip (the second size counts 2 cells); the bank is 592 + 287 =
// 879 mm high and wide.
FilterBankDrawing::Values WithTurnedCell(int rows, int columns, int rows2, int columns2, int width, int height)
{
    FilterBankDrawing::Values v = Bank();
    RigaFiltro& main = v.rows[0];
    main.count = 1;
    main.rows = rows;
    main.columns = columns;
    main.blockName = QStringLiteral("FIL592X592");
    RigaFiltro& second = v.rows[1];
    second.count = 2;
    second.rows = rows2;
    second.columns = columns2;
    second.cellHeight = second.frameHeight = height;
    second.cellWidth = second.frameWidth = width;
    second.cellDepth = 48;
    second.blockName = QStringLiteral("FIL%1X%2").arg(width).arg(height);
    v.bankHeight = v.bankWidth = 879.0;
    return v;
}

// One column of main cells and one of 287 x 592 beside it, a 287 mm cell turned on top of the
// main column.
FilterBankDrawing::Values TurnedAbove() { return WithTurnedCell(1, 2, 0, 1, 287, 592); }

TEST(FilterBankDrawingTest, ACellTurnedIntoTheLeftoverStripIsTheSideViewsLastElement)
{
    // hand calculation: side offset (1070 - (2 + 879)) / 2 = 94.5; the main row at 94.5 + 50,
    // the turned cell 592 + 2 higher, 287 mm along the view under the name with its sizes
    // exchanged; in plan the two columns from (1610 - 879) / 2 + 35 = 400.5, 592 apart
    const Drawn d = Draw(TurnedAbove());
    const std::vector<SectionBlockRecord> expected = {
        Block("FIL592X592_L", 1, 352.0, 144.5), Block("FIL592x287_L", 1, 352.0, 738.5),
        Block("FIL592X592_P", 4, 352.0, 400.5), Block("FIL287X592_P", 4, 352.0, 992.5)};
    EXPECT_EQ(d.blocks, expected);
    // its channels 1 mm before the cell, 50 deep, below it and 287 + 2 above it
    EXPECT_TRUE(d.HasLine(1, 351.0, 738.5, 401.0, 738.5));
    EXPECT_TRUE(d.HasLine(1, 351.0, 1027.5, 401.0, 1027.5));

    FilterBankDrawing::Values unfilled = TurnedAbove();
    unfilled.fillResidue = false;   // an arrangement that turns no cells: no extra element
    EXPECT_EQ(Draw(unfilled).blocks.size(), 3u);
}

TEST(FilterBankDrawingTest, ACellTurnedBesideTheRowsIsThePlansLastElement)
{
    // one 592 x 592 row under one row of 592 x 287, a 287 x 592 cell turned beside the main row
    const FilterBankDrawing::Values v = WithTurnedCell(2, 1, 1, 0, 592, 287);
    // hand calculation: side offset (1070 - (4 + 879)) / 2 = 93.5, rows at 143.5 and 143.5 + 594;
    // plan offset (1610 - 879) / 2 = 365.5: the main column at 400.5, the turned cell (one row
    // of the second size: its frame height, 287) 592 further
    const std::vector<SectionBlockRecord> expected = {
        Block("FIL592X592_L", 1, 352.0, 143.5), Block("FIL592X287_L", 1, 352.0, 737.5),
        Block("FIL592X592_P", 4, 352.0, 400.5), Block("FIL287x592_P", 4, 352.0, 992.5)};
    EXPECT_EQ(Draw(v).blocks, expected);
}

TEST(FilterBankDrawingTest, APrefilterCellStandsInFrontOfEachElement)
{
    // bags behind 48 mm prefilter cells: each element's prefilter at the element's height, not
    // in place, its row code naming the element (2 i + 1)
    FilterBankDrawing::Values v = Bank();
    v.kind = 11;
    v.panelSpacing = 0.0;
    v.bankOffset = 30.0;
    v.rows[0].frameDepth = 25;
    v.rows[0].blockName = QStringLiteral("BAG592");
    v.prefilter = true;
    v.rows[2].count = 2;
    v.rows[2].blockName = QStringLiteral("PRE592");
    const std::vector<SectionBlockRecord> expected = {
        Block("BAG592_L", 1, 55.0, 289.0), Front("PRE592_L", 1, 289.0, 0),
        Block("BAG592_P", 4, 55.0, 248.0), Front("PRE592_P", 4, 248.0, 0),
        Block("BAG592_P", 4, 55.0, 840.0), Front("PRE592_P", 4, 840.0, 1)};
    EXPECT_EQ(Draw(v).blocks, expected);

    v.rows[2].blockName.clear();   // a prefilter row without a block: the bank alone
    EXPECT_EQ(Draw(v).blocks.size(), 3u);
}

TEST(FilterBankDrawingTest, ATurnedCellsPrefilterTakesTheTurnedName)
{
    FilterBankDrawing::Values v = TurnedAbove();
    v.kind = 11;
    v.panelSpacing = 0.0;
    v.prefilter = true;
    v.rows[2].blockName = QStringLiteral("PRE592X592");
    v.rows[3].blockName = QStringLiteral("PRE287X592");
    // hand calculation: side offset (1070 - 879) / 2 = 95.5; the turned cell 592 above the main row
    const Drawn d = Draw(v);
    ASSERT_GE(d.blocks.size(), 4u);
    EXPECT_EQ(d.blocks[2], Block("FIL592x287_L", 1, 0.0, 737.5));
    EXPECT_EQ(d.blocks[3], Front("PRE592x287_L", 1, 737.5, 1));
}

TEST(FilterBankDrawingTest, StripCellsOfTheMainHeightCloseThePlan)
{
    // a strip row of one column: in plan the last column takes its block when its cells are as
    // high as the main cells; lower strip cells keep the main block (the side view always does)
    const struct
    {
        int stripHeight;
        const char* lastPlanBlock;
    } cases[] = {{592, "STR592_P"}, {287, "PAN592_P"}};
    for (const auto& c : cases) {
        FilterBankDrawing::Values v = Bank();
        RigaFiltro& strip = v.rows[4];
        strip.count = 1;
        strip.rows = 1;
        strip.columns = 1;
        strip.cellHeight = strip.frameHeight = c.stripHeight;
        strip.cellWidth = strip.frameWidth = 592;
        strip.cellDepth = 48;
        strip.blockName = QStringLiteral("STR592");
        const Drawn d = Draw(v);
        ASSERT_EQ(d.blocks.size(), 3u);
        EXPECT_EQ(d.blocks[0].name, QStringLiteral("PAN592_L"));
        EXPECT_EQ(d.blocks[1].name, QStringLiteral("PAN592_P"));
        EXPECT_EQ(d.blocks[2], Block(c.lastPlanBlock, 4, 352.0, 840.0)) << c.stripHeight;
    }
}

TEST(FilterBankDrawingTest, APanelFilterWithADoorDrawsUnframedCellsInRailWideChannels)
{
    // frames of 610 mm round the 592 mm cells are not drawn: the bank is measured on its cells
    // (592 high, 2 x 592 wide) without spacing
    FilterBankDrawing::Values v = Bank();
    v.inspectionDoor = true;
    v.panelSpacing = 0.0;
    v.rows[0].frameHeight = v.rows[0].frameWidth = 610;
    EXPECT_DOUBLE_EQ(FilterBankDrawing::BankSize(v, true), 592.0);
    EXPECT_DOUBLE_EQ(FilterBankDrawing::BankSize(v, false), 1184.0);
    const Drawn d = Draw(v);
    // hand calculation: side offset (1070 - 592) / 2 = 239, the cell at 239 + 50 = 289; plan
    // offset (1610 - 1184) / 2 = 213, the columns at 248 and 840
    EXPECT_EQ(d.blocks, PanelBlocks(289.0));
    // the channels 50 mm deep (the rails' width) from 352 - (50 - 48) / 2, over the 592 mm cell
    EXPECT_TRUE(d.HasLine(1, 351.0, 289.0, 401.0, 289.0));
    EXPECT_TRUE(d.HasLine(1, 351.0, 289.0, 351.0, 329.0));
    EXPECT_TRUE(d.HasLine(1, 351.0, 881.0, 401.0, 881.0));
    // in plan the last element's upper channel has no legs
    EXPECT_TRUE(d.HasLine(4, 351.0, 1432.0, 401.0, 1432.0));
    EXPECT_TRUE(d.HasLine(4, 351.0, 1432.0, 351.0, 1432.0));
    // the rails one cell depth apart, the front one at the cells: its web up to 33.5 + 15 + 239
    EXPECT_TRUE(d.HasLine(1, 352.0, 33.5, 352.0, 287.5));
    EXPECT_TRUE(d.HasLine(1, 400.0, 35.0, 430.0, 35.0));
}

} // namespace
