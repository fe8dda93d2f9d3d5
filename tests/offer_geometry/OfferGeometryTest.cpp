// The unit's own geometry: the level split found from the sections, the deck indices kept after
// inserts and removals, the part dimensions from the chosen size and the casing, the face
// velocity the pressure drop reads and a catalogue formula asking ISLAST.
#include "OfferGeometryFixture.h"

#include "data/CCatalogue.h"
#include "sections/core/CPressureDropTable.h"
#include "sections/SectionFactory.h"
#include "sections/core/PartValueCodes.h"

namespace {

constexpr int kMixing = 6;
constexpr int kThreeDamper = 8;
constexpr int kFilter = 10;
constexpr int kFan = 21;
constexpr int kPlate = 22;
constexpr int kCurve = 7;

class OfferGeometryTest : public ::testing::Test, protected OfferGeometryFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(OpenCatalogue()); }
    void TearDown() override { CCatalogue::Instance().Perdite().Assign({}); }
    // Supply part 1000 x 1200 mm (Base x Altezza), return part 800 x 900 mm.
    void SetPartSizes()
    {
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 1000.0; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = 1200.0; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASERIP = 800.0; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZARIP = 900.0; });
    }
};

} // namespace

TEST_F(OfferGeometryTest, SectionsAnswerFromTheUnit)
{
    Build({{kMixing}, {kFan}});
    EXPECT_EQ(At(1)->GetUnitGeometry(), &m_unit.GetGeometry());
    EXPECT_EQ(At(2)->GetUnitGeometry(), &m_unit.GetGeometry());
    EXPECT_EQ(At(2)->GetPosition(), 2);
}

TEST_F(OfferGeometryTest, LastJunctionSectionSplitsTheLevels)
{
    Build({{kMixing}, {kThreeDamper}, {kFilter}, {kPlate}, {kFan, true}});
    EXPECT_EQ(m_unit.GetGeometry().GetLevelSplitIndex(), 3);
    EXPECT_EQ(m_unit.Row().posRipresa, 3);
    const DeckIndices& deck = m_unit.GetGeometry().GetDeckIndices();
    EXPECT_EQ(deck.S.firstLower, 0);
    EXPECT_EQ(deck.S.lastLower, 2);
    EXPECT_EQ(deck.R.firstUpper, 4);
    EXPECT_EQ(m_unit.GetGeometry().GetLastUpperDeckSectionNo(), 5);
}

TEST_F(OfferGeometryTest, InsertAndRemoveKeepTheDeckIndicesCurrent)
{
    Build({{kMixing}, {kFilter}, {kFan}});
    EXPECT_EQ(m_unit.GetGeometry().GetLevelSplitIndex(), -1);
    EXPECT_EQ(m_unit.GetGeometry().GetLastUpperDeckSectionNo(), -1);
    ASSERT_NE(m_unit.AddSection(kPlate, 1), nullptr);
    EXPECT_EQ(m_unit.GetGeometry().GetLevelSplitIndex(), 1);
    EXPECT_EQ(m_unit.GetGeometry().GetDeckIndices().R.lastLower, 3);
    EXPECT_EQ(At(4)->GetPosition(), 4);
    ASSERT_TRUE(m_unit.RemoveSection(1));
    EXPECT_EQ(m_unit.GetGeometry().GetLevelSplitIndex(), -1);
    EXPECT_EQ(m_unit.Row().posRipresa, -1);
    EXPECT_EQ(m_unit.GetGeometry().GetDeckIndices().S.lastLower, 2);
    EXPECT_EQ(m_unit.GetGeometry().GetLastLowerDeckSectionNo(), 3);
    EXPECT_FALSE(m_unit.RemoveSection(3));
    EXPECT_FALSE(m_unit.RemoveSection(-1));
}

