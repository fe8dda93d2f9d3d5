// The damper rules of the mixing box, worked by hand: the sizing flow of a one-damper box, the
// SERR50 test at exactly 55 % of the flow at 2.75 m/s, the damper weight at 16 kg/m², and on the
// demo archive the fixed pressure drops by kind and the box that carries no air.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/PanelDivisionInfo.h"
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
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // the sections' catalogue queries read the program's sessions
    COffer m_unit;
};

} // namespace

TEST_F(MixingBoxSectionTest, FixedDropsByKindAndDamper)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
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
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    EXPECT_TRUE(three->IsValid());
}

// The damper variables of the catalogue formulas: a box's own damper, its parts' dampers, and
// the box's own where a part is missing; the part accessories read as ACC.
TEST_F(MixingBoxSectionTest, DamperAndPartVariablesFallBackToTheBox)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    auto* one = static_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox1, -1));
    auto* three = static_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox3, -1));
    ASSERT_TRUE(one && three);
    ASSERT_TRUE(one->CheckSection(false));
    ASSERT_TRUE(three->CheckSection(false));
    const PanelDivisionInfo& own = one->GetPanelDivision();
    EXPECT_EQ(one->GetFormulaVariable("HSERR3"), own.m_dFirstSize);
    EXPECT_EQ(one->GetFormulaVariable("lserr2"), own.m_dSecondSize);
    EXPECT_EQ(one->GetFormulaVariable("ACSX21"), one->GetFormulaVariable("ACC21"));
    const PanelDivisionInfo& exhaust = three->GetExhaustDamper()->GetPanelDivision();
    EXPECT_EQ(three->GetFormulaVariable("HSERR3"), exhaust.m_dFirstSize);
    ASSERT_EQ(three->GetExhaustDamper()->SetAccessoryValue(CCamereMiscela::kThreeBoxTypeAccessory,
                                                           CCamereMiscela::kThreeBoxNoDamperValue), 0);
    EXPECT_EQ(three->GetFormulaVariable("ACSX176"), double(CCamereMiscela::kThreeBoxNoDamperValue));
    EXPECT_NE(three->GetFormulaVariable("ACSE176"), double(CCamereMiscela::kThreeBoxNoDamperValue));
}

// Attenuation rows of the demo archive (db/demo/macchine/16_attenuazioni_sez.sql, 125 Hz band:
// row 98 0.5 dB, row 99 5.2 dB): 98 for a box with a damper of its own, 99 added for a rain
// grille; a three-damper box has no row 98.
TEST_F(MixingBoxSectionTest, AttenuationByDamperAndGrille)
{
    constexpr int kRainGrille = 22;
    constexpr int kWithGrille = 53;
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    CBaseSect* one = m_unit.AddSection(kMixingBox1, -1);
    CBaseSect* three = m_unit.AddSection(kMixingBox3, -1);
    ASSERT_TRUE(one && three);
    one->CheckSection(false);
    three->CheckSection(false);
    EXPECT_DOUBLE_EQ(one->GetAttenuation()[1], 0.5);
    EXPECT_DOUBLE_EQ(three->GetAttenuation()[1], 0.0);
    ASSERT_EQ(one->SetAccessoryValue(kRainGrille, kWithGrille), 0);
    one->CheckSection(false);
    EXPECT_DOUBLE_EQ(one->GetAttenuation()[1], 0.5 + 5.2);
    ASSERT_EQ(one->SetAccessoryValue(CCamereMiscela::kDamperTypeAccessory, CCamereMiscela::kNoDamperValue), 0);
    one->CheckSection(false);
    EXPECT_DOUBLE_EQ(one->GetAttenuation()[1], 5.2);
}

// The damper's description in the print language, from the demo texts: material of the unit's
// damper material code with its material option, count and size, sizing air flow; a blank
// without a damper.
TEST_F(MixingBoxSectionTest, DamperDescriptionInThePrintLanguage)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.PrintScaledPrn = 2; });   // aluminium
    auto* box = static_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox1, -1));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->CheckSection(false));
    const PanelDivisionInfo& d = box->GetPanelDivision();
    const QString expected = QStringLiteral("Damper in aluminium (standard) N°%1 %2, air flow %3 m³/h")
                                 .arg(d.m_nCount)
                                 .arg(d.m_strText)
                                 .arg(QString::number(box->Air().sizingFlow, 'f', 0));
    EXPECT_EQ(box->GetDescriptionValues(0, QStringLiteral("/v1")), expected);
    EXPECT_EQ(box->GetDescriptionValues(0, QStringLiteral("/v1")), expected) << "rendering twice gives the same";
    EXPECT_EQ(box->GetDescriptionValues(0, QStringLiteral("/v11")), QStringLiteral("ready for an actuator"));
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EXTRAMATSERRANDE = 2; });   // the unit's damper material option shows in the material
    EXPECT_TRUE(box->GetDescriptionValues(0, QStringLiteral("/v1")).startsWith(QStringLiteral("Damper in aluminium (painted) N°")))
        << box->GetDescriptionValues(0, QStringLiteral("/v1")).toStdString();
    ASSERT_EQ(box->SetAccessoryValue(CCamereMiscela::kDamperTypeAccessory, CCamereMiscela::kNoDamperValue), 0);
    EXPECT_EQ(box->GetDescriptionValues(0, QStringLiteral("/v1")), QStringLiteral(" "));
}

// The share of recirculated air, by hand: a two-damper box of an 8000 m³/h supply part whose
// recirculation damper carries 3000 m³/h recirculates 3000 / 8000 = 0.375; at 7500 m³/h the share
// 0.9375 is held at 0.85. A three-damper box carrying the whole 6000 m³/h return part answers 0;
// one that carries less, and a one-damper box, have no share (-1).
TEST_F(MixingBoxSectionTest, TheRecirculationRatioIsTheDampersShareOfTheSupplyFlow)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    auto* one = static_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox1, -1));
    auto* two = static_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox2, -1));
    auto* three = static_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox3, -1));
    ASSERT_TRUE(one && two && three);
    ASSERT_TRUE(two->CheckSection(false));
    ASSERT_TRUE(three->CheckSection(false));
    ASSERT_NE(two->GetReturnDamper(), nullptr);
    two->GetReturnDamper()->SetAirFlow(3000.0);
    EXPECT_DOUBLE_EQ(two->GetRecirculationRatio(), 0.375);
    two->GetReturnDamper()->SetAirFlow(7500.0);
    EXPECT_DOUBLE_EQ(two->GetRecirculationRatio(), 0.85);
    EXPECT_DOUBLE_EQ(three->Air().airFlow, 6000.0);
    EXPECT_DOUBLE_EQ(three->GetRecirculationRatio(), 0.0);
    three->SetAirFlow(5000.0);
    EXPECT_DOUBLE_EQ(three->GetRecirculationRatio(), -1.0);
    EXPECT_DOUBLE_EQ(one->GetRecirculationRatio(), -1.0);
}
