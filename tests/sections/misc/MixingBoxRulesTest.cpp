// The damper rules of the mixing box, worked by hand: the sizing flow of a one-damper box, the
// SERR50 test at exactly 55 % of the flow at 2.75 m/s, the damper weight at 16 kg/m², and on the
// demo archive the fixed pressure drops by kind and the box that carries no air.
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct SizingCase
{
    const char* name;
    int kind;
    double sizingFlow;
    double partFlow;
    double expected;
};

void PrintTo(const SizingCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.kind << " " << c.sizingFlow << " " << c.partFlow; }

class DamperSizingFlowTest : public ::testing::TestWithParam<SizingCase>
{
};

} // namespace

TEST_P(DamperSizingFlowTest, FollowsTheShareOfThePartFlow)
{
    const SizingCase& c = GetParam();
    EXPECT_DOUBLE_EQ(CCamereMiscela::DamperSizingFlow(c.kind, c.sizingFlow, c.partFlow), c.expected);
}

// Hand calculations: 7000 / 10000 = 0.70 > 0.66, the whole 10000; 6000 / 10000 = 0.60, so
// 0.4 x 10000 = 4000; exactly 0.66 is not more than 0.66; a two-damper box keeps its own flow.
INSTANTIATE_TEST_SUITE_P(
    HandCalculations, DamperSizingFlowTest,
    ::testing::Values(SizingCase{"MostOfThePartFlow", kMixingBox1, 7000.0, 10000.0, 10000.0},
                      SizingCase{"LessThanTwoThirds", kMixingBox1, 6000.0, 10000.0, 4000.0},
                      SizingCase{"ExactlyTheLimit", kMixingBox1, 6600.0, 10000.0, 4000.0},
                      SizingCase{"TwoDamperBoxKeepsItsFlow", kMixingBox2, 6000.0, 10000.0, 6000.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixingBoxSerr50, IsSetOnlyBelowFiftyFivePercent)
{
    // hand calculation: 1000 x 1000 mm at 2.75 m/s = 2.75 m³/s = 9900 m³/h; 55 % = 5445 m³/h
    EXPECT_EQ(CCamereMiscela::Serr50(5445.0, 1000.0, 1000.0), 0);
    EXPECT_EQ(CCamereMiscela::Serr50(5444.0, 1000.0, 1000.0), 1);
    EXPECT_EQ(CCamereMiscela::Serr50(9000.0, 1000.0, 1000.0), 0);
    EXPECT_EQ(CCamereMiscela::Serr50(100.0, 0.0, 0.0), 0);
}

TEST(MixingBoxDamperWeight, IsSixteenKilogramsPerSquareMetre)
{
    // hand calculation: 0.6 m x 1.2 m = 0.72 m², x 16 kg/m² = 11.52 kg
    EXPECT_DOUBLE_EQ(CCamereMiscela::DamperWeight(600.0, 1200.0), 11.52);
}

namespace {

class MixingBoxSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.m_row.Serie = 1;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // the sections' catalogue queries read the program's sessions
    COffer m_unit;
};

} // namespace

TEST_F(MixingBoxSectionTest, FixedDropsByKindAndDamper)
{
    m_unit.m_row.portatarip = 6000;
    CBaseSect* one = m_unit.AddSection(kMixingBox1, -1);
    CBaseSect* two = m_unit.AddSection(kMixingBox2, -1);
    CBaseSect* three = m_unit.AddSection(kMixingBox3, -1);
    ASSERT_TRUE(one && two && three);
    EXPECT_DOUBLE_EQ(one->GetPressureDrop(), 50.0);
    EXPECT_DOUBLE_EQ(two->GetPressureDrop(), 75.0);
    EXPECT_DOUBLE_EQ(three->GetPressureDrop(), 50.0);
    ASSERT_EQ(one->SetAccessoryValue(CCamereMiscela::kDamperTypeAccessory, CCamereMiscela::kNoDamperValue), 0);
    EXPECT_DOUBLE_EQ(one->GetPressureDrop(), 0.0);
}

TEST_F(MixingBoxSectionTest, AThreeDamperBoxWithoutReturnAirIsNotValid)
{
    CBaseSect* three = m_unit.AddSection(kMixingBox3, -1);
    ASSERT_NE(three, nullptr);
    EXPECT_FALSE(three->IsValid());
    EXPECT_DOUBLE_EQ(three->GetPressureDrop(), -1.0);
    EXPECT_DOUBLE_EQ(three->GetWeight(), 0.0);
    m_unit.m_row.portatarip = 6000;
    EXPECT_TRUE(three->IsValid());
}
