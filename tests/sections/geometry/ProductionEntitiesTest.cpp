// The production-drawing entities that sections put into their module: the flexible joint, the
// damper placement and its dimensions, the fan frame and outlet joint, the damper frames, the
// drop separator, the drain pan and the fan search along a deck. Unit of Serie 1 with panel code
// 1 unless said: profile P 40, double panel T 70, panel t 35, clearance k 15, frame offset
// F = 70 / 2 - 15 = 20, corner 30, damper depth S 160; inner 1160 x 1000, outer 1230 x 1100,
// frame width 1160 + 2 x 40 = 1240 mm.
#include "DivisionSection.h"
#include "GeometryUnit.h"
#include "PanelModuleFake.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/DamperDimensions.h"
#include "sections/core/DamperFrameEntities.h"
#include "sections/core/DrainPanOutline.h"
#include "sections/core/JointEntities.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeparatorEntities.h"
#include "sections/core/UnitDeckWalk.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Entities = std::vector<infoOggettiCad>;

// The copies keep the order in which the entities were drawn. Tests rely on this when they index
// the result, for example `lines[15]` as the line after the three full periods.
Entities Of(const Entities& all, int wall, int type)
{
    Entities out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](const infoOggettiCad& e) { return e.Num1 == wall && e.Tipo == type; });
    return out;
}

// The text of an entity doubles as its layer name, so the match is on the whole string. Unlike
// `Of`, this looks at neither wall nor type; callers combine the two when they need both.
Entities OnLayer(const Entities& all, const QString& layer)
{
    Entities out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const infoOggettiCad& e) { return e.Testo == layer; });
    return out;
}

constexpr int kLine = CadEntityWriter::kLine;
constexpr int kRect = CadEntityWriter::kRectangle;

// A section whose drawn length is 0, so that the drain pan takes the run of pan sections.
class RunSection : public DivisionSection
{
public:
    using DivisionSection::DivisionSection;
    // The length of 600 mm given to the constructor still counts for the run; only the drawn
    // length reads as 0, which is what makes the pan code add up the neighbouring sections.
    double GetDrawnLength() const override { return 0.0; }
};

// A section whose accessory choices the test sets.
class AccessorySection : public DivisionSection
{
public:
    using DivisionSection::DivisionSection;
    // Sets only the chosen value of the accessory. It has to be called before the drawing, which
    // reads the choice at that moment.
    void Choose(int accessory, int value) { m_mapAccessories[accessory].IDValAccessorio = value; }
};

// A damper section: its damper record as the damper sizing and dialog leave it.
PanelDivisionInfo Damper(double h, double w, int hMode = 4, int vMode = 1, std::vector<double> hOff = {0.0},
                         std::vector<double> vOff = {0.0})
{
    // The first size is `h` and the second `w`; which of them is seen depends on the face and the
    // wall. The mode numbers decide whether the offset lists are read at all, so a list may be
    // empty only where its mode does not need it.
    PanelDivisionInfo d;
    d.m_dFirstSize = h;
    d.m_dSecondSize = w;
    d.m_nCount = 1;
    d.m_nHorzMode = hMode;
    d.m_nVertMode = vMode;
    d.m_adHorzOffsets = std::move(hOff);
    d.m_adVertOffsets = std::move(vOff);
    return d;
}

// Each test gets its own empty unit and its own recording module, so positions start at 1 and
// entity and object counts start at 0. Tests that draw twice or take parameters make local modules
// instead.
class EntityTest : public ::testing::Test
{
protected:
    // Appends at the end and returns the new section, whose position equals the section count
    // because positions start at 1. Tests keep the reference while they add further sections, so
    // an append must not move the sections already there.
    CBaseSect& Add(int kind, double length)
    {
        m_unit.Append(std::make_unique<DivisionSection>(kind, length));
        return *m_unit.At(m_unit.GetSectionCount());
    }

    GeometryUnit m_unit{UnitLayout{}};
    PanelModuleFake m_module;
};

// --- flexible joint ------------------------------------------------------------------------------

struct JointCase
{
    // The joint ends at `xEnd`, its top edge is at `yTop` and it is `b` mm high. With 1000, 500
    // and 800 it covers x from 870 to 1000 and y from 300 to 800.
    double xEnd;
    int b;
    double yTop;
};

class FlexibleJointTest : public ::testing::TestWithParam<JointCase> {};

