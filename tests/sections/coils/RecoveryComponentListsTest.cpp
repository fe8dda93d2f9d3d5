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
