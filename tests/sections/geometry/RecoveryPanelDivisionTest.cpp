// The panel divisions and the damper-opening panels of the heat-recovery sections, on hand
// calculations from the casing constants of Serie 1 (profile 40 mm, corner 30, clearance 15,
// allowance 30) and panel code 1 (double panel 70 mm, profile offset 70 / 2 − 15 = 20 mm).
#include "GeometryUnit.h"
#include "PanelModuleFake.h"

#include "sections/core/CAccessorioInfo.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A damper record as the damper sizing leaves it: its size text "WxH" names the width along the
// blades first and the height across the blade rows second (a text read back with Parse lands
// the other way round in the record's two sizes).
void SizeDamper(PanelDivisionInfo& record, const QString& size)
{
    record.Parse(size);
    std::swap(record.m_dFirstSize, record.m_dSecondSize);
}

// A wheel section with a chosen wheel, of a set length.
class CalculatedWheel : public CRecupRotativoSect
{
public:
    explicit CalculatedWheel(double length) : CRecupRotativoSect(nullptr)
    {
        m_bCatalogLoaded = true;
        m_bCalculated = true;
        SetLength(length);
    }
    void SetExhaustDamper(const QString& size) { SizeDamper(GetDamper(kExhaustDamper).GetPanelDivision(), size); }
};

struct WheelUnit
{
    WheelUnit(double length, bool stacked, int before, int after)
        : unit(UnitLayout{{{before}}, -1, -1, false, stacked, 1})
    {
        auto section = std::make_unique<CalculatedWheel>(length);
        wheel = section.get();
        unit.Append(std::move(section));
        unit.Append(std::make_unique<CBaseSect>(nullptr, after));
    }
    GeometryUnit unit;
    CalculatedWheel* wheel;
};

// A plate section with a chosen pack, of a set length.
class CalculatedPlate : public CRecupStaticoSect
{
public:
    explicit CalculatedPlate(double length) : CRecupStaticoSect(nullptr)
    {
        m_bCatalogLoaded = true;
        m_bCalculated = true;
        TakeChosenPack(PlateExchangerSolution(), 0);
        SetLength(length);
    }
    // A stored solution whose row holds no engine index.
    void TakePackWithoutIndex() { TakeChosenPack(PlateExchangerSolution(), -1); }
    void SetExhaustDamper(const QString& size) { SizeDamper(GetDamper(kExhaustDamper).GetPanelDivision(), size); }
    void SetUprightPack()
    {
        CAccessorioInfo layout;
        layout.IDValAccessorio = kLayoutUpright;
        m_mapAccessories.insert(kLayoutAccessory, layout);
    }
};

struct PlateUnit
{
    PlateUnit(double length, bool stacked, int before, int after)
        : unit(UnitLayout{{{before}}, -1, -1, false, stacked, 1})
    {
        auto section = std::make_unique<CalculatedPlate>(length);
        plate = section.get();
        unit.Append(std::move(section));
        auto next = std::make_unique<CBaseSect>(nullptr, after);
        next->SetLength(500.0);
        unit.Append(std::move(next));
    }
    GeometryUnit unit;
    CalculatedPlate* plate;
};

constexpr double kPartition = 1000.0 + 2.0 * 20.0;   // inner height + 2 × profile offset, mm

TEST(WheelPanelDivisions, AShortWheelBesideTheSupplyPartTakesThePartitionAsReferenceHeight)
{
    WheelUnit u(2000.0, false, kPlenum, kPlenum);
    PanelModuleFake module;
    module.m_dStart = 500.0;
    u.wheel->CalcPanelDivisions(module);
    EXPECT_TRUE(module.m_bComplete);
    EXPECT_DOUBLE_EQ(module.m_dHeightOverride, kPartition);
    EXPECT_DOUBLE_EQ(module.m_dStart, 500.0);
}

TEST(WheelPanelDivisions, ALongWheelClearsTheEndFlagAndStartsOneProfileBeforeItsEnd)
{
    WheelUnit u(2500.0, false, kPlenum, kPlenum);
    PanelModuleFake module;
    module.m_abEndMarks = {true, true};
    u.wheel->CalcPanelDivisions(module);
    EXPECT_FALSE(module.m_abEndMarks[1]);
    EXPECT_TRUE(module.m_abEndMarks[0]);
    EXPECT_DOUBLE_EQ(module.m_dStart, 2500.0 - 40.0);
}