// Hand count: 130 mm / 21.21 mm gives six full strokes (three periods of 42.42 mm, 5 lines
// each) and a last stroke of 130 - 6 x 21.21 = 2.74 mm; two straight edge lines; two flanges.
TEST_P(FlexibleJointTest, SpansThreePeriodsAndAPartialStrokeBetweenTwoFlanges)
{
    const JointCase& c = GetParam();
    PanelModuleFake module;
    CadEntityWriter out(module, 4);
    JointEntities::DrawFlexibleJoint(out, 1, c.b, c.yTop, c.xEnd);
    // The joint ends on a whole millimetre: an `xEnd` of 2345.8 is cut to 2345, not rounded to
    // 2346. All expected x values below count from this cut value.
    const double X = static_cast<int>(c.xEnd);
    const double Yb = c.yTop - c.b;
    const Entities lines = Of(module.m_entities, 1, kLine);
    const Entities rects = Of(module.m_entities, 1, kRect);
    // That is 15 lines for the periods, 1 partial stroke and 2 edge lines, 18 in all. The
    // assertion stops the test here if the count differs, since `lines[15]` is read further down.
    ASSERT_EQ(lines.size(), 3u * 5u + 1u + 2u);
    ASSERT_EQ(rects.size(), 2u);
    std::vector<double> downStrokes;   // strokes starting on the top edge and going down
    // The second half of the condition leaves out the straight edge line along the top, which
    // starts at `yTop` too but also ends there. The exact comparison needs the drawing to pass
    // `yTop` through unchanged.
    for (const infoOggettiCad& e : lines)
        if (e.Coord3 == c.yTop && e.Coord4 < c.yTop)
            downStrokes.push_back(e.Coord1);
    ASSERT_EQ(downStrokes.size(), 4u);   // three periods and the partial last stroke
    EXPECT_NEAR(downStrokes[0], X - 130.0, 1e-9);
    EXPECT_NEAR(downStrokes[1] - downStrokes[0], 42.42, 1e-9);
    EXPECT_NEAR(downStrokes[2] - downStrokes[1], 42.42, 1e-9);
    // Index 15 is the first line after the 3 x 5 lines of the full periods, so the drawing has to
    // emit the partial stroke directly after them and before the edge lines.
    const infoOggettiCad& partial = lines[15];
    EXPECT_NEAR(partial.Coord1, X - 2.74, 1e-9);
    EXPECT_DOUBLE_EQ(partial.Coord2, X);
    // The stroke falls by as much as it advances, 2.74 mm each way, so the cut stroke keeps a
    // slope of 45 degrees.
    EXPECT_NEAR(partial.Coord3 - partial.Coord4, 2.74, 1e-9);
    // For a rectangle `Coord2` is a signed width, not a second x as it is for a line. The first
    // flange runs 5 mm to the right from the start and the second 5 mm to the left from the end,
    // so both lie within the 130 mm.
    EXPECT_DOUBLE_EQ(rects[0].Coord1, X - 130.0);
    EXPECT_DOUBLE_EQ(rects[0].Coord2, 5.0);
    EXPECT_DOUBLE_EQ(rects[1].Coord1, X);
    EXPECT_DOUBLE_EQ(rects[1].Coord2, -5.0);
    // The flanges stand out 30 mm beyond both edges of the joint: for the first case from 270 to
    // 830. `Num4` gives back the position 4 with which the writer was made.
    for (const infoOggettiCad& flange : rects) {
        EXPECT_DOUBLE_EQ(flange.Coord3, Yb - 30.0);
        EXPECT_DOUBLE_EQ(flange.Coord4, c.yTop + 30.0);
        EXPECT_EQ(flange.Num4, 4);
        EXPECT_EQ(flange.Testo, QStringLiteral("int"));
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, FlexibleJointTest,
                         ::testing::Values(JointCase{1000.0, 500, 800.0}, JointCase{2345.8, 300, 650.0}));

// --- damper placement ----------------------------------------------------------------------------

struct PlacementCase
{
    // `side` is the face that carries the damper: 2 and 4 are the end faces, 1 and 3 the side
    // walls. `wall` is the view drawn, 1 for a side wall and 4 for the roof. `from` and `to` are
    // the expected y range in that view.
    const char* name;
    int side;
    int wall;
    PanelDivisionInfo damper;
    double from;
    double to;
};

// On an end face the roof view spans the first size, 400, and the side view the second, 600; for a
// damper on a side wall both views span 400. Centred in the frame gives (1240 - 400) / 2 = 420.
// Centred in the height gives (1000 - 600) / 2 + 40 = 240. An offset of 100 that fits starts at
// 100 + 40 = 140.
class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, PlacesTheDamperByItsMode)
{
    const PlacementCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(kMixingBox1, 800.0));
    CBaseSect& box = *unit.At(1);
    box.GetPanelDivision() = c.damper;
    PanelModuleFake module;
    CadEntityWriter out(module, 1);
    // Only the x range is an input here; the call fills in `y1` and `y2`. The zeros cannot pass
    // for a result, since no case expects 0.
    DRect place(100.0, 900.0, 0.0, 0.0);
    EXPECT_EQ(DamperDimensions(box, unit, out).GetPlacement(box, c.wall, place, c.side, -1), 0);
    EXPECT_DOUBLE_EQ(place.y1, c.from);
    EXPECT_DOUBLE_EQ(place.y2, c.to);
    // The comparison covers the whole rectangle, so the stored place must also hold the x range
    // 100 to 900 that was passed in. In the roof view the record must stay as the damper was
    // assigned, with an empty place.
    if (c.wall == 1)
        EXPECT_EQ(box.GetPanelDivision().m_rcPlaced, place) << "a side-wall placement is the damper's place";
    else
        EXPECT_EQ(box.GetPanelDivision().m_rcPlaced, DRect(0, 0, 0, 0)) << "a roof placement keeps it";
}

