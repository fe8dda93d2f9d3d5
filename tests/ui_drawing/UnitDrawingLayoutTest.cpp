// Where the side drawing puts each section: in line, a return part stacked over the supply part,
// a unit folded back at a plenum, a column over a split fan, upper-deck rows before and after the
// junction; the status marks; the drawing's extent. Expected positions are worked by hand from
// the layout rules: a picture is as wide as its row's height times its width percentage.
#include "sections/core/SectionKind.h"
#include "ui/UnitDrawingLayout.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Sect
{
    int kind;
    int pct;
    bool upper = false;
};

struct Expected
{
    int index;
    QRectF picture;
    std::optional<QRectF> mark;
};

struct LayoutCase
{
    const char* name;
    std::vector<Sect> sections;
    int posRipresa;
    bool verticale;
    int splitIndex;
    bool splitAtPlenum;
    QRectF rect;                      // only left, top and bottom count
    std::vector<Expected> expected;
    double drawWidth;
    double drawHeight;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.posRipresa << " " << c.verticale << " " << c.splitIndex; }

UnitDrawingInput MakeUnit(const LayoutCase& c)
{
    UnitDrawingInput unit;
    for (const Sect& s : c.sections) {
        DrawingSection d;
        d.kind = s.kind;
        d.pictureWidth = s.pct;
        d.upper = s.upper;
        unit.sections.push_back(d);
    }
    unit.posRipresa = c.posRipresa;
    unit.verticale = c.verticale;
    unit.splitIndex = c.splitIndex;
    unit.splitAtPlenum = c.splitAtPlenum;
    return unit;
}

QRectF Row(double top, double bottom) { return QRectF(QPointF(0, top), QPointF(1, bottom)); }
QRectF Box(double l, double t, double r, double b) { return QRectF(QPointF(l, t), QPointF(r, b)); }

class UnitDrawingLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(UnitDrawingLayoutTest, PlacesPicturesAndMarks)
{
    const LayoutCase& c = GetParam();
    const UnitDrawingResult drawing = UnitDrawingLayout::Layout(MakeUnit(c), c.rect, true);
    ASSERT_EQ(drawing.sections.size(), c.sections.size());
    for (const Expected& e : c.expected) {
        const DrawnSection& placed = drawing.sections[static_cast<size_t>(e.index)];
        EXPECT_EQ(placed.picture, e.picture) << "section " << e.index;
        if (e.mark) {
            ASSERT_TRUE(placed.mark.has_value()) << "section " << e.index;
            EXPECT_EQ(*placed.mark, *e.mark) << "section " << e.index;
        }
    }
    EXPECT_DOUBLE_EQ(drawing.drawWidth, c.drawWidth);
    EXPECT_DOUBLE_EQ(drawing.drawHeight, c.drawHeight);
}

