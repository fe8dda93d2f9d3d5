// The lengths, lamp weight and formula variables that the bag kinds (11 bags, 12 panels and
// bags) and the panel filter take from their place in the unit and from their UV lamps, on the
// demo archive (size 10, series 1: corner 30 mm, panel clearance 15 mm; catalogue lengths 700
// and 800 mm; lamp set of size 10: three EL40 lamps of 0.9 kg).
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/misc/CFiltri.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

constexpr int kBagLamps = 250;        // the bag filter's UV lamps, 674 fitted
constexpr int kBagLampsFitted = 674;
constexpr int kBagLampPanel = 251;    // their control panel, 676 fitted
constexpr int kBagLampPanelFitted = 676;

struct LengthCase
{
    const char* name;
    std::vector<int> before;   // sections in front of the filter, in unit order
    int kind;
    bool lamps;
    double expected;           // mm
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class FilterPlaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CFiltri* Build(const std::vector<int>& before, int kind)
    {
        for (int k : before)
            EXPECT_NE(m_unit.AddSection(k, -1), nullptr) << k;
        auto* filter = dynamic_cast<CFiltri*>(m_unit.AddSection(kind, -1));
        EXPECT_NE(filter, nullptr);
        if (filter)
            m_unit.ValidateSections(true);
        return filter;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

class BagFilterLengthTest : public FilterPlaceTest, public ::testing::WithParamInterface<LengthCase>
{
};

} // namespace

TEST_P(BagFilterLengthTest, FollowsTheDoorTheInletAndTheLamps)
{
    const LengthCase& c = GetParam();
    CFiltri* filter = Build(c.before, c.kind);
    ASSERT_NE(filter, nullptr);
    ASSERT_FALSE(filter->HasInspectionAccess(1)) << "the cases are door-less filters";
    if (c.lamps) {
        ASSERT_EQ(filter->SetAccessoryValue(kBagLamps, kBagLampsFitted), 0);
    }
    ASSERT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    EXPECT_DOUBLE_EQ(filter->GetLength(), c.expected);
}

// Hand values: bags without a door 640 mm; panels and bags 390 mm plus 2 x 15 mm of panel
// clearance when it does not start a module; UV lamps add 2 x 30 + 250 = 310 mm.
INSTANTIATE_TEST_SUITE_P(
    Cases, BagFilterLengthTest,
    ::testing::Values(LengthCase{"BagsWithoutADoor", {kCellFilter}, kBagFilter, false, 640.0},
                      LengthCase{"BagsWithUvLamps", {kCellFilter}, kBagFilter, true, 950.0},
                      LengthCase{"PanelsAndBagsBehindAnotherSection", {kCellFilter}, kCellBagFilter, false, 420.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Placed
{
    int kind;
    bool onTop = false;
    bool turnedRound = false;   // a fan the user turned round
};

struct InletCase
{
    const char* name;
    std::vector<Placed> sections;   // unit order; the panels-and-bags filter among them
    double expected;                // mm
};

void PrintTo(const InletCase& c, std::ostream* os) { *os << c.name; }

// On a size above 14 no panels-and-bags filter has a door of its own, wherever it stands.
class PanelsAndBagsInletTest : public FilterPlaceTest, public ::testing::WithParamInterface<InletCase>
{
protected:
    static constexpr int kSizeWithoutFilterDoors = 16;

    void SetUp() override
    {
        FilterPlaceTest::SetUp();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, kSizeWithoutFilterDoors, 12000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CFiltri* Place(const std::vector<Placed>& sections)
    {
        CFiltri* filter = nullptr;
        for (const Placed& p : sections) {
            CBaseSect* s = m_unit.AddSection(p.kind, -1);
            EXPECT_NE(s, nullptr) << p.kind;
            if (!s)
                return nullptr;
            s->SetOnTop(p.onTop);
            if (p.turnedRound) {
                auto* fan = dynamic_cast<CVentMandata*>(s);
                EXPECT_TRUE(fan && fan->SetReversed(true));
            }
            if (p.kind == kCellBagFilter)
                filter = dynamic_cast<CFiltri*>(s);
        }
        m_unit.ValidateSections(true);
        return filter;
    }
};

TEST_P(PanelsAndBagsInletTest, TakesTheLongerLengthWhereTheAirEntersAtACasingEnd)
{
    const InletCase& c = GetParam();
    CFiltri* filter = Place(c.sections);
    ASSERT_NE(filter, nullptr);
    ASSERT_FALSE(filter->HasInspectionAccess(1)) << "the cases are door-less filters";
    ASSERT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    EXPECT_DOUBLE_EQ(filter->GetLength(), c.expected);
}

// Hand values: 390 mm, or 450 mm where the air enters at an end of the casing; plus 2 x 15 mm of
// panel clearance for a section that does not start a module. The lower deck's air enters the
// first section from outside (450); a fan turned round on the deck makes the next section the
// inlet side, so the first section takes 390 and the last one, behind the fan, 450 + 30. On the
// upper deck the section right behind the deck split (a three-damper box here) is at a casing
// end and starts its module (450); two places behind it, it is neither (390 + 30).
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelsAndBagsInletTest,
    ::testing::Values(
        InletCase{"FirstOnTheLowerDeck", {{kCellBagFilter}, {kFan}}, 450.0},
        InletCase{"FirstOnTheLowerDeckWithTheFanTurnedRound", {{kCellBagFilter}, {kFan, false, true}}, 390.0},
        InletCase{"LastOnTheLowerDeckWithTheFanTurnedRound", {{kFan, false, true}, {kCellBagFilter}}, 480.0},
        InletCase{"UpperDeckRightBehindTheDeckSplit", {{kMixingBox3}, {kCellBagFilter, true}, {kCellFilter, true}}, 450.0},
        InletCase{"UpperDeckTwoPlacesBehindTheDeckSplit", {{kMixingBox3}, {kCellFilter, true}, {kCellBagFilter, true}}, 420.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The lamps weigh what the catalogue gives per lamp times their count: 3 x 0.9 kg for size 10;
// the lamp formula variables follow the accessories and the size's lamp set.
TEST_F(FilterPlaceTest, UvLampsWeighAndAnswerTheirFormulaVariables)
{
    CFiltri* filter = Build({kCellFilter}, kBagFilter);
    ASSERT_NE(filter, nullptr);
    const double without = filter->GetWeight();
    EXPECT_EQ(filter->GetFormulaVariable(QStringLiteral("SEZGERMIC")), 0.0);
    EXPECT_EQ(filter->GetFormulaVariable(QStringLiteral("QTAGERMIC")), 3.0);
    EXPECT_EQ(filter->GetFormulaVariable(QStringLiteral("PRZGERMIC")), 48.0);   // not the EL25 lamp
    EXPECT_EQ(filter->GetFormulaVariable(QStringLiteral("przmaster")), 48.0);
    EXPECT_EQ(filter->GetFormulaVariable(QStringLiteral("MASTER")), 0.0);
    ASSERT_EQ(filter->SetAccessoryValue(kBagLamps, kBagLampsFitted), 0);
    ASSERT_EQ(filter->SetAccessoryValue(kBagLampPanel, kBagLampPanelFitted), 0);
    m_unit.ValidateSections(true);
    EXPECT_EQ(filter->GetFormulaVariable(QStringLiteral("SEZGERMIC")), 1.0);
    EXPECT_EQ(filter->GetFormulaVariable(QStringLiteral("MASTER")), 1.0);
    EXPECT_NEAR(filter->GetWeight() - without, 2.7, 1e-9);
}

// The data sheet's lamp rows (codes 19 to 22) name the size's lamps when they are fitted and print
// nothing (a blank) without them.
TEST_F(FilterPlaceTest, TheDataSheetNamesTheUvLampsOnlyWhenFitted)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    CFiltri* filter = Build({kCellFilter}, kBagFilter);
    ASSERT_NE(filter, nullptr);
    const auto code = [filter](int c) { return filter->GetDescriptionValues(0, QStringLiteral("/v%1").arg(c)); };
    for (int c : {19, 20, 21, 22})
        EXPECT_EQ(code(c), QStringLiteral(" ")) << c;
    ASSERT_EQ(filter->SetAccessoryValue(kBagLamps, kBagLampsFitted), 0);
    ASSERT_EQ(filter->SetAccessoryValue(kBagLampPanel, kBagLampPanelFitted), 0);
    EXPECT_EQ(code(19), QStringLiteral("3 germicidal lamps EL40 680 mm 40 W in the section"));
    EXPECT_EQ(code(20), g_PrintLanguage.GetText(168030));
    EXPECT_EQ(code(21), g_PrintLanguage.GetText(168250));
    EXPECT_EQ(code(22), g_PrintLanguage.GetText(168260));
}

struct NeighbourCase
{
    const char* name;
    std::vector<int> before;
    int kind;
    const char* variable;
    double expected;
};

void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }

class FilterNeighbourTest : public FilterPlaceTest, public ::testing::WithParamInterface<NeighbourCase>
{
};

TEST_P(FilterNeighbourTest, AnswersByTheSectionsInFront)
{
    const NeighbourCase& c = GetParam();
    CFiltri* filter = Build(c.before, c.kind);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetFormulaVariable(QString::fromLatin1(c.variable)), c.expected);
}

// A one-damper box in front takes its damper row (21) at 51 by default in a part 750 mm high, so
// CONDOMEGAF stays -1; the lower deck never gives CONDTOP.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterNeighbourTest,
    ::testing::Values(NeighbourCase{"NoFanTwoSectionsInFront", {kCellFilter, kCellFilter}, kBagFilter, "ISPEAF", 0.0},
                      NeighbourCase{"NoBoxInFront", {kCellFilter}, kBagFilter, "CONDOMEGAF", -1.0},
                      NeighbourCase{"ABladeDamperBoxOfALowPart", {kMixingBox1}, kBagFilter, "CONDOMEGAF", -1.0},
                      NeighbourCase{"LowerDeckHasNoTopCondition", {kCellFilter}, kBagFilter, "CONDTOP", 0.0},
                      NeighbourCase{"NothingInFront", {}, kBagFilter, "CONDFILTROSINT", 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// CONDOMEGAF is 0 behind a one-damper box whose damper is the inner one.
TEST_F(FilterPlaceTest, AnInnerDamperBoxInFrontClearsTheOmegaCondition)
{
    CFiltri* filter = Build({kMixingBox1}, kBagFilter);
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(m_unit.GetSectionAt(0)->SetAccessoryValue(21, 475), 0);
    EXPECT_EQ(filter->GetFormulaVariable(QStringLiteral("CONDOMEGAF")), 0.0);
}