// Hand calculations with IW 1160, IH 1000, OH 1100, FW 1240, P 40, F 20.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, PlacementTest,
    ::testing::Values(
        // 900 + 400 passes the inner width: flush with its end, 1160 - 400.
        PlacementCase{"EndFaceOffsetPastTheEndIsFlush", 2, 4, Damper(400, 600, 7, 1, {900.0}), 760.0, 1160.0},
        PlacementCase{"EndFaceOffsetAfterTheProfile", 2, 4, Damper(400, 600, 7, 1, {100.0}), 140.0, 540.0},
        PlacementCase{"EndFaceCentredInTheFrame", 2, 4, Damper(400, 600, 4), 420.0, 820.0},
        PlacementCase{"EndFaceAtTheFarSide", 2, 4, Damper(400, 600, 6), 760.0, 1160.0},
        PlacementCase{"EndFaceCentredInTheHeight", 2, 1, Damper(400, 600, 4, 1), 240.0, 840.0},
        // 400 + 600 x 2 passes the inner height: flush, 1000 - 600.
        PlacementCase{"EndFaceHighOffsetIsFlush", 2, 1, Damper(400, 600, 4, 8, {0.0}, {500.0}), 400.0, 1000.0},
        PlacementCase{"SideWallCentredInTheOuterHeight", 1, 1, Damper(400, 600, 4, 1), 270.0, 670.0},
        // 500 + 600 passes 1100 - 600: flush with the outer height, 1100 - 400.
        PlacementCase{"SideWallHighOffsetIsFlush", 3, 1, Damper(400, 600, 4, 8, {0.0}, {500.0}), 700.0, 1100.0},
        PlacementCase{"SideWallOffsetPastTheWidthIsFlush", 1, 4, Damper(400, 600, 8, 1, {900.0}), 760.0, 1160.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Horizontal mode 7 needs a first horizontal offset and the list is empty. The side view is
// refused as well, although the vertical list does hold a value.
TEST_F(EntityTest, APlacementWithoutTheOffsetItNeedsIsRefused)
{
    CBaseSect& box = Add(kMixingBox1, 800.0);
    box.GetPanelDivision() = Damper(400, 600, 7, 1, {});
    CadEntityWriter out(m_module, 1);
    // The two values of -5 are markers: a refused placement must leave the rectangle as it was,
    // which the last line of the test checks through `y1`.
    DRect place(0.0, 800.0, -5.0, -5.0);
    const DamperDimensions dimensions(box, m_unit, out);
    EXPECT_EQ(dimensions.GetPlacement(box, 4, place, 2, -1), DamperDimensions::kNoPlacement);
    EXPECT_EQ(dimensions.GetPlacement(box, 1, place, 4, -1), DamperDimensions::kNoPlacement);
    EXPECT_DOUBLE_EQ(place.y1, -5.0);
}

// Three sections of 600 mm in one module: the reference is the first section's rectangle, the
// offset t 35 plus the lengths before the section (with `second`, its own too).
TEST_F(EntityTest, PositionsCountFromTheModulesFirstSection)
{
    for (int i = 0; i < 3; ++i)
        Add(kMixingBox1, 600.0);
    // The expected offsets hold only if all three sections share one module. If the module rules
    // changed, these assertions would stop the test before it reported misleading numbers.
    ASSERT_TRUE(m_unit.At(1)->IsModuleStart());
    ASSERT_FALSE(m_unit.At(2)->IsModuleStart());
    ASSERT_FALSE(m_unit.At(3)->IsModuleStart());
    // The two rectangles share their x range and differ in the third value, 5 against 7. That
    // value shows below which of them was taken: the first for `false`, the second for `true`.
    m_unit.At(1)->SetDrawingRectangles(DRect(0.0, 600.0, 5.0, 1100.0), DRect(0.0, 600.0, 7.0, 1230.0));
    CadEntityWriter out(m_module, 3);
    const DamperDimensions dimensions(*m_unit.At(3), m_unit, out);
    // Two sections stand before the third, so the offset is 35 + 2 x 600 = 1235. With `true` the
    // third counts too, giving 35 + 3 x 600 = 1835.
    EXPECT_EQ(dimensions.CalcPositions(false, 1), (std::array<double, 4>{0.0, 600.0, 5.0, 35.0 + 1200.0}));
    EXPECT_EQ(dimensions.CalcPositions(true, 1), (std::array<double, 4>{0.0, 600.0, 7.0, 35.0 + 1800.0}));
}

// --- dimensions beside the section ---------------------------------------------------------------

struct MarginCase
{
    const char* name;
    int position;       // of the box among three sections of 600 mm
    double x1;          // of the dimension
    double right;       // margins after it
    double left;
};

class DimensionMarginTest : public ::testing::TestWithParam<MarginCase> {};

TEST_P(DimensionMarginTest, EndSectionsMoveIntoTheirMargin)
{
    const MarginCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    for (int i = 0; i < 3; ++i)
        unit.Append(std::make_unique<DivisionSection>(kMixingBox1, 600.0));
    CBaseSect& box = *unit.At(c.position);
    box.GetPanelDivision() = Damper(400, 600);
    // The stored place starts at 1400, while the rectangle passed for the last section starts at
    // 1200. The expected 1660 can only come from the stored place; the passed rectangle would give
    // 1460.
    box.GetPanelDivision().m_rcPlaced = DRect(1400.0, 1560.0, 200.0, 800.0);
    // Sections of 600 mm start at 0, 600 and 1200. The middle case follows from its start: 600 -
    // 100 - 160 = 340; the first one is 0 - 100 - 320 = -420.
    const double start = 600.0 * (c.position - 1);
    PanelModuleFake module;
    CadEntityWriter out(module, c.position);
    DamperDimensions(box, unit, out).DrawDimensions(DRect(start, start + 160.0, 200.0, 800.0), 1, box);
    ASSERT_EQ(module.m_entities.size(), 1u);
    const infoOggettiCad& e = module.m_entities.front();
    EXPECT_EQ(e.Tipo, CadEntityWriter::kDimension);
    EXPECT_EQ(e.Testo, QStringLiteral("QUOTE"));
    EXPECT_DOUBLE_EQ(e.Coord1, c.x1);
    EXPECT_DOUBLE_EQ(e.Coord3, 200.0);
    EXPECT_DOUBLE_EQ(e.Coord4, 800.0);       // y1 + w
    EXPECT_DOUBLE_EQ(e.Valore5, 1100.0 + 70.0);   // outer height + T
    // Only an end section reserves room outside the unit, 160 mm on its outer side. The middle
    // section leaves both margins at 0, because its dimension stays within the unit's length.
    EXPECT_DOUBLE_EQ(box.RightDimensionMargin(), c.right);
    EXPECT_DOUBLE_EQ(box.LeftDimensionMargin(), c.left);
}

// Hand calculation with S 160: the last section's dimension stands 100 + S after the damper,
// the first's 100 + 2 S before the section; a middle one 100 + S before it.
INSTANTIATE_TEST_SUITE_P(WorkedValues, DimensionMarginTest,
                         ::testing::Values(MarginCase{"Last", 3, 1400.0 + 260.0, 160.0, 0.0},
                                           MarginCase{"First", 1, -420.0, 0.0, 160.0},
                                           MarginCase{"Middle", 2, 340.0, 0.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- fan frame and outlet joint ------------------------------------------------------------------

struct FinCase
{
    int height;
    size_t fins;
};

class FanFrameFinsTest : public ::testing::TestWithParam<FinCase> {};

// Fins: (height - 110) / 100 + 1, truncated towards zero; at x + (160 + 70.28) / 2.
TEST_P(FanFrameFinsTest, SideFrameHasTwoRectanglesSixteenLinesAndFinsOnBothWalls)
{
    const FinCase& c = GetParam();
    PanelModuleFake module;
    CadEntityWriter out(module, 2);
    // The fields after the x and y ranges are the wall, the roof depth (0 for a side frame), the
    // profile and the damper depth. Wall 1 stands for both side walls here, so the frame is drawn
    // on 1 and 3.
    JointEntities::DrawFanFrame1(out, {300.0, 500.0, 50.0, 50.0 + c.height, 1, 0.0, 40.0, 160.0});
    EXPECT_EQ(Of(module.m_entities, 1, kRect).size() + Of(module.m_entities, 3, kRect).size(), 2u);
    EXPECT_EQ(Of(module.m_entities, 1, kLine).size() + Of(module.m_entities, 3, kLine).size(), 16u);
    // The list holds the fins of both walls, hence the factor 2. The entries are indexed below, so
    // a wrong count has to stop the test.
    ASSERT_EQ(module.m_fins.size(), 2 * c.fins);
    for (const PanelModuleFake::Fin& fin : module.m_fins) {
        EXPECT_DOUBLE_EQ(fin.x, 300.0 + 115.14);
        EXPECT_EQ(fin.objectNo, 1);
    }
    // With a single fin per wall the second entry belongs to the other wall, so spacing and
    // rotation can be compared only from two fins up. The first two entries must therefore be
    // neighbours on one wall, at 105 and 205, turned differently.
    if (c.fins > 1) {
        EXPECT_DOUBLE_EQ(module.m_fins[1].y - module.m_fins[0].y, 100.0);
        EXPECT_DOUBLE_EQ(module.m_fins[0].y, 50.0 + 55.0);
        EXPECT_NE(module.m_fins[1].rotation, module.m_fins[0].rotation);
    }
    for (const infoOggettiCad& e : module.m_entities)
        EXPECT_EQ(e.Num2, 1) << "one drawing object";
}

// 310 gives 200 / 100 + 1 = 3 and 110 gives 0 + 1 = 1. 109 also gives 1, because -1 / 100
// truncates to 0; rounding down would give 0. 10 gives -100 / 100 + 1 = 0, so a low frame has no
// fins.
INSTANTIATE_TEST_SUITE_P(WorkedValues, FanFrameFinsTest,
                         ::testing::Values(FinCase{10, 0}, FinCase{109, 1}, FinCase{110, 1}, FinCase{310, 3}));

TEST(FanFrame, RoofFrameHasOneRectangleAndEightLinesWithoutFins)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 2);
    // For wall 4 the depth field, 600, sets the extent and the fourth value is not used as an
    // upper edge: y runs from 40 + 100 = 140 to 140 + 600 = 740. One view is drawn, so the counts
    // are half those of the side frame.
    JointEntities::DrawFanFrame1(out, {300.0, 500.0, 100.0, 0.0, 4, 600.0, 40.0, 160.0});
    ASSERT_EQ(Of(module.m_entities, 4, kRect).size(), 1u);
    EXPECT_EQ(Of(module.m_entities, 4, kLine).size(), 8u);
    EXPECT_EQ(module.m_entities.size(), 9u);
    EXPECT_TRUE(module.m_fins.empty());
    EXPECT_DOUBLE_EQ(module.m_entities.front().Coord3, 140.0);   // P + y1
    EXPECT_DOUBLE_EQ(module.m_entities.front().Coord4, 740.0);   // + the depth
}

TEST(FanFrame, TheFansOutletJointStopsAt130MillimetresAndTheDuctReachesTheLimit)
{
    // With the flag set the joint stops at 500 + 130 = 630, below the limit of 900. Without it the
    // joint runs up to the limit. In the third call the limit is 0 and the result comes from the
    // inner height instead, although the flag is set.
    const int top = JointEntities::FanJointTop(500.0, 900.0, 1000.0, 1, true);
    EXPECT_EQ(top, 630);
    EXPECT_EQ(JointEntities::FanJointTop(500.0, 900.0, 1000.0, 1, false), 900);
    EXPECT_EQ(JointEntities::FanJointTop(500.0, 0.0, 1000.0, 2, true), 1050);   // inner height + 50
    PanelModuleFake module;
    CadEntityWriter out(module, 2);
    JointEntities::DrawFanFrame2(out, 800.0, 500.0, 400.0, 900.0, top, true);
    double highestStroke = 0.0;
    for (const infoOggettiCad& e : Of(module.m_entities, 1, kLine))
        highestStroke = std::max({highestStroke, e.Coord3, e.Coord4});
    EXPECT_DOUBLE_EQ(highestStroke, 630.0);
    const Entities rects = Of(module.m_entities, 1, kRect);
    ASSERT_EQ(rects.size(), 3u);   // two flanges and the duct
    // The flange is wider than the 400 mm outlet by 32.5 on each side: it starts at 367.5 and is
    // 400 + 65 = 465 wide, so it ends at 832.5.
    EXPECT_DOUBLE_EQ(rects[0].Coord1, 800.0 - 400.0 - 32.5);
    EXPECT_DOUBLE_EQ(rects[0].Coord2, 465.0);
    // The duct starts exactly where the joint ends, at 630, and goes on to the limit. If the same
    // `top` were not used for both, a gap or an overlap would show between them.
    EXPECT_DOUBLE_EQ(rects[2].Coord3, 630.0);
    EXPECT_DOUBLE_EQ(rects[2].Coord4, 900.0);
    EXPECT_EQ(Of(module.m_entities, 3, kLine).size(), Of(module.m_entities, 1, kLine).size());
}

// --- damper frames -------------------------------------------------------------------------------

TEST_F(EntityTest, AnEndFaceDamperAboveTheHeightReferenceIsPushedBelowIt)
{
    CBaseSect& box = Add(kMixingBox1, 800.0);
    box.GetPanelDivision() = Damper(400, 900, 4, 1, {100.0}, {50.0});
    // The place reaches up to 1300, above the reference height of 1000 set on the next line, which
    // is what triggers the push. The damper's own 900 mm would still fit below the limit.
    box.GetPanelDivision().m_rcPlaced = DRect(0.0, 800.0, 400.0, 1300.0);
    m_module.m_dHeightOverride = 1000.0;
    CadEntityWriter out(m_module, 1);
    DamperFrameEntities(box, m_unit, out, true).DrawDamperFrame(box, false, 0.0);
    // The layer filter keeps the frame apart from other rectangles on the wall. The first entry
    // must be the damper itself, as its coordinates are checked below.
    const Entities frames = OnLayer(Of(m_module.m_entities, 1, kRect), DamperFrameEntities::kDamperLayer);
    ASSERT_FALSE(frames.empty());
    // 1000 - k 15 - 15 (the frame offset is not 30); the frame starts S before the first section.
    EXPECT_DOUBLE_EQ(frames.front().Coord4, 970.0);
    // The damper is moved, not cut: it keeps its 900 mm, so the lower edge follows from the upper
    // one, 970 - 900 = 70.
    EXPECT_DOUBLE_EQ(frames.front().Coord3, 70.0);
    EXPECT_DOUBLE_EQ(frames.front().Coord1, -160.0);
    EXPECT_DOUBLE_EQ(frames.front().Coord2, 160.0);
    // The drawing writes the moved position back to the record, so later steps read the corrected
    // place. Its second value is the depth of 160, as in the drawn rectangle, not the x of the far
    // edge.
    EXPECT_EQ(box.GetPanelDivision().m_rcPlaced, DRect(-160.0, 160.0, 70.0, 970.0));
}

TEST_F(EntityTest, WithoutOpeningsOnlyTheOpeningLinesAreLeftOut)
{
    CBaseSect& box = Add(kMixingBox1, 800.0);
    // The record is set again for each run because drawing can rewrite the stored place. Without
    // this the second run would start from the result of the first, and the two entity lists could
    // differ for another reason than the flag.
    const auto draw = [&](bool openings) {
        box.GetPanelDivision() = Damper(400, 600, 4, 1, {100.0}, {50.0});
        box.GetPanelDivision().m_rcPlaced = DRect(0.0, 800.0, 200.0, 800.0);
        PanelModuleFake module;
        CadEntityWriter out(module, 1);
        DamperFrameEntities(box, m_unit, out, openings).DrawDamperFrame(box, false, 0.0);
        return module.m_entities;
    };
    const Entities with = draw(true);
    const Entities without = draw(false);
    ASSERT_EQ(with.size(), without.size() + 4u);   // a pair of lines at each edge, on walls 1 and 3
    const Entities openings = Of(with, 1, kLine);
    EXPECT_TRUE(std::any_of(openings.begin(), openings.end(),
                            [](const infoOggettiCad& e) { return e.Coord2 - e.Coord1 == 40.0 && e.Coord3 == e.Coord4; }));
}

struct AxisCase
{
    // The option picks the end with the shaft: 0 puts the longer overhang above the damper, 1 puts
    // it below.
    int secondSide;
    double below;   // overhang of the axis below the damper, mm
    double above;
};

class RoofDamperAxisTest : public ::testing::TestWithParam<AxisCase> {};

// The axis overhangs the damper by 50 at its free end and by 50 + 60 at the shaft's end.
TEST_P(RoofDamperAxisTest, OverhangsBy50AndBy110AtTheShaft)
{
    const AxisCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.m_damper.secondSideOption = c.secondSide;
    unit.Append(std::make_unique<DivisionSection>(kMixingBox1, 800.0));
    CBaseSect& box = *unit.At(1);
    box.GetPanelDivision() = Damper(400, 600, 4, 1, {100.0}, {50.0});
    PanelModuleFake module;
    module.m_dHeightOverride = 1000.0;
    CadEntityWriter out(module, 1);
    DamperFrameEntities(box, unit, out, false).DrawDamperAxes(box, false, 4, 0.0, DamperFrameEntities::kNoHeight);
    const Entities axes = OnLayer(Of(module.m_entities, 4, kLine), DamperFrameEntities::kAxisLayer);
    ASSERT_EQ(axes.size(), 1u);
    // The offset counts from the far inner edge back, so B = 1200 - 100 = 1100 is the upper edge
    // of the damper and 700 the lower one. The axis then runs from 650 to 1210 for option 0 and
    // from 590 to 1150 for option 1.
    const double B = 40.0 + 1160.0 - 100.0;   // P + IW - first horizontal offset
    EXPECT_DOUBLE_EQ(axes.front().Coord3, B - 400.0 - c.below);
    EXPECT_DOUBLE_EQ(axes.front().Coord4, B + c.above);
    EXPECT_DOUBLE_EQ(axes.front().Valore1, CadEntityWriter::kDashedPen);
}

INSTANTIATE_TEST_SUITE_P(SideOptions, RoofDamperAxisTest, ::testing::Values(AxisCase{0, 50.0, 110.0}, AxisCase{1, 110.0, 50.0}));

TEST_F(EntityTest, ARoofDamperWithTheFlagIsLoweredByTheDepthAndPanelAndMovedByTheFrameOffset)
{
    CBaseSect& box = Add(kMixingBox1, 800.0);
    box.GetPanelDivision() = Damper(400, 600, 4, 1, {100.0}, {50.0});
    m_module.m_dHeightOverride = 1000.0;
    CadEntityWriter out(m_module, 1);
    // `kNoHeight` makes the drawing take its height from the module, here the 1000 set above. The
    // other edges follow from the sizes: 370 + 600 = 970 along the unit and 805 + 160 = 965 in
    // height.
    DamperFrameEntities(box, m_unit, out, false).DrawDamperAxes(box, true, 4, 300.0, DamperFrameEntities::kNoHeight);
    // R = 1000 - (160 + 35); X = 50 + 300 + 20.
    EXPECT_EQ(box.GetPanelDivision().m_rcPlaced, DRect(370.0, 970.0, 805.0, 965.0));
}

struct SideCase
{
    // The damper lands on wall 3 when option and side are equal and on wall 1 when they differ, so
    // changing either of the two moves it to the opposite wall.
    int firstSide;
    int side;
    int wall;
};

class SideDamperTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideDamperTest, TheFirstSideOptionChoosesTheWall)
{
    const SideCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.m_damper.firstSideOption = c.firstSide;
    unit.Append(std::make_unique<DivisionSection>(kMixingBox1, 800.0));
    CBaseSect& box = *unit.At(1);
    box.GetPanelDivision() = Damper(400, 600);
    box.GetPanelDivision().m_rcPlaced = DRect(0.0, 0.0, 300.0, 700.0);
    PanelModuleFake module;
    CadEntityWriter out(module, 1);
    DamperFrameEntities(box, unit, out, false).DrawDamperPanels(box, false, c.side, 100.0);
    const Entities onWall = Of(module.m_entities, c.wall, kRect);
    ASSERT_EQ(onWall.size(), 3u);   // the damper, its enlarged outline and its shaft stub
    // The x comes from the last argument of the call and the y from the stored place, whose x
    // range is empty here. The damper must be drawn before its outline and shaft stub to be the
    // first entry.
    EXPECT_DOUBLE_EQ(onWall[0].Coord1, 100.0);
    EXPECT_DOUBLE_EQ(onWall[0].Coord3, 300.0);
    // 4 - wall turns 1 into 3 and 3 into 1, so this checks that the opposite side wall stays
    // empty.
    EXPECT_TRUE(Of(module.m_entities, 4 - c.wall, kRect).empty());
}

INSTANTIATE_TEST_SUITE_P(SideOptions, SideDamperTest,
                         ::testing::Values(SideCase{1, 1, 3}, SideCase{1, 0, 1}, SideCase{0, 1, 1}, SideCase{0, 0, 3}));

TEST_F(EntityTest, TwoSideDampersGetTwoIdenticalSets)
{
    CBaseSect& box = Add(kMixingBox1, 800.0);
    // Only the damper count changes between the runs. Record and module are renewed each time, so
    // that nothing from the first run reaches the second.
    const auto draw = [&](int count) {
        box.GetPanelDivision() = Damper(400, 600);
        box.GetPanelDivision().m_nCount = count;
        box.GetPanelDivision().m_rcPlaced = DRect(0.0, 0.0, 300.0, 700.0);
        PanelModuleFake module;
        CadEntityWriter out(module, 1);
        DamperFrameEntities(box, m_unit, out, true).DrawDamperPanels(box, false, 0, 100.0);
        return module.m_entities;
    };
    const Entities one = draw(1);
    const Entities two = draw(2);
    // This has to be an assertion: the comparison below reads a second set as long as the first,
    // and would run past the end of a shorter list.
    ASSERT_EQ(two.size(), 2 * one.size());
    EXPECT_TRUE(std::equal(one.begin(), one.end(), two.begin() + static_cast<long>(one.size())));
}

TEST_F(EntityTest, ADamperThatTheBoxDoesNotHaveDrawsNothingButIsStillPlaced)
{
    constexpr int kDamperTypeAccessory = 21;
    constexpr int kNoDamper = 52;
    m_unit.Append(std::make_unique<AccessorySection>(kMixingBox1, 800.0));
    // The cast holds because the section appended just before is the only one in the unit and has
    // this type.
    auto& box = static_cast<AccessorySection&>(*m_unit.At(1));
    box.Choose(kDamperTypeAccessory, kNoDamper);
    box.GetPanelDivision() = Damper(400, 600, 4, 1, {100.0}, {50.0});
    box.GetPanelDivision().m_rcPlaced = DRect(0.0, 800.0, 200.0, 800.0);
    CadEntityWriter out(m_module, 1);
    const DamperFrameEntities frames(box, m_unit, out, true);
    frames.DrawDamperFrame(box, false, 0.0);
    EXPECT_TRUE(m_module.m_entities.empty());
    frames.DrawDamperPanels(box, false, 0, 100.0);
    // An explicit height of 900 replaces the module's reference. This call comes last because the
    // final check reads the place it leaves: x from 50 to 50 + 600, y from 900 to 900 + 160,
    // without lowering or frame offset as the flag is false.
    frames.DrawDamperAxes(box, false, 4, 0.0, 900.0);
    EXPECT_TRUE(m_module.m_entities.empty());
    EXPECT_TRUE(m_module.m_fins.empty());
    EXPECT_EQ(box.GetPanelDivision().m_rcPlaced, DRect(50.0, 650.0, 900.0, 1060.0)) << "placed on the roof";
}

TEST_F(EntityTest, AnEndFaceDamperIsDimensionedFromTheFrameToTheTopBesideTheUnit)
{
    CBaseSect& box = Add(kMixingBox1, 800.0);
    box.GetPanelDivision() = Damper(400, 600);
    box.SetDrawingRectangles(DRect(0.0, 800.0, 0.0, 1100.0), DRect(0.0, 800.0, 0.0, 1230.0));
    CadEntityWriter out(m_module, 1);
    DamperDimensions(box, m_unit, out).DrawDamperEndFaceDimensions(DRect(0.0, 160.0, 200.0, 800.0), 1, box, 400.0, false);
    // The measured dimensions carry wall 0, which keeps them apart from what is drawn on the
    // walls.
    const Entities chain = Of(m_module.m_entities, 0, CadEntityWriter::kMeasuredDimension);
    ASSERT_EQ(chain.size(), 3u);
    // X = -100 - S beside the first side; from the top less 40 (and the clearance 15) down to F.
    const std::vector<std::pair<double, double>> spans{{1060.0, 1075.0}, {460.0, 1060.0}, {20.0, 460.0}};
    // The spans join end to end: 1100 - 40 = 1060 is the damper's top, 1060 + 15 = 1075 closes the
    // clearance, and 1060 - 600 = 460 is its lower edge. The rectangle passed in lies at 200 to
    // 800, so its position does not set these heights. The x is 0 - 100 - 160 = -260.
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_DOUBLE_EQ(chain[i].Coord1, -260.0);
        EXPECT_DOUBLE_EQ(chain[i].Coord3, spans[i].first);
        EXPECT_DOUBLE_EQ(chain[i].Coord4, spans[i].second);
        EXPECT_EQ(chain[i].Testo, QStringLiteral("QUOTESERRANDE"));
    }
}

TEST_F(EntityTest, ARecuperatorsDamperDimensionTakesTheOtherDampersSpanAndItsOwnChain)
{
    CBaseSect& recuperator = Add(kPlateRecovery, 1000.0);
    recuperator.SetDrawingRectangles(DRect(0.0, 1000.0, 0.0, 1100.0), DRect(0.0, 1000.0, 0.0, 1230.0));
    // Both dampers stand outside the unit and have no length; only their stored places matter.
    // These do not overlap, 100 to 500 against 600 to 900, so each dimension shows whose span it
    // took.
    DivisionSection damper(27, 0.0);
    DivisionSection other(27, 0.0);
    damper.GetPanelDivision().m_rcPlaced = DRect(0.0, 0.0, 100.0, 500.0);
    other.GetPanelDivision().m_rcPlaced = DRect(0.0, 0.0, 600.0, 900.0);
    CadEntityWriter out(m_module, 1);
    DamperDimensions(recuperator, m_unit, out).DrawRecuperatorDamperDimensions(1000.0, 1, damper, other);
    ASSERT_EQ(m_module.m_entities.size(), 3u);
    const infoOggettiCad& main = m_module.m_entities[0];
    EXPECT_EQ(main.Tipo, CadEntityWriter::kDimension);
    EXPECT_DOUBLE_EQ(main.Coord1, 1000.0 - 100.0 - 160.0);
    EXPECT_DOUBLE_EQ(main.Coord3, 600.0);
    EXPECT_DOUBLE_EQ(main.Coord4, 900.0);
    EXPECT_DOUBLE_EQ(main.Valore5, 100.0);
    // The chain follows the main dimension: first the damper's own span, then the rest from its
    // upper edge at 500 to the section's dimension. The last piece has -1 in `Num4` in place of
    // the section's position.
    EXPECT_DOUBLE_EQ(m_module.m_entities[1].Coord3, 100.0);
    EXPECT_DOUBLE_EQ(m_module.m_entities[1].Coord4, 500.0);
    EXPECT_DOUBLE_EQ(m_module.m_entities[2].Coord3, 500.0);
    EXPECT_DOUBLE_EQ(m_module.m_entities[2].Coord4, recuperator.GetDimensionByUnitKind());
    EXPECT_EQ(m_module.m_entities[2].Num4, -1);
}

// --- drain pan -----------------------------------------------------------------------------------

TEST_F(EntityTest, ASlopedPanOfACoilHasItsFourLinesAndItsPlan)
{
    CBaseSect& coil = Add(kCoolingCoil, 1200.0);
    CadEntityWriter out(m_module, 1);
    DrainPanOutline::DrawExecutiveDimensions(out, coil, m_unit, 0.0);
    const Entities lines = Of(m_module.m_entities, 1, kLine);
    ASSERT_EQ(lines.size(), 4u);
    // y = t 35 + 1.5; rims 45 and 65 (the base rim heights).
    EXPECT_DOUBLE_EQ(lines[0].Coord3, 36.5);
    // The base has the full section length. The two rims stand on it with different heights, 45
    // and 65, and the last line starts at the top of the lower rim: 36.5 + 45 = 81.5.
    EXPECT_DOUBLE_EQ(lines[0].Coord2 - lines[0].Coord1, 1200.0);
    EXPECT_DOUBLE_EQ(lines[1].Coord4 - lines[1].Coord3, 45.0);
    EXPECT_DOUBLE_EQ(lines[2].Coord4 - lines[2].Coord3, 65.0);
    EXPECT_DOUBLE_EQ(lines[3].Coord3, 81.5);
    const Entities plan = Of(m_module.m_entities, 4, kRect);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_DOUBLE_EQ(plan[0].Coord2, 1200.0);
    EXPECT_DOUBLE_EQ(plan[0].Coord3, 35.0);
    EXPECT_DOUBLE_EQ(plan[0].Coord4, 1230.0 + 35.0);
    EXPECT_DOUBLE_EQ(plan[0].Valore1, 4.0);
    // The side view and the plan are separate drawing objects, numbered in the order they are
    // drawn. Merging them or swapping the order would change these numbers.
    EXPECT_EQ(lines[0].Num2, 1);
    EXPECT_EQ(plan[0].Num2, 2);
    EXPECT_EQ(m_module.m_nObjects, 2);
}

TEST_F(EntityTest, APanOfLengthZeroTakesTheRunOfPanSections)
{
    for (int i = 0; i < 3; ++i)
        m_unit.Append(std::make_unique<RunSection>(kCoolingCoil, 600.0));
    const CBaseSect& first = *m_unit.At(1);
    // The run of 3 x 600 mm loses the 20 mm only if its last section has a division on side 2. The
    // test asks the section, so the expectation is 1780 or 1800 according to the unit's own rule.
    const double endDivider = m_unit.At(3)->HasPanelDivision(2) != 0 ? 20.0 : 0.0;
    EXPECT_DOUBLE_EQ(DrainPanOutline::RunLength(first, m_unit, 20.0), 1800.0 - endDivider);
    CadEntityWriter out(m_module, 1);
    DrainPanOutline::DrawExecutiveDimensions(out, first, m_unit, 0.0);
    // The drawing is not given the 20 mm, so it must arrive at the same run length by itself. The
    // base line is the first entity drawn.
    EXPECT_DOUBLE_EQ(m_module.m_entities.front().Coord2 - m_module.m_entities.front().Coord1, 1800.0 - endDivider);
}

TEST_F(EntityTest, ASectionOfAnotherKindWithoutLengthAddsNoPan)
{
    m_unit.Append(std::make_unique<RunSection>(kCellFilter, 600.0));
    CadEntityWriter out(m_module, 1);
    DrainPanOutline::DrawExecutiveDimensions(out, *m_unit.At(1), m_unit, 0.0);
    EXPECT_TRUE(m_module.m_entities.empty());
    // The decision has to fall before a drawing object is opened; otherwise an empty object would
    // be counted although no entity is drawn.
    EXPECT_EQ(m_module.m_nObjects, 0);
}

// --- drop separator ------------------------------------------------------------------------------

TEST_F(EntityTest, WithoutACatalogueRowTheSeparatorTakesThePartsSize)
{
    CBaseSect& coil = Add(kCoolingCoil, 1000.0);
    CadEntityWriter out(m_module, 1);
    SeparatorEntities::DrawSeparator(out, coil, m_unit, 500.0, 100.0, false, std::nullopt);
    const Entities side = Of(m_module.m_entities, 1, kRect);
    ASSERT_EQ(side.size(), 3u);
    // y0 = (IH 1000 - 30 - Alt1 1000) / 2 + F 20 + k 15 = 20; height Alt1.
    EXPECT_DOUBLE_EQ(side[0].Coord4, 20.0);
    // In these rectangles `Coord4` is the lower edge and `Coord3` the upper one, the reverse of
    // the damper frames and flanges. The upper edge is 20 + 1000 = 1020.
    EXPECT_DOUBLE_EQ(side[0].Coord3, 1020.0);
    const Entities roof = Of(m_module.m_entities, 4, kRect);
    ASSERT_EQ(roof.size(), 3u);
    // Width: the level value 1200; z0 = (1160 - 1200) / 2 + 40 = 20.
    EXPECT_DOUBLE_EQ(roof[0].Coord4, 20.0);
    EXPECT_DOUBLE_EQ(roof[0].Coord3, 1220.0);
    // The blades stand half the separator's depth apart, 50 mm, and each takes two lines, so 24
    // blades give 48 lines.
    EXPECT_EQ(Of(m_module.m_entities, 4, kLine).size(), 2u * 24u);   // 1200 / (100 / 2) blades
    EXPECT_EQ(Of(m_module.m_entities, 1, kLine).size(), 2u) << "the last section closes the gap";
}

TEST_F(EntityTest, ACatalogueSizeLessItsMarginsIsCentredAndACoilBeforeACoilLeavesTheGap)
{
    CBaseSect& coil = Add(kCoolingCoil, 1000.0);
    // The coil behind the first one is what suppresses the closing lines on wall 1; with the coil
    // as the last section of the unit two lines would be drawn there.
    Add(kHeatingCoil, 600.0);
    CadEntityWriter out(m_module, 1);
    SeparatorEntities::DrawSeparator(out, coil, m_unit, 500.0, 100.0, false, SeparatorEntities::Size{700.0, 480.0});
    const Entities side = Of(m_module.m_entities, 1, kRect);
    ASSERT_EQ(side.size(), 3u);
    // H = 480 - 2 x 30; y0 = (1000 - 30 - 420) / 2 + 35 = 310.
    EXPECT_DOUBLE_EQ(side[0].Coord4, 310.0);
    // The margins come off before centring, so the height is 420 and the upper edge 310 + 420 =
    // 730. The 35 in the lower edge is again frame offset 20 plus clearance 15.
    EXPECT_DOUBLE_EQ(side[0].Coord3, 730.0);
    EXPECT_TRUE(Of(m_module.m_entities, 1, kLine).empty());
}

TEST_F(EntityTest, ASeparatorDeeperThanTwiceItsWidthHasNoBlades)
{
    CBaseSect& coil = Add(kCoolingCoil, 1000.0);
    CadEntityWriter out(m_module, 1);
    // The width is 700 - 2 x 30 = 640 and the depth 1281, so the blades would stand 640.5 apart.
    // 640 / 640.5 truncates to 0 blades; at a depth of 1280 one would still fit.
    SeparatorEntities::DrawSeparator(out, coil, m_unit, 0.0, 2.0 * 640.0 + 1.0, false, SeparatorEntities::Size{700.0, 480.0});
    EXPECT_TRUE(Of(m_module.m_entities, 4, kLine).empty());
}

TEST(SeparatorCode, ByKind)
{
    // The codes do not follow the order of the kinds, so each kind is checked on its own.
    EXPECT_EQ(SeparatorEntities::SeparatorCode(kCoolingCoil), 1);
    EXPECT_EQ(SeparatorEntities::SeparatorCode(kPackHumidifier), 5);
    EXPECT_EQ(SeparatorEntities::SeparatorCode(kSteamHumidifier), 4);
    EXPECT_EQ(SeparatorEntities::SeparatorCode(kSprayHumidifier), 2);
}

// --- previous fan on the deck ---------------------------------------------------------------------

TEST(PreviousFan, IsTheNearestFanBeforeTheSectionOnItsDeck)
{
    GeometryUnit unit{UnitLayout{{{kFan}, {kCellFilter}, {kFan}, {kHeatingCoil}, {kPlenum}}}};
    EXPECT_EQ(FindPreviousFan(unit, 5), unit.At(3));
    // Section 3 is a fan itself. The search starts before the section asked, so it finds the fan
    // at 1 and not section 3.
    EXPECT_EQ(FindPreviousFan(unit, 3), unit.At(1));
    EXPECT_EQ(FindPreviousFan(unit, 1), nullptr);
    GeometryUnit decks{UnitLayout{{{kFan, true}, {kCellFilter}, {kPlenum}}}};
    EXPECT_EQ(FindPreviousFan(decks, 3), nullptr) << "the fan of the other deck does not count";
    // The unit has three sections, so position 9 is past its end. The search must answer with null
    // there as well, without reading a section that does not exist.
    EXPECT_EQ(FindPreviousFan(decks, 9), nullptr);
}

} // namespace
