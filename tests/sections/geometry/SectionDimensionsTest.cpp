// Sizes of a section in its unit: profile, profile class, panel reduction and thickness, casing
// area, overall height and the values a section gives while its catalogue data are not loaded.
#include "GeometryUnit.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr int kCoilKind = 1;

// A section whose catalogue data count as loaded, with a chosen factor and deck.
class LoadedSection : public CBaseSect
{
public:
    LoadedSection(double factor, bool onTop, double length) : CBaseSect(nullptr, 1)
    {
        m_bCatalogLoaded = true;
        m_dFactor = factor;
        m_bOnTop = onTop;
        m_dLength = length;
    }
};

struct ProfileCase
{
    const char* name;
    int serie;
    int panelCode;
    double factor;
    bool onTop;
    double expected;   // mm
};

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

class ProfileSizeTest : public ::testing::TestWithParam<ProfileCase>
{
};

} // namespace

// Component frame 45 mm (the base's). Factor 1: panel thickness - 45 + 5 (code 1: 35 - 40 = -5);
// otherwise panel thickness + 5 (code 2: 55). Upper deck adds the profile width and 30 (40 and
// 60 for Serie 3 and 4): Serie 3, code 1: -5 + 40 + 40 = 75.
TEST_P(ProfileSizeTest, AddsUpAsWorkedOut)
{
    const ProfileCase& c = GetParam();
    GeometryUnit unit(UnitLayout{{}, -1, -1, false, false, c.serie});
    unit.m_nPanelCode = c.panelCode;
    unit.Append(std::make_unique<LoadedSection>(c.factor, c.onTop, 600.0));
    EXPECT_DOUBLE_EQ(unit.At(1)->GetProfileSize(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, ProfileSizeTest,
                         ::testing::Values(ProfileCase{"FactorOneCode1", 1, 1, 1.0, false, -5.0},
                                           ProfileCase{"OtherFactorCode2", 1, 2, 1.2, false, 55.0},
                                           ProfileCase{"OtherFactorUnknownCode", 1, 7, 1.2, false, 35.0},
                                           ProfileCase{"UpperDeckSerie3", 3, 1, 1.0, true, 75.0},
                                           ProfileCase{"UpperDeckSerie2", 2, 4, 1.2, true, 65.0 + 50.0 + 30.0}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct SizeClassCase
{
    int size;
    double width;   // mm
};

void PrintTo(const SizeClassCase& c, std::ostream* os) { *os << c.size << " " << c.width; }

class SizeClassTest : public ::testing::TestWithParam<SizeClassCase>
{
};

} // namespace

TEST_P(SizeClassTest, ClassOfThePartSize)
{
    GeometryUnit unit(UnitLayout{{{1}}});
    unit.m_nSizeIndex = GetParam().size;
    EXPECT_DOUBLE_EQ(unit.At(1)->GetSizeClassWidth(), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeClassTest,
                         ::testing::Values(SizeClassCase{12, 40.0}, SizeClassCase{13, 50.0}, SizeClassCase{16, 50.0},
                                           SizeClassCase{17, 60.0}));

TEST(SectionDimensions, PanelReductionOnlyAfterTheFirstPanelOfNarrowProfiles)
{
    GeometryUnit serie1(UnitLayout{{{1}}});
    EXPECT_EQ(serie1.At(1)->GetPanelReduction(1), 0.0);
    EXPECT_EQ(serie1.At(1)->GetPanelReduction(2), 4.0);
    GeometryUnit serie4(UnitLayout{{{1}}, -1, -1, false, false, 4});
    EXPECT_EQ(serie4.At(1)->GetPanelReduction(2), 0.0);
}

TEST(SectionDimensions, PanelThicknessByCode)
{
    GeometryUnit unit(UnitLayout{{{1}}});
    const int expected[] = {30, 35, 50, 25, 60, 30};   // codes 0 to 5
    for (int code = 0; code <= 5; ++code) {
        unit.m_nPanelCode = code;
        EXPECT_EQ(unit.At(1)->GetPanelThickness(), expected[code]) << "code " << code;
    }
}

// (Altezza 900 + Base 1200) x 1240 mm / 10^6 = 2.604 m²; overall height 1100 + 70 (code 1);
// inner width 1160 truncated; centring (1100 - 1000) / 2 and (1230 - 1100) / 2.
TEST(SectionDimensions, LoadedSectionInItsUnit)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<LoadedSection>(1.0, false, 1234.5));
    const CBaseSect* s = unit.At(1);
    EXPECT_NEAR(s->GetCasingArea(), 2.604, 1e-12);
    EXPECT_DOUBLE_EQ(s->GetDimensionByUnitKind(), 1170.0);
    EXPECT_EQ(s->GetUnitDimension(), 1160);
    EXPECT_DOUBLE_EQ(s->GetCentringOffsetX(), 50.0);
    EXPECT_DOUBLE_EQ(s->GetCentringOffsetY(), 65.0);
    EXPECT_EQ(s->GetSectionSize(), std::make_pair(1200, 1000));
}

TEST(SectionDimensions, NotLoadedSectionHasNoSize)
{
    GeometryUnit unit(UnitLayout{{{1, false, 1200.0}}});
    const CBaseSect* s = unit.At(1);
    EXPECT_EQ(s->GetLength(), -1.0);
    EXPECT_EQ(s->GetDimensionByUnitKind(), 0.0);
    EXPECT_EQ(s->GetUnitDimension(), 0);
}

namespace {

// A loaded section 600 mm long that may close its panels towards the previous section.
class PanelSection : public CBaseSect
{
public:
    explicit PanelSection(int division) : CBaseSect(nullptr, 1), m_nDivision(division)
    {
        m_bCatalogLoaded = true;
        m_dLength = 600.0;
    }
    int PanelDivisionAnswer(int type) const override { return type == 2 ? m_nDivision : 0; }

private:
    int m_nDivision;
};

} // namespace

TEST(SectionDimensions, PanelLengthLosesTheCornerAtADivision)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<PanelSection>(0));
    unit.Append(std::make_unique<PanelSection>(1));
    EXPECT_DOUBLE_EQ(unit.At(1)->GetPanelLength(), 600.0);
    EXPECT_DOUBLE_EQ(unit.At(2)->GetPanelLength(), 570.0);   // 600 - corner 30 (Serie 1)
}

// Serie 1, panel code 1: a module's first section starts at 70 / 2 - 15 = 20 mm, plus the
// clearance 15 when its start (5 mm) lies within it: 40; a later one at corner 30 + start 600 +
// profile 40 = 670. The profile offset kept is the result less the profile width.
TEST(SectionDimensions, FirstProfileOffsetInTheModule)
{
    GeometryUnit unit(UnitLayout{{{kCoilKind}, {kCoilKind}}});
    EXPECT_DOUBLE_EQ(unit.At(1)->GetKindOffset(5.0), 40.0);
    EXPECT_DOUBLE_EQ(unit.At(1)->GetKindOffset(100.0), 120.0);
    EXPECT_DOUBLE_EQ(unit.At(2)->GetKindOffset(600.0), 670.0);
}