TEST_F(OfferGeometryTest, DeckWalkStaysOnTheDeck)
{
    Build({{kMixing}, {kFilter, true}, {kFan}, {kFilter}});
    const IUnitGeometry& g = m_unit.GetGeometry();
    EXPECT_EQ(g.FindNextSectionOfGroup(1, 1), At(3));
    EXPECT_EQ(g.FindNextSectionOfGroup(1, 2), At(4));
    EXPECT_EQ(g.FindPrevSectionOfGroup(4, 2), At(1));
    EXPECT_EQ(g.FindNextSectionOfGroup(4, 1), nullptr);
}

struct DimensionCase
{
    const char* name;
    int serie;
    int panelCode;
    double innerWidth;    // mm, worked out by hand from the casing table
    double innerHeight;
    double outerWidth;
    double outerHeight;
};

void PrintTo(const DimensionCase& c, std::ostream* os) { *os << c.name; }

class OfferDimensionTest : public ::testing::TestWithParam<DimensionCase>, protected OfferGeometryFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(OpenCatalogue()); }
};

TEST_P(OfferDimensionTest, SupplyPartFromTheSizeAndTheCasing)
{
    const DimensionCase& c = GetParam();
    Build({{kMixing}, {kFan}}, c.serie);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = static_cast<short>(c.panelCode); });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 1000.0; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = 1200.0; });
    const IUnitGeometry& g = m_unit.GetGeometry();
    EXPECT_DOUBLE_EQ(g.GetInnerWidth(1), c.innerWidth);
    EXPECT_DOUBLE_EQ(g.GetInnerHeight(1), c.innerHeight);
    EXPECT_DOUBLE_EQ(g.GetOuterWidth(1), c.outerWidth);
    EXPECT_DOUBLE_EQ(g.GetOuterHeight(1), c.outerHeight);
}

// Serie 1: +30/+30, outer = Base + 2 x 15, Altezza. Serie 3 with code 2: inner +10/+34,
// outer width 1010 + 80 - 100, outer height 1234 + 80 - 100. Serie 4 with code 1: +40/+40,
// outer width 1000 + 2 x 20, outer height 1240 + 120 - 70. Serie 0: allowances 3000, clearance 1500.
INSTANTIATE_TEST_SUITE_P(
    Series, OfferDimensionTest,
    ::testing::Values(DimensionCase{"Serie1", 1, 2, 1030.0, 1230.0, 1030.0, 1200.0},
                      DimensionCase{"Serie3Panel50", 3, 2, 1010.0, 1234.0, 990.0, 1214.0},
                      DimensionCase{"Serie4Panel35", 4, 1, 1040.0, 1240.0, 1040.0, 1290.0},
                      DimensionCase{"OutsideTheSeries", 0, 2, 4000.0, 4200.0, 4000.0, 1200.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferGeometryTest, ReturnPartValuesByDeck)
{
    Build({{kMixing}, {kFilter}, {kPlate}, {kFan, true}});
    SetPartSizes();
    const IUnitGeometry& g = m_unit.GetGeometry();
    // Before the split on the lower deck, and on top after it: the return part.
    EXPECT_EQ(g.GetPartValue(PartValue::kBase, 1), 800.0);
    EXPECT_EQ(g.GetPartValue(PartValue::kPartNumber, 1), 1.0);
    EXPECT_EQ(g.GetPartValue(PartValue::kAltezza, 4), 900.0);
    EXPECT_EQ(g.GetPartValue(PartValue::kPartNumber, PartValue::kSupplyPart), 0.0);
    EXPECT_EQ(g.GetPartValue(PartValue::kPartNumber, PartValue::kReturnPart), 1.0);
    EXPECT_EQ(g.GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart), 1200.0);
    // Inner width by index: before the split the return part, from it on the supply part.
    EXPECT_EQ(g.GetInnerWidth(1), 830.0);
    EXPECT_EQ(g.GetInnerWidth(3), 1030.0);
    // The positions that name a part answer that part's width, wherever the split lies.
    EXPECT_EQ(g.GetInnerWidth(PartValue::kReturnPart), 830.0);
    EXPECT_EQ(g.GetInnerWidth(PartValue::kSupplyPart), 1030.0);
    EXPECT_EQ(g.GetOuterWidth(PartValue::kReturnPart), g.GetOuterWidth(1));
    EXPECT_EQ(g.GetOuterWidth(PartValue::kReturnPartEnd), g.GetOuterWidth(1));
    EXPECT_EQ(g.GetOuterWidth(PartValue::kSupplyPart), g.GetOuterWidth(3));
    EXPECT_LT(g.GetOuterWidth(PartValue::kReturnPart), g.GetOuterWidth(PartValue::kSupplyPart));
}

TEST_F(OfferGeometryTest, PressureDropAtTheFaceVelocityOfThePart)
{
    // One curve of 50 to 150 Pa in steps of 20 Pa at 1.5 to 3.5 m/s in steps of 0.4 m/s.
    PressureDropRow row;
    row.id = kCurve;
    row.dp = {50.0, 70.0, 90.0, 110.0, 130.0, 150.0};
    CCatalogue::Instance().Perdite().Assign({row});
    // 9000 m³/h through 1000 x 1000 mm: 9000 / 3600 / 1.0 m² = 2.5 m/s, midway between 90 and
    // 110 Pa (2.3 and 2.7 m/s): 100 Pa. Without a velocity of its own, the section reads it.
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 9000; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.alt1 = 1000; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.base1 = 1000; });
    m_unit.UpdateFaceVelocities();
    Build({{kMixing}, {kFan}});
    EXPECT_NEAR(At(1)->LookupPressureDrop(kCurve, 0.0), 100.0, 1e-9);
}

