// Damper sizing of a section face and the placement of the dampers in their openings. Every
// expected size is a hand calculation from the sizing rules (written out beside each case).
#include "GeometryUnit.h"

#include "sections/core/CDamperSizing.h"
#include "sections/core/PanelDivisionInfo.h"

#include <gtest/gtest.h>

namespace {

constexpr int kEndFace = 63;
constexpr int kInnerKind = 475;
constexpr int kOrdinaryKind = 0;
constexpr int kOrdinaryMode = 1;

class DamperSizingTest : public ::testing::Test
{
protected:
    // Serie 1, inner 1160 x 1000 mm, Alt1 1000 mm, level size 1200 mm: face capacity
    // 1000 x 1200 x 2.75 x 3600 / 10^6 = 11880 m³/h.
    void SetUp() override { m_section.kind = 6; }

    CDamperSizing::CornerLengths Size(int kindValue, double airFlow, int mode = kOrdinaryMode)
    {
        return CDamperSizing(m_unit, m_section).Run(m_record, kEndFace, kindValue, mode, false, airFlow);
    }

    GeometryUnit m_unit{UnitLayout{}};
    CDamperSizing::Section m_section;
    PanelDivisionInfo m_record;
};

} // namespace

// Serie 2 (p 50, k 20), IW 1240: w = 1200; 1280 < 2 x 50 + 1240 - 2 x 20 = 1300, kept; the
// table gives 1230 (inner 1160). Height: first 210 + 100 j above 1000 is 1010, less 100: 910
// (inner: 810).
TEST_F(DamperSizingTest, FixedDamperTakesTheTableWidth)
{
    m_unit = GeometryUnit(UnitLayout{{}, -1, -1, false, false, 2});
    m_unit.m_dInnerWidth = 1240.0;
    m_section.caseK = true;
    const CDamperSizing::CornerLengths corners = Size(kOrdinaryKind, 10000.0);
    EXPECT_EQ(m_record.m_strText, QStringLiteral("1230x910"));
    EXPECT_EQ(m_record.m_nCount, 1);
    EXPECT_EQ(corners.first, 40);
    EXPECT_EQ(corners.second, 20);
    EXPECT_EQ(m_unit.GetDamperSettings().depth, 160);
    EXPECT_EQ(m_record.m_nHorzMode, 4);
    EXPECT_EQ(m_record.m_nVertMode, 1);

    m_record = PanelDivisionInfo();
    Size(kInnerKind, 10000.0);
    EXPECT_DOUBLE_EQ(m_record.m_dFirstSize, 1160.0);
    EXPECT_DOUBLE_EQ(m_record.m_dSecondSize, 810.0);
    EXPECT_TRUE(m_record.m_bInnerDamper);
}

TEST_F(DamperSizingTest, HeavyFixedDamperTakesLongCornersAndDeeperFrame)
{
    m_section.caseK = true;
    m_section.damperType = 6;
    m_unit.GetDamperSettings().constructionCode = 3;
    const CDamperSizing::CornerLengths corners = Size(kOrdinaryKind, 10000.0);
    EXPECT_EQ(corners.first, 50);
    EXPECT_EQ(corners.second, 50);
    EXPECT_EQ(m_unit.GetDamperSettings().depth, 170);
}

// Serie 1: R = 1160 + 10 = 1170; w = 1150, and 1230 >= 80 + 1170 - 30 = 1220: 1100. One damper
// needs q = 11880 / 3600 / 4.65 = 0.7097 m²; heights 110 + 100 (j + 1): 610 gives 0.671 m², 710
// gives 0.781 m² (1100 / 710 = 1.55 within 3.6).
TEST_F(DamperSizingTest, EndFaceDamperIsSearchedByFreeArea)
{
    const CDamperSizing::CornerLengths corners = Size(kOrdinaryKind, 10000.0);
    EXPECT_EQ(m_record.m_strText, QStringLiteral("1100x710"));
    EXPECT_EQ(m_record.m_nCount, 1);
    EXPECT_FALSE(m_record.m_bPreset);
    EXPECT_DOUBLE_EQ(m_record.m_dAirFlow, 10000.0);
    EXPECT_EQ(corners.first, 30);
    EXPECT_EQ(corners.second, 20);
    ASSERT_EQ(m_record.m_adOpeningWidths.size(), 1u);
    EXPECT_DOUBLE_EQ(m_record.m_adOpeningWidths[0], 1160.0);
    EXPECT_DOUBLE_EQ(m_record.m_adOpeningHeights[0], 1000.0);
}