// Row 100 px high from top 100: a picture of p % is p px wide.
INSTANTIATE_TEST_SUITE_P(
    Layouts, UnitDrawingLayoutTest,
    ::testing::Values(
        // Three sections 100, 200 and 150 wide from left 0: at 0, 100 and 300, 450 wide; their
        // marks 17 to 30 above the row.
        LayoutCase{"InLine", {{kCellFilter, 100}, {kFan, 200}, {kSilencer, 150}}, -1, false, -1, false, Row(100, 200),
                   {{0, Box(0, 100, 100, 200), Box(44, 70, 56, 83)},
                    {1, Box(100, 100, 300, 200), Box(194, 70, 206, 83)},
                    {2, Box(300, 100, 450, 200), Box(369, 70, 381, 83)}},
                   450, 100},
        LayoutCase{"MultizoneLastIsThirtyHigher", {{kCellFilter, 100}, {kMultizone, 120}}, -1, false, -1, false,
                   Row(100, 200), {{1, Box(100, 100, 220, 200), std::nullopt}}, 220, 130},
        // Stacked (top 88 + 12 = 100, middle 150): the junction over the full height at the
        // left, the return part in the upper half to its right in reverse order, the supply
        // part in the lower half; marks of the supply part below the drawing.
        LayoutCase{"StackedReturnOverSupply",
                   {{kCellFilter, 100}, {kBagFilter, 200}, {kMixingBox3, 20}, {kFan, 100}, {kSilencer, 60}}, 2, true,
                   -1, false, Row(88, 200),
                   {{0, Box(120, 100, 170, 150), Box(139, 70, 151, 83)},
                    {1, Box(20, 100, 120, 150), std::nullopt},
                    {2, Box(0, 100, 20, 200), std::nullopt},
                    {3, Box(20, 150, 70, 200), Box(39, 203, 51, 216)},
                    {4, Box(70, 150, 100, 200), std::nullopt}},
                   150, 100},
        // Folded at the plenum (index 2): lower half up to it, then the upper half from the
        // plenum's left edge back to the left.
        LayoutCase{"FoldedAtPlenum",
                   {{kCellFilter, 100}, {kBagFilter, 100}, {kPlenum, 40}, {kFan, 100}, {kSilencer, 50}}, -1, false, 2,
                   true, Row(100, 300),
                   {{0, Box(0, 200, 100, 300), Box(44, 303, 56, 316)},
                    {1, Box(100, 200, 200, 300), std::nullopt},
                    {2, Box(200, 200, 240, 300), std::nullopt},
                    {3, Box(100, 100, 200, 200), Box(144, 84, 156, 97)},
                    {4, Box(50, 100, 100, 200), std::nullopt}},
                   240, 200},
        // Split at the fan (index 1): the sections after it are fitted to its width and stacked
        // upwards from the row's top; the drawing's height is the column's top.
        LayoutCase{"ColumnOverSplitFan", {{kCellFilter, 100}, {kFan, 120}, {kSilencer, 100}, {kPlenum, 50}}, -1, false,
                   1, false, Row(100, 200),
                   {{0, Box(0, 100, 100, 200), Box(40, 203, 60, 216)},
                    {1, Box(100, 100, 220, 200), std::nullopt},
                    {2, Box(100, -20, 220, 100), QRectF(80, 30, 12, 13)},
                    {3, Box(100, -260, 220, -20), std::nullopt}},
                   220, -260},
        // One part with an upper-deck section: drawn above from the drawing's left; the lower
        // row's marks go below it.
        LayoutCase{"UpperDeckWithoutJunction", {{kCellFilter, 100}, {kFan, 100, true}, {kSilencer, 100}}, -1, false,
                   -1, false, Row(200, 300),
                   {{0, Box(0, 200, 100, 300), Box(44, 303, 56, 316)},
                    {1, Box(0, 100, 100, 200), std::nullopt},
                    {2, Box(100, 200, 200, 300), Box(144, 303, 156, 316)}},
                   200, 100},
        // Plate recovery joining the parts: the upper section before it ends at its left edge,
        // the one after it starts at its right edge.
        LayoutCase{"UpperDecksBesideTheJunction",
                   {{kCellFilter, 100}, {kFan, 100, true}, {kPlateRecovery, 130}, {kSilencer, 100}, {kBagFilter, 100, true}},
                   2, false, -1, false, Row(200, 300),
                   {{0, Box(0, 200, 100, 300), std::nullopt},
                    {1, Box(0, 100, 100, 200), Box(44, 84, 56, 97)},
                    {2, Box(100, 200, 230, 300), std::nullopt},
                    {3, Box(230, 200, 330, 300), std::nullopt},
                    {4, Box(230, 100, 330, 200), Box(274, 84, 286, 97)}},
                   330, 100}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(UnitDrawingLayoutEdges, EmptyUnitDrawsNothing)
{
    const UnitDrawingResult drawing = UnitDrawingLayout::Layout({}, Row(0, 100), true);
    EXPECT_TRUE(drawing.sections.empty());
    EXPECT_EQ(drawing.drawWidth, 0);
    EXPECT_EQ(UnitDrawingLayout::HitTest(drawing, {}, QPointF(10, 10)), -1);
}

TEST(UnitDrawingLayoutEdges, MarksFollowValidityAndCanBeLeftOut)
{
    UnitDrawingInput unit;
    unit.sections = {DrawingSection{}, DrawingSection{}, DrawingSection{}, DrawingSection{}};
    unit.sections[1].valid = false;
    unit.sections[2].valid = false;
    unit.sections[2].marked = true;
    unit.sections[3].kind = kJunction;
    const UnitDrawingResult drawing = UnitDrawingLayout::Layout(unit, Row(100, 200), true);
    EXPECT_EQ(drawing.sections[0].markKind, SectionPictureNames::StatusMark::Ok);
    EXPECT_EQ(drawing.sections[1].markKind, SectionPictureNames::StatusMark::Ko);
    EXPECT_EQ(drawing.sections[2].markKind, SectionPictureNames::StatusMark::KoLocked);
    EXPECT_FALSE(drawing.sections[3].mark.has_value()) << "a junction shows no mark";
    const UnitDrawingResult plain = UnitDrawingLayout::Layout(unit, Row(100, 200), false);
    for (const DrawnSection& s : plain.sections)
        EXPECT_FALSE(s.mark.has_value());
}

TEST(UnitDrawingLayoutEdges, HitTestSkipsSectionsThatCannotBeSelected)
{
    UnitDrawingInput unit;
    unit.sections = {DrawingSection{}, DrawingSection{}};
    const UnitDrawingResult drawing = UnitDrawingLayout::Layout(unit, Row(100, 200), false);
    EXPECT_EQ(UnitDrawingLayout::HitTest(drawing, unit, QPointF(150, 150)), 1);
    EXPECT_EQ(UnitDrawingLayout::HitTest(drawing, unit, QPointF(250, 150)), -1);
    unit.sections[1].selectable = false;
    EXPECT_EQ(UnitDrawingLayout::HitTest(drawing, unit, QPointF(150, 150)), -1);
}

} // namespace