TEST_F(OfferGeometryTest, IsLastFormulaOnARealUnit)
{
    Build({{kMixing}, {kFilter}, {kFan}});
    EXPECT_EQ(At(3)->EvaluateFormula("ISLAST(1)"), 1.0);
    EXPECT_EQ(At(2)->EvaluateFormula("ISLAST(1)"), 0.0);
    EXPECT_EQ(At(2)->EvaluateFormula("ISLAST(-1)"), 1.0);
}

TEST_F(OfferGeometryTest, LoadedSectionsAnswerFromTheUnit)
{
    m_unit.AppendLoadedSection(CreateSection(kMixing, &m_unit));
    m_unit.AppendLoadedSection(CreateSection(kPlate, &m_unit));
    ASSERT_EQ(m_unit.GetSectionCount(), 2);
    EXPECT_EQ(At(2)->GetUnitGeometry(), &m_unit.GetGeometry());
    EXPECT_EQ(m_unit.GetGeometry().GetLevelSplitIndex(), 1);
    EXPECT_EQ(m_unit.Row().posRipresa, 1);
}

TEST_F(OfferGeometryTest, TheFirstSideOptionFollowsTheInspectionSide)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoispezione = 0; });   // left-hand side
    Build({{kMixing}});
    EXPECT_EQ(m_unit.GetGeometry().GetDamperSettings().firstSideOption, 0);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoispezione = 1; });   // right-hand side: the doors on wall 1
    m_unit.ScanSections();
    EXPECT_EQ(m_unit.GetGeometry().GetDamperSettings().firstSideOption, 1);
}

TEST_F(OfferGeometryTest, DamperDefaultsAndMachine)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 12; });
    Build({{kMixing}});
    const DamperSettings& d = m_unit.GetGeometry().GetDamperSettings();
    EXPECT_EQ(d.velocity, 4.65);
    EXPECT_EQ(d.depth, 160);
    EXPECT_EQ(d.machineId, 12);
    EXPECT_EQ(m_unit.GetGeometry().GetLevelValue(1), 0.0);
    m_unit.GetGeometry().SetLevelValues(1100, 900);
    EXPECT_EQ(m_unit.GetGeometry().GetLevelValue(2), 900.0);
}