TEST(WheelPanelDivisions, TheUpperPieceOpensBothSidesAboveTheSupplyPart)
{
    WheelUnit u(2000.0, false, kPlenum, kPlenum);
    PanelModuleFake module;
    module.m_nVariant = 1;
    module.m_abEndMarks = {true, true};
    u.wheel->CalcPanelDivisions(module);
    EXPECT_TRUE(module.m_abOpening[0]);
    EXPECT_TRUE(module.m_abOpening[1]);
    // No section on an upper deck: the end flag goes; supply part Altezza 900 + double panel 70.
    EXPECT_FALSE(module.m_abEndMarks[1]);
    EXPECT_DOUBLE_EQ(module.m_dHeightOverride, 970.0);
    EXPECT_DOUBLE_EQ(module.m_dStart, 2000.0);
}

TEST(WheelPanelDivisions, FurtherPiecesAreLeftOut)
{
    WheelUnit u(2000.0, false, kPlenum, kPlenum);
    for (int piece : {2, 3}) {
        PanelModuleFake module;
        module.m_nVariant = piece;
        u.wheel->CalcPanelDivisions(module);
        EXPECT_FALSE(module.m_bComplete) << piece;
        EXPECT_TRUE(module.All().empty()) << piece;
    }
}

struct StackedCase
{
    const char* name;
    int before;
    size_t profiles;
};

class StackedWheelTest : public ::testing::TestWithParam<StackedCase> {};

TEST_P(StackedWheelTest, FourProfilesStandAtTheWheelWhenItFollowsASection)
{
    WheelUnit u(2000.0, true, GetParam().before, kPlenum);
    PanelModuleFake module;
    module.m_dStart = 700.0;
    u.wheel->CalcPanelDivisions(module);
    const auto placed = module.All();
    ASSERT_EQ(placed.size(), GetParam().profiles);
    for (const auto& p : placed) {
        EXPECT_DOUBLE_EQ(p.omega.POSXOMEGA, 700.0);
        // Side walls take the inner height, top and bottom the inner width.
        EXPECT_DOUBLE_EQ(p.omega.LUNGHEZZA, p.wall == 1 || p.wall == 3 ? 1000.0 : 1160.0) << p.wall;
    }
}

INSTANTIATE_TEST_SUITE_P(Neighbours, StackedWheelTest, ::testing::Values(
    StackedCase{"AfterAPlenum", kPlenum, 4}, StackedCase{"AfterAJunction", kJunction, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WheelPanelDivisions, AStackedUnitNeedsSixWalls)
{
    WheelUnit u(2000.0, true, kPlenum, kPlenum);
    PanelModuleFake module;
    module.m_nWalls = 4;
    u.wheel->CalcPanelDivisions(module);
    EXPECT_TRUE(module.All().empty());
}

// The piece below a stacked wheel measures from its own start, wherever the wheel stands in its
// deck's run: the wheel from 0 over L = 2000, the ring it shares with the plenum after it at
// L − K = 2000 − 30 = 1970 on both side walls, the roof and the floor.
TEST(WheelPanelDivisions, TheStackedUnitsPieceBelowTheWheelRingsItsEndFromItsOwnStart)
{
    WheelUnit u(2000.0, true, kPlenum, kPlenum);
    PanelModuleFake module;
    module.m_nVariant = 1;
    module.m_dStart = 700.0;   // the deck's running length where the wheel starts
    u.wheel->CalcPanelDivisions(module);
    EXPECT_DOUBLE_EQ(module.m_dStart, 2000.0);
    const auto placed = module.All();
    ASSERT_EQ(placed.size(), 4u);
    for (const auto& p : placed)
        EXPECT_DOUBLE_EQ(p.omega.POSXOMEGA, 1970.0) << p.wall;
}

TEST(WheelDamperOpening, TheDampersOwnSizeMarksOneBottomPanelNotMarkedYet)
{
    // 800x600 at L = 2000: w = 800 + 30 = 830; 600 < (2000 − 60) × 0.5 = 970, so h = 570.
    WheelUnit u(2000.0, false, kPlenum, kPlenum);
    u.wheel->SetExhaustDamper(QStringLiteral("800x600"));
    PanelModuleFake module;
    module.m_abOpening = {false, true};
    module.m_panels[5] = {{567.0, 827.0, 2}, {572.0, 827.0}, {827.0, 567.0}, {567.0, 827.0}};
    u.wheel->MarkDamperOpening(module, CRecupRotativoSect::kBottomFace);
    EXPECT_EQ(module.m_panels[5][0].mark, 2);
    EXPECT_EQ(module.m_panels[5][1].mark, 0);
    EXPECT_EQ(module.m_panels[5][2].mark, IPanelWallRecord::kOpeningMark);
    EXPECT_EQ(module.m_panels[5][3].mark, 0);
}

TEST(WheelDamperOpening, OnTheSupplyPieceTheTopOpeningSpansTheSectionLessTheNeighboursCorners)
{
    // Plain sections on both sides: 2000 − 30 − 30 = 1940 along, the inner width 1160 across.
    WheelUnit u(2000.0, false, kPlenum, kPlenum);
    u.wheel->SetExhaustDamper(QStringLiteral("800x600"));
    PanelModuleFake module;
    module.m_panels[4] = {{827.0, 567.0}, {1937.0, 1157.0}};
    u.wheel->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[4][0].mark, 0);
    EXPECT_EQ(module.m_panels[4][1].mark, IPanelWallRecord::kOpeningMark);
}

TEST(WheelDamperOpening, ANeighbourJunctionKeepsItsCorner)
{
    WheelUnit u(2000.0, false, kPlenum, kJunction);
    u.wheel->SetExhaustDamper(QStringLiteral("800x600"));
    PanelModuleFake module;
    module.m_panels[4] = {{1937.0, 1157.0}, {1967.0, 1157.0}};
    u.wheel->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[4][0].mark, 0);
    EXPECT_EQ(module.m_panels[4][1].mark, IPanelWallRecord::kOpeningMark);
}

