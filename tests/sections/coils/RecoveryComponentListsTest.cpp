// The component lists of a run-around coil by series and geometry: the metric series' fins
// (five on P60, the thick fins of P40 at wide pitches), its tubes and pitches, and the lists of
// the older series 9 and 88.
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/RecoveryComponentLists.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMetric = CoilGeometryLists::kMakerZod;

} // namespace

TEST(RecoveryComponentLists, P60OffersFiveFinsTheLastOfThemThick)
{
    const std::vector<CoilListItem> fins = RecoveryComponentLists::Fins(kMetric, CoilGeometryLists::kP60, 8.0);
    ASSERT_EQ(fins.size(), 5u);
    EXPECT_DOUBLE_EQ(fins[4].Thickness(), 0.20);
    EXPECT_EQ(fins[4].Material(), 1);
}

TEST(RecoveryComponentLists, P40AtAWidePitchTakesQuarterMillimetreFins)
{
    const std::vector<CoilListItem> fins = RecoveryComponentLists::Fins(kMetric, CoilGeometryLists::kP40, 8.0);
    ASSERT_EQ(fins.size(), 8u);
    EXPECT_DOUBLE_EQ(fins[4].Thickness(), 0.25);
    EXPECT_DOUBLE_EQ(fins[5].Thickness(), 0.25);
    EXPECT_DOUBLE_EQ(RecoveryComponentLists::Fins(kMetric, CoilGeometryLists::kP40, 5.0)[4].Thickness(), 0.20);
    EXPECT_EQ(RecoveryComponentLists::Fins(kMetric, CoilGeometryLists::kP3012, 2.5).size(), 7u);
}

TEST(RecoveryComponentLists, P3012OffersSixTubesAndSixPitches)
{
    const std::vector<CoilListItem> tubes = RecoveryComponentLists::Tubes(kMetric, CoilGeometryLists::kP3012);
    ASSERT_EQ(tubes.size(), 6u);
    EXPECT_EQ(tubes[3].Material(), 1);
    EXPECT_DOUBLE_EQ(tubes[5].Thickness(), 0.60);
    EXPECT_EQ(RecoveryComponentLists::Pitches(kMetric, CoilGeometryLists::kP3012).size(), 6u);
    EXPECT_EQ(RecoveryComponentLists::Pitches(kMetric, CoilGeometryLists::kP60).size(), 9u);
    EXPECT_EQ(RecoveryComponentLists::Pitches(kMetric, CoilGeometryLists::kP40).size(), 10u);
    EXPECT_EQ(RecoveryComponentLists::Tubes(kMetric, CoilGeometryLists::kP60).size(), 11u);
}

TEST(RecoveryComponentLists, OlderSeriesKeepTheirOwnLists)
{
    using L = RecoveryComponentLists;
    EXPECT_EQ(L::Geometries(L::kSeries9).front().text, QStringLiteral("6030V"));
    EXPECT_EQ(L::Tubes(L::kSeries9, 2).size(), 3u);
    EXPECT_EQ(L::Tubes(L::kSeries9, 1).size(), 2u);
    EXPECT_EQ(L::Pitches(L::kSeries9, 2).size(), 15u);
    EXPECT_EQ(L::Frames(L::kSeries9).size(), 25u);
    EXPECT_EQ(L::Pitches(L::kSeries88, 3).front().value, 4.0);
    EXPECT_EQ(L::Pitches(L::kSeries88, 3).size(), 9u);
    EXPECT_EQ(L::Pitches(L::kSeries88, 2).front().text, QStringLiteral("6 by inch"));
    EXPECT_EQ(L::Tubes(L::kSeries88, 2).front().data, 350);
    EXPECT_EQ(L::Frames(L::kSeries88).size(), 4u);
}

struct FinRuleCase
{
    const char* name;
    int geometry;
    double pitch;
    int finMaterial;
    int finMicrometres;
    int tubeCode;
    int chosenMicrometres;   // -1: no fin can be chosen
    double chosenPitch;
};

void PrintTo(const FinRuleCase& c, std::ostream* os) { *os << c.name; }

class RecoveryFinRulesTest : public ::testing::TestWithParam<FinRuleCase> {};

TEST_P(RecoveryFinRulesTest, TheFinAndPitchTheGeometryCanBuild)
{
    const FinRuleCase& c = GetParam();
    using L = RecoveryComponentLists;
    const std::vector<L::Pitch> pitches = L::Pitches(kMetric, c.geometry);
    const std::vector<CoilListItem> fins = L::Fins(kMetric, c.geometry, c.pitch);
    L::FinChoice chosen;
    chosen.fin = CoilGeometryLists::IndexOf(fins, CoilListItem::Pack(c.finMaterial, c.finMicrometres));
    for (size_t i = 0; i < pitches.size(); ++i)
        if (pitches[i].value == c.pitch)
            chosen.pitch = static_cast<int>(i);
    ASSERT_GE(chosen.fin, 0);
    ASSERT_GE(chosen.pitch, 0);
    const L::FinChoice ruled = L::ApplyFinRules(kMetric, c.geometry, pitches, fins, chosen, c.tubeCode);
    ASSERT_GE(ruled.pitch, 0);
    EXPECT_DOUBLE_EQ(pitches[static_cast<size_t>(ruled.pitch)].value, c.chosenPitch);
    if (c.chosenMicrometres < 0) {
        EXPECT_EQ(ruled.fin, -1);
        return;
    }
    ASSERT_GE(ruled.fin, 0);
    EXPECT_EQ(fins[static_cast<size_t>(ruled.fin)].data, CoilListItem::Pack(c.finMaterial, c.chosenMicrometres));
}

INSTANTIATE_TEST_SUITE_P(Metric, RecoveryFinRulesTest, ::testing::Values(
    FinRuleCase{"P60WidePitchTakesTheThickFin", CoilGeometryLists::kP60, 5.0, 1, 110, 0, 200, 5.0},
    FinRuleCase{"P60SteelTubeTakesTheThickFin", CoilGeometryLists::kP60, 3.0, 1, 110, 2, 200, 3.0},
    FinRuleCase{"P60SecondMaterialStaysThinAtFourMillimetres", CoilGeometryLists::kP60, 5.0, 2, 110, 0, 110, 4.0},
    FinRuleCase{"P40WidePitchTakesAQuarterMillimetre", CoilGeometryLists::kP40, 8.0, 1, 110, 0, 250, 8.0},
    FinRuleCase{"P3012NarrowPitchKeepsTheThinFin", CoilGeometryLists::kP3012, 2.5, 1, 110, 0, 110, 2.5}),
    [](const auto& info) { return std::string(info.param.name); });
