// The mixing box's length by where its dampers sit, on demo size 10 (Serie 1: corner 30 mm,
// clearance 15 mm; MACCHINE gives the damper panel PANNELLO3SERR 345 mm). The damper
// heights are set by hand, so the lengths are hand calculations: raised to a multiple of 10.
#include "SectionRowTest.h"

#include "sections/core/MeasureCache.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"

namespace {

constexpr int kLocation = CCamereMiscela::kLocationAccessory;
constexpr int kType = CCamereMiscela::kDamperTypeAccessory;

struct BoxCase
{
    const char* name;
    std::vector<int> kinds;   // the unit's sections; the box among them
    int boxIndex;
    std::vector<std::pair<int, int>> choices;   // accessory, value of the box
    double boxHeight;         // mm, its damper's first size
    double partHeight;        // mm, the first inner part's damper (return air)
    double exhaustHeight;     // mm, a three-damper box's exhaust damper
    double length;            // mm
};

class MixingBoxLengthTest : public SectionRowTest, public ::testing::WithParamInterface<BoxCase>
{
};

} // namespace

TEST_P(MixingBoxLengthTest, FollowsWhereItsDampersSit)
{
    const BoxCase& c = GetParam();
    auto* box = dynamic_cast<CCamereMiscela*>(Build(c.kinds, c.boxIndex, 1));
    ASSERT_NE(box, nullptr);
    ASSERT_DOUBLE_EQ(m_unit.GetStructurePrices().PANNELLO3SERR, 345.0);
    for (const auto& [accessory, value] : c.choices)
        ASSERT_EQ(box->SetAccessoryValue(accessory, value), 0) << accessory;
    box->GetPanelDivision().m_dFirstSize = c.boxHeight;
    if (CBaseSect* part = box->GetSubSection(0))
        part->GetPanelDivision().m_dFirstSize = c.partHeight;
    if (CBaseSect* part = box->GetSubSection(1))
        part->GetPanelDivision().m_dFirstSize = c.exhaustHeight;
    EXPECT_DOUBLE_EQ(box->GetLength(), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, MixingBoxLengthTest,
    ::testing::Values(
        // a front damper at the start of the run before a coil: in the unit's end wall
        BoxCase{"FrontAtTheStartBeforeACoil", {kMixingBox1, kCoolingCoil}, 0, {}, 700, 0, 0, 0.0},
        // before a filter of a size-10 unit: 280
        BoxCase{"FrontAtTheStartBeforeAFilter", {kMixingBox1, kCellFilter}, 0, {}, 700, 0, 0, 280.0},
        // inside the run before a coil without a door: 280 - 30 = 250
        BoxCase{"FrontInsideTheRun", {kCoolingCoil, kMixingBox1, kHeatingCoil}, 1, {}, 700, 0, 0, 250.0},
        // the damper panel of the front left out (accessory 268 at 713)
        BoxCase{"FrontWithoutItsPanel", {kCoolingCoil, kMixingBox1, kHeatingCoil}, 1, {{268, 713}}, 700, 0, 0, 0.0},
        // an inner damper below 1110 mm: at least 275, raised to 280
        BoxCase{"InnerDamper", {kCoolingCoil, kMixingBox1, kHeatingCoil}, 1, {{kType, 475}}, 700, 0, 0, 280.0},
        // an inner damper of 1200 mm: at least 500
        BoxCase{"TallInnerDamper", {kCoolingCoil, kMixingBox1, kHeatingCoil}, 1, {{kType, 475}}, 1200, 0, 0, 500.0},
        // on the top wall: its damper's height, 705 raised to 710
        BoxCase{"TopDamper", {kMixingBox1, kCoolingCoil}, 0, {{kLocation, 61}}, 705, 0, 0, 710.0},
        // on the side wall before a section with a door: 700 + 150
        BoxCase{"SideDamperBeforeAnInspection", {kMixingBox1, kInspection, kCoolingCoil}, 0, {{kLocation, 62}}, 700, 0,
                0, 850.0},
        // two dampers, the return damper on top: its height, raised to 610 by the door the box
        // has before the coil
        BoxCase{"TwoDampersReturnOnTop", {kMixingBox2, kCoolingCoil}, 0, {}, 700, 600, 0, 610.0},
        // two dampers, the box's on top: the taller of the two
        BoxCase{"TwoDampersBoxOnTop", {kMixingBox2, kCoolingCoil}, 0, {{kLocation, 61}}, 700, 600, 0, 700.0},
        // three dampers in a row: box 500 + exhaust 400 + damper panel 345 = 1245, raised to 1250
        BoxCase{"ThreeDampersInARow", {kCoolingCoil, kMixingBox3, kFan}, 1, {}, 500, 300, 400, 1250.0},
        // beyond 2400 mm laid out symmetrically: v = (1300 + 1200) / 2 - 20 = 1230, lowered in
        // steps of 10 to 1200 (not above the box's 1200); 2 x (40 + 15) + 2 x 1200 = 2510
        BoxCase{"ThreeDampersSymmetric", {kCoolingCoil, kMixingBox3, kFan}, 1, {}, 1200, 300, 1300, 2510.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A costing pass keeps the box's length while it runs; once it ends a damper changed by the user
// gives the box its new length (no value of the pass is left over).
TEST_F(SectionRowTest, AMixingBoxMeasuresAfreshOnceTheCostingPassEnds)
{
    auto* box = dynamic_cast<CCamereMiscela*>(Build({kCoolingCoil, kMixingBox1, kHeatingCoil}, 1, 1));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->SetAccessoryValue(kType, 475), 0);   // an inner damper
    box->GetPanelDivision().m_dFirstSize = 700;
    {
        const MeasureCache::Scope pass;
        EXPECT_DOUBLE_EQ(box->GetLength(), 280.0);
        box->GetPanelDivision().m_dFirstSize = 1200;
        EXPECT_DOUBLE_EQ(box->GetLength(), 280.0) << "measured twice in one pass";
    }
    EXPECT_DOUBLE_EQ(box->GetLength(), 500.0);
}

// At the start of the run before a filter a box of a large unit (DEMO 20, 1660 mm tall; the small
// sizes up to 14 always take it) takes the 280 mm when the supply part rises more than 1500 mm
// over the lowering a plate exchanger's check gave the unit (its recovery offset): 1660 − 0, but
// not 1660 − 305 = 1355.
TEST_F(SectionRowTest, BeforeAFilterOfALargeUnitTheRunEndFollowsThePlatesLowering)
{
    auto* box = dynamic_cast<CCamereMiscela*>(Build({kMixingBox1, kCellFilter}, 0, 1));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 20, 40000));
    box->GetPanelDivision().m_dFirstSize = 700;
    EXPECT_DOUBLE_EQ(box->GetLength(), 280.0);
    m_unit.SetRecoveryOffset(305.0);
    EXPECT_DOUBLE_EQ(box->GetLength(), 0.0);
}
