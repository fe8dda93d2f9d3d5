// The unit's weight, part lengths with their transport breaks and junction runs, the base-frame
// height, and the split section of the drawing, on units of fake sections whose lengths and
// weights are set by hand (expected sums added up by hand).
#include "FakeSection.h"
#include "offer/UnitMeasures.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr int kFilter = 10;
constexpr int kThreeDamperBox = 8;
constexpr int kUserPlenum = 16;
constexpr int kSprayHumidifier = 19;
constexpr int kFan = 21;
constexpr int kJunction = 25;

class UnitMeasuresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 3; });
        m_measures.MaxModuleLength = 5080;
    }
    double Length(int part) { return m_measures.CalcPartLength(m_unit.GetGeometry(), part); }

    COffer m_unit;
    UnitMeasures m_measures;
};

TEST_F(UnitMeasuresTest, WeightSumsTheSectionsAndNeedsThePanelisation)
{
    Add(m_unit, kFilter, 500).weight = 100.0;
    Add(m_unit, kFan, 1200).weight = 250.5;
    Add(m_unit, kFilter, 500).weight = 80.0;
    EXPECT_DOUBLE_EQ(m_measures.CalcWeight(m_unit, [] { return true; }), 430.5);
    EXPECT_DOUBLE_EQ(m_measures.SectionsWeight, 430.5);
    EXPECT_DOUBLE_EQ(m_measures.CalcWeight(m_unit, [] { return false; }), -99.0);
    EXPECT_DOUBLE_EQ(m_measures.Weight, 430.5);
    m_measures.ProductionPanelMode = true;
    EXPECT_DOUBLE_EQ(m_measures.CalcWeight(m_unit, [] { return false; }), 430.5);
}

TEST_F(UnitMeasuresTest, WeightIsZeroWhileASectionHasNone)
{
    Add(m_unit, kFilter, 500).weight = 100.0;
    Add(m_unit, kFan, 1200).weight = -1.0;
    EXPECT_EQ(m_measures.CalcWeight(m_unit, [] { return true; }), 0.0);
    EXPECT_EQ(m_measures.Weight, 100.0);
    EXPECT_EQ(m_measures.SectionsWeight, 0.0);
}

TEST_F(UnitMeasuresTest, WithoutSizeNoPanelisationRuns)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = -1; });
    bool ran = false;
    EXPECT_EQ(m_measures.CalcWeight(m_unit, [&] { return ran = true; }), 0.0);
    EXPECT_FALSE(ran);
}

TEST_F(UnitMeasuresTest, TransportBreakWhereTheRunReachesTheLimit)
{
    for (double length : {2000.0, 2000.0, 1500.0, 800.0})
        Add(m_unit, kFilter, length);
    EXPECT_EQ(Length(0), 6300.0);
    EXPECT_EQ(m_measures.SupplyBreakIndex, 2);   // 2000 + 2000 + 1500 = 5500 >= 5080
    EXPECT_EQ(m_measures.SupplyRunLength, 6300);
}

TEST_F(UnitMeasuresTest, LongMixingBoxCarriesOnlyItsSecondHalfIntoTheRun)
{
    Add(m_unit, 6, 3000).With(26, 62).splitLength = 1500;   // carried in halves at a transport split
    Add(m_unit, kFilter, 2500);
    Add(m_unit, kFilter, 1000);
    EXPECT_EQ(Length(0), 6500.0);
    EXPECT_EQ(m_measures.SupplyRunLength, 5000);   // 1500 + 2500 + 1000
    EXPECT_EQ(m_measures.SupplyBreakIndex, -1);
}

TEST_F(UnitMeasuresTest, JunctionClosesItsRun)
{
    Add(m_unit, kFilter, 1200);
    Add(m_unit, kFilter, 900);
    Add(m_unit, kJunction, 100);
    Add(m_unit, kFilter, 700);
    EXPECT_EQ(Length(0), 2900.0);
    ASSERT_EQ(m_measures.JunctionRuns().count(2), 1u);
    EXPECT_EQ(m_measures.JunctionRuns().at(2).length, 2200);   // 1200 + 900 + its own 100
    EXPECT_EQ(m_measures.SupplyRunLength, 700);
    EXPECT_EQ(m_measures.SupplyBreakIndex, -1);
}

TEST_F(UnitMeasuresTest, UpperDeckAndUnavailableLengths)
{
    Add(m_unit, kFilter, 1000);
    Add(m_unit, kFilter, 800, true);
    Add(m_unit, kFilter, 1000);
    EXPECT_EQ(Length(0), 2000.0);
    Add(m_unit, kFilter, -1);
    EXPECT_EQ(Length(0), -1.0);
}

TEST_F(UnitMeasuresTest, ReturnAndSupplyParts)
{
    Add(m_unit, kFilter, 1000);
    Add(m_unit, kFilter, 1000);
    Add(m_unit, kThreeDamperBox, 1500);
    Add(m_unit, kFan, 1000);
    EXPECT_EQ(Length(1), 2000.0);   // before the level split
    EXPECT_EQ(Length(0), 2500.0);   // from the mixing box on
}