TEST(PlatePanelDivisions, TheSupplyPieceTakesThePartitionAsReferenceHeight)
{
    PlateUnit u(2000.0, false, kPlenum, kPlenum);
    PanelModuleFake module;
    u.plate->CalcPanelDivisions(module);
    EXPECT_TRUE(module.m_bComplete);
    EXPECT_DOUBLE_EQ(module.m_dHeightOverride, kPartition);
}

TEST(PlatePanelDivisions, AShortSectionLeavesOutThePiecesOfASplit)
{
    // The part is 1200 mm wide, narrower than 2300: the section counts as short.
    PlateUnit u(2500.0, false, kPlenum, kPlenum);
    for (int piece : {2, 3}) {
        PanelModuleFake module;
        module.m_nVariant = piece;
        u.plate->CalcPanelDivisions(module);
        EXPECT_FALSE(module.m_bComplete) << piece;
        EXPECT_TRUE(module.All().empty()) << piece;
    }
}

TEST(PlatePanelDivisions, TheUpperPieceOfAShortSectionOpensBothSides)
{
    PlateUnit u(2000.0, false, kPlenum, kPlenum);
    ASSERT_DOUBLE_EQ(u.plate->SplitOffset(), 0.0);   // a new section's
    PanelModuleFake module;
    module.m_nVariant = 1;
    u.plate->CalcPanelDivisions(module);
    EXPECT_TRUE(module.m_bComplete);
    EXPECT_TRUE(module.m_abOpening[0]);
    EXPECT_TRUE(module.m_abOpening[1]);
    // No upper-deck section: both damper division flags, the end flag cleared.
    EXPECT_TRUE(module.m_abDamperDivisions[0]);
    EXPECT_TRUE(module.m_abDamperDivisions[1]);
    EXPECT_FALSE(module.m_abEndMarks[1]);
    EXPECT_GT(module.m_dStart, 0.0);
    EXPECT_DOUBLE_EQ(u.plate->SplitOffset(), module.m_dStart);
}

TEST(PlatePanelDivisions, OnAStackedUnitTheSupplyPieceFollowsItsNeighbourWithFourProfiles)
{
    PlateUnit u(2000.0, true, kPlenum, kPlenum);
    PanelModuleFake module;
    module.m_dStart = 300.0;
    u.plate->CalcPanelDivisions(module);
    // Supply part Altezza 900 + double panel 70.
    EXPECT_DOUBLE_EQ(module.m_dHeightOverride, 970.0);
    EXPECT_TRUE(module.m_abDamperDivisions[0]);
    EXPECT_FALSE(module.m_abDamperDivisions[1]);
    const auto placed = module.All();
    ASSERT_EQ(placed.size(), 4u);
    for (const auto& p : placed)
        EXPECT_DOUBLE_EQ(p.omega.POSXOMEGA, 300.0);
}