// 5000 m³/h is below 0.55 x 11880: the preset text 2x600x400 gives two dampers 400 wide, whose
// height becomes 1110 (1310 for machine 23); each opening (1160 - 405) / 2 = 377.5 mm.
TEST_F(DamperSizingTest, LowAirFlowTakesThePresetText)
{
    m_section.presetText = QStringLiteral("2x600x400");
    Size(kOrdinaryKind, 5000.0);
    EXPECT_TRUE(m_record.m_bPreset);
    EXPECT_EQ(m_record.m_nCount, 2);
    EXPECT_EQ(m_record.m_strText, QStringLiteral("400x1110"));
    ASSERT_EQ(m_record.m_adOpeningWidths.size(), 2u);
    EXPECT_DOUBLE_EQ(m_record.m_adOpeningWidths[1], 377.5);

    m_unit.GetDamperSettings().machineId = 23;
    Size(kOrdinaryKind, 5000.0);
    EXPECT_DOUBLE_EQ(m_record.m_dSecondSize, 1310.0);
}

// Serie 2, IW 3200: R = 3200 > 3100 starts with two dampers, R = (3200 - 345) / 2 = 1427.5,
// w = 1400; q = 11880 / 3600 / 2 / 4.65 = 0.3548 m²; 410 is the first height within the aspect
// limit (1400 / 410 = 3.41) and area (0.574 m²); two dampers take 1110.
TEST_F(DamperSizingTest, WideFaceTakesTwoDampers)
{
    m_unit = GeometryUnit(UnitLayout{{}, -1, -1, false, false, 2});
    m_unit.m_dInnerWidth = 3200.0;
    Size(kOrdinaryKind, 10000.0);
    EXPECT_EQ(m_record.m_nCount, 2);
    EXPECT_EQ(m_record.m_strText, QStringLiteral("1400x1110"));
    ASSERT_EQ(m_record.m_adOpeningWidths.size(), 2u);
    EXPECT_DOUBLE_EQ(m_record.m_adOpeningWidths[0], 1397.5);   // (3200 - 405) / 2
}

TEST_F(DamperSizingTest, InnerHeight955TakesTheLowDamper)
{
    m_unit.m_dInnerHeight = 955.0;
    Size(kOrdinaryKind, 10000.0);
    EXPECT_DOUBLE_EQ(m_record.m_dSecondSize, 510.0);
}

struct InnerWidthCase
{
    const char* preset;
    double width;   // mm, after the inner reduction
};

void PrintTo(const InnerWidthCase& c, std::ostream* os) { *os << c.preset; }

class InnerDamperWidthTest : public DamperSizingTest, public ::testing::WithParamInterface<InnerWidthCase>
{
};