TEST_F(UnitMeasuresTest, NoReturnPartLeavesItsRunAlone)
{
    Add(m_unit, kFilter, 1000);
    m_measures.ReturnRunLength = 77;
    m_measures.ReturnBreakIndex = 7;
    EXPECT_EQ(Length(1), 0.0);
    EXPECT_EQ(m_measures.ReturnRunLength, 77);
    EXPECT_EQ(m_measures.ReturnBreakIndex, 7);
    COffer empty;
    EXPECT_EQ(m_measures.CalcPartLength(empty.GetGeometry(), 0), 0.0);
    EXPECT_EQ(m_measures.SupplyBreakIndex, -1);
}

TEST_F(UnitMeasuresTest, SplitAtAFanEndsThePartBeforeIt)
{
    Add(m_unit, kFilter, 1000);
    Add(m_unit, kFan, 1200).splitOption = 1;
    Add(m_unit, kFilter, 700);
    Add(m_unit, kFilter, 700);
    Add(m_unit, kFilter, 700);
    m_unit.ScanSections();
    const UnitGeometry& g = m_unit.GetGeometry();
    EXPECT_EQ(g.GetSplitSectionIndex(), 1);
    EXPECT_TRUE(g.IsSplitAtFan());
    EXPECT_FALSE(g.IsSplitAtPlenum());
    EXPECT_EQ(Length(0), 1000.0);
}

struct SplitCase
{
    const char* name;
    std::vector<int> kinds;    // the fan asks for a split; user plenums carry accessory 232
    int plenumValue;           // 616 or 617
    bool upperLast;            // the last section on the upper deck
    int splitIndex;
    bool atFan;
    bool atPlenum;
    int markedFan;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.plenumValue << " " << c.upperLast << " " << c.splitIndex; }

class SplitSection : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitSection, IsLocatedByTheFanAndPlenumRules)
{
    const SplitCase& c = GetParam();
    COffer unit;
    for (size_t i = 0; i < c.kinds.size(); ++i) {
        FakeSection& s = Add(unit, c.kinds[i], 700, c.upperLast && i + 1 == c.kinds.size());
        if (c.kinds[i] == kFan)
            s.splitOption = 1;
        if (c.kinds[i] == kUserPlenum)
            s.With(232, c.plenumValue);
    }
    unit.ScanSections();
    const UnitGeometry& g = unit.GetGeometry();
    EXPECT_EQ(g.GetSplitSectionIndex(), c.splitIndex);
    EXPECT_EQ(g.IsSplitAtFan(), c.atFan);
    EXPECT_EQ(g.IsSplitAtPlenum(), c.atPlenum);
    EXPECT_EQ(g.GetMarkedSplitFan(), c.markedFan);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitSection,
    ::testing::Values(
        SplitCase{"FanInTheMiddle", {kFilter, kFan, kFilter, kFilter, kFilter}, 0, false, 1, true, false, -1},
        SplitCase{"FanTooNearTheEnd", {kFilter, kFilter, kFilter, kFan, kFilter}, 0, false, -1, false, false, -1},
        SplitCase{"FanWithUpperDeck", {kFilter, kFan, kFilter, kFilter, kFilter}, 0, true, -1, false, false, -1},
        SplitCase{"FanInTheReturnPart", {kFan, kFilter, kThreeDamperBox, kFilter, kFilter}, 0, false, -1, false,
                  false, 0},
        SplitCase{"PlenumAsked", {kFilter, kUserPlenum, kFilter}, 616, false, 1, false, true, -1},
        SplitCase{"PlenumAskedWithUpperDeck", {kFilter, kUserPlenum, kFilter}, 616, true, 1, false, true, -1},
        SplitCase{"FanFollowedByAPlenumSplit", {kFilter, kFan, kFilter, kUserPlenum, kFilter, kFilter}, 617, false, 1,
                  true, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CancelledFanSplit, LeavesTheDeckRulesAlone)
{
    COffer unit;
    Add(unit, kFilter, 700);
    Add(unit, kFan, 700).splitOption = 1;
    Add(unit, kFilter, 700);
    Add(unit, kFilter, 700);
    Add(unit, kFilter, 700, true);
    unit.ScanSections();
    EXPECT_EQ(unit.GetGeometry().GetSplitSectionIndex(), -1);
    EXPECT_FALSE(unit.GetSectionAt(0)->IsLevelEnd());   // the first section does not end its deck
}

struct BaseFrameCase
{
    int basamento;
    int material;
    bool spray;
    int expected;
};

void PrintTo(const BaseFrameCase& c, std::ostream* os) { *os << c.basamento << " " << c.material << " " << c.spray << " " << c.expected; }

class BaseFrameHeight : public ::testing::TestWithParam<BaseFrameCase>
{
};

TEST_P(BaseFrameHeight, ByFrameMaterialAndHumidifier)
{
    const BaseFrameCase& c = GetParam();
    COffer unit;
    Add(unit, kFilter, 500);
    if (c.spray)
        Add(unit, kSprayHumidifier, 900);
    EXPECT_EQ(UnitMeasures::GetBaseFrameHeight(unit.GetGeometry(), c.basamento, c.material), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaseFrameHeight,
                         ::testing::Values(BaseFrameCase{3, 1, false, 120}, BaseFrameCase{3, 2, false, 100},
                                           BaseFrameCase{2, 1, false, 80}, BaseFrameCase{4, 1, false, 200},
                                           BaseFrameCase{1, 1, false, 0}, BaseFrameCase{2, 1, true, 120},
                                           BaseFrameCase{4, 1, true, 200}, BaseFrameCase{4, 2, true, 100}));

} // namespace