TEST(PlatePanelDivisions, ALongStackedSectionMeasuresItsSupplyPieceFromItsSplit)
{
    // L 3000 with a 600x400 recirculation damper: split at 3000 - 400 - 100 = 2500 mm.
    PlateUnit u(3000.0, true, kPlenum, kPlenum);
    SizeDamper(u.plate->GetDamper(CRecuperatoreSect::kRecirculationDamper).GetPanelDivision(), QStringLiteral("600x400"));
    PanelModuleFake module;
    u.plate->CalcPanelDivisions(module);
    EXPECT_DOUBLE_EQ(module.m_dStart, 2500.0);
    ASSERT_EQ(module.All().size(), 4u);
    for (const auto& p : module.All())
        EXPECT_DOUBLE_EQ(p.omega.POSXOMEGA, 2500.0);
    // The recirculation damper sits at the inner height + the 20 mm offset (no pack chosen
    // here, S = 0) and 100 mm in, as on every long stacked section.
    const PanelDivisionInfo& r = u.plate->GetDamper(CRecuperatoreSect::kRecirculationDamper).GetPanelDivision();
    EXPECT_DOUBLE_EQ(r.m_adOpeningHeights.front(), 1020.0);
    EXPECT_DOUBLE_EQ(r.m_adVertOffsets.front(), 100.0);
}

TEST(PlateDamperOpening, TheTopOpeningSpansTheSectionLessTheCornersOfLongNeighbours)
{
    // Plenums of 500 mm (longer than the 15 mm clearance) on both sides: 2000 − 30 − 30.
    PlateUnit u(2000.0, false, kPlenum, kPlenum);
    u.plate->SetExhaustDamper(QStringLiteral("800x600"));
    PanelModuleFake module;
    module.m_panels[4] = {{1942.0, 1157.0}, {1937.0, 1157.0}};
    u.plate->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[4][0].mark, 0);
    EXPECT_EQ(module.m_panels[4][1].mark, IPanelWallRecord::kOpeningMark);
}

TEST(PlateDamperOpening, ASectionWithoutSolutionMarksNothing)
{
    PlateUnit u(2000.0, false, kPlenum, kPlenum);
    u.plate->TakePackWithoutIndex();
    PanelModuleFake module;
    module.m_panels[4] = {{1937.0, 1157.0}};
    u.plate->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[4][0].mark, 0);
}

struct UprightCase
{
    const char* name;
    double largestPanel;   // mm, the unit's two largest panel sizes
    std::vector<int> marks;
};

class PlateUprightPanelTest : public ::testing::TestWithParam<UprightCase> {};

TEST_P(PlateUprightPanelTest, TheExhaustDamperMarksItsPanelsOnTheStartWall)
{
    // Upright pack, exhaust damper 800x600 neither frontal nor on the roof: its panel is the
    // supply part's inner width 1160 by the damper height 600. Beyond the largest panel size
    // marked panels count too, two per damper.
    PlateUnit u(2000.0, false, kPlenum, kPlenum);
    u.plate->SetUprightPack();
    u.plate->SetExhaustDamper(QStringLiteral("800x600"));
    u.unit.m_damper.largestPanelSide = u.unit.m_damper.largestShortPanelSide = GetParam().largestPanel;
    PanelModuleFake module;
    module.m_panels[0] = {{1157.0, 597.0, 2}, {597.0, 1157.0}, {1157.0, 597.0}};
    u.plate->MarkModulePanels(module);
    for (size_t i = 0; i < module.m_panels[0].size(); ++i)
        EXPECT_EQ(module.m_panels[0][i].mark, GetParam().marks[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(LargestPanel, PlateUprightPanelTest, ::testing::Values(
    UprightCase{"WithinThePanelSize", 2000.0, {2, IPanelWallRecord::kOpeningMark, 0}},
    UprightCase{"BeyondThePanelSize", 1000.0, {IPanelWallRecord::kOpeningMark, IPanelWallRecord::kOpeningMark, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