// Inner dampers lose 100 mm up to 600, 150 up to 900, 200 up to 1500, 250 up to 1850 and 300
// beyond (2750 becomes 2400); the widest band's reduction also applies above 4000 mm.
TEST_P(InnerDamperWidthTest, IsReducedByItsBand)
{
    m_section.presetText = QString::fromLatin1(GetParam().preset);
    Size(kInnerKind, 1000.0);
    EXPECT_DOUBLE_EQ(m_record.m_dFirstSize, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Bands, InnerDamperWidthTest,
                         ::testing::Values(InnerWidthCase{"1x600x500", 400.0}, InnerWidthCase{"1x600x800", 650.0},
                                           InnerWidthCase{"1x600x1000", 800.0}, InnerWidthCase{"1x600x1800", 1550.0},
                                           InnerWidthCase{"1x600x2750", 2400.0}, InnerWidthCase{"1x600x3000", 2700.0},
                                           InnerWidthCase{"1x600x4500", 4200.0}));

// Count 2, mode X 4, Serie 2 (p 50): the first damper at 55 - 50 = 5, the second at
// 5 + trunc(345 + 1397.5) = 1747.
TEST_F(DamperSizingTest, RecomputePlacesTwoDampersSideBySide)
{
    m_unit = GeometryUnit(UnitLayout{{}, -1, -1, false, false, 2});
    m_unit.m_dInnerWidth = 3200.0;
    m_unit.GetDamperSettings().largestPanelSide = 2000.0;
    Size(kOrdinaryKind, 10000.0);
    CDamperSizing(m_unit, m_section).Run(m_record, kEndFace, kOrdinaryKind, kOrdinaryMode, true, 10000.0);
    ASSERT_EQ(m_record.m_adHorzOffsets.size(), 2u);
    EXPECT_DOUBLE_EQ(m_record.m_adHorzOffsets[0], 5.0);
    EXPECT_DOUBLE_EQ(m_record.m_adHorzOffsets[1], 1747.0);
    EXPECT_EQ(m_record.m_adVertOffsets.size(), 2u);
    EXPECT_EQ(m_record.m_nLayoutCode, 1);
    EXPECT_EQ(m_record.m_strText, QStringLiteral("1400x1110"));   // sizes untouched
}

// A record that names two dampers but holds one opening places the first and skips the second
// (logged) instead of reading past its lists.
TEST_F(DamperSizingTest, DamperWithoutOpeningIsSkippedNotPlaced)
{
    m_record.m_adOpeningWidths = {1160.0};
    m_record.m_adOpeningHeights = {1000.0};
    m_record.m_nCount = 2;
    m_record.m_dFirstSize = 400.0;
    m_record.m_dSecondSize = 600.0;
    CDamperSizing sizing(m_unit, m_section);
    sizing.Run(m_record, kEndFace, kOrdinaryKind, kOrdinaryMode, true, 10000.0);
    EXPECT_EQ(m_record.m_adHorzOffsets.size(), 1u);
    EXPECT_EQ(m_record.m_adVertOffsets.size(), 1u);
    sizing.SplitPanelWidth(m_record, 2, 5, 0, false);
    EXPECT_EQ(m_record.m_adHorzOffsets.size(), 1u);
}

namespace {

// A mixing box whose catalogue data count as loaded, with its preset texts.
class LoadedMixingBox : public CBaseSect
{
public:
    LoadedMixingBox() : CBaseSect(nullptr, kOneDamperBox)
    {
        m_bCatalogLoaded = true;
        m_dLength = 600.0;
    }
};

} // namespace

TEST(SectionDamper, SectionSizesItsOwnDamperAndKeepsTheCorners)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<LoadedMixingBox>());
    CBaseSect* box = unit.At(1);
    box->GetPanelDivisionText(box, kEndFace, kOrdinaryKind, kOrdinaryMode, false, 10000.0);
    EXPECT_EQ(box->GetPanelDivision().m_strText, QStringLiteral("1100x710"));
    EXPECT_EQ(box->GetDamperCornerLength1(), 30);
    EXPECT_EQ(box->GetDamperCornerLength2(), 20);
    box->GetPanelDivisionText(box, kEndFace, kOrdinaryKind, kOrdinaryMode, true, 10000.0);
    ASSERT_EQ(box->GetPanelDivision().m_adHorzOffsets.size(), 1u);
    EXPECT_DOUBLE_EQ(box->GetPanelDivision().m_adHorzOffsets[0], 30.0);   // (1160 - 1100) / 2
}
