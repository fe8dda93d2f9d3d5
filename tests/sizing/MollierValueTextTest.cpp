// The value text that carries a Mollier chart's points into a report cell.
#include "sizing/MollierValueText.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Pins the text format from both sides: Write's output is compared literally, and Read is fed both
// that output and hand-made strings. The text is a point count, then temperature, humidity, winter
// flag and pen-up flag for each point, then the labels if there are any, with ";" after every
// token. Read takes the number of points from the count, not from the tokens that follow. Points
// made by this helper have no label, so they give a text that ends after the flags.
pnt Point(double t, double rh, bool winter, bool penUp) { return {t, rh, winter, penUp, {}}; }

TEST(MollierValueTextTest, WritesTheDocumentedExample)
{
    const PointList points{Point(20.0, 50.0, true, true), Point(-5.0, 80.0, true, false)};
    EXPECT_EQ(MollierValueText::Write(points), QStringLiteral("2;20.00;50.00;1;1;-5.00;80.00;1;0;"));
}

// The labels travel after the points once any point has one; a ";" in a label is dropped.
TEST(MollierValueTextTest, LabelsFollowThePointsAndReadBack)
{
    PointList points{Point(20.0, 50.0, true, true), Point(-5.0, 80.0, true, false)};
    // The ";" has to go because it separates tokens: kept, it would add a token and shift the
    // second point's label.
    points[0].label = QStringLiteral("E;");
    const QString text = MollierValueText::Write(points);
    // Once one point has a label each point gets a label token, so the unlabelled second point
    // adds the empty one before the last ";".
    EXPECT_EQ(text, QStringLiteral("2;20.00;50.00;1;1;-5.00;80.00;1;0;E;;"));
    PointList read;
    ASSERT_TRUE(MollierValueText::Read(text, read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].label, QStringLiteral("E"));
    EXPECT_EQ(read[1].label, QString());
}

TEST(MollierValueTextTest, WritesAPointAsDecimalSeparatorWhateverTheLocale)
{
    // Italian writes a decimal comma. The default locale is process-wide, so it is set back right
    // after the write, before later tests can format numbers with it.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const QString text = MollierValueText::Write({Point(32.456, 49.994, false, false)});
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(text, QStringLiteral("1;32.46;49.99;0;0;"));
}

TEST(MollierValueTextTest, ReadsBackWhatItWrote)
{
    // Values have at most two decimals, so they survive the text exactly; 32.456 would come back
    // as 32.46. The four points cover all combinations of the two flags.
    const PointList points{Point(-12.5, 90.0, true, true), Point(22.0, 35.25, true, false),
                           Point(30.0, 60.0, false, true), Point(14.0, 95.0, false, false)};
    PointList read;
    ASSERT_TRUE(MollierValueText::Read(MollierValueText::Write(points), read));
    ASSERT_EQ(read.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_DOUBLE_EQ(read[i].temp, points[i].temp);
        EXPECT_DOUBLE_EQ(read[i].rh, points[i].rh);
        EXPECT_EQ(read[i].winter, points[i].winter);
        EXPECT_EQ(read[i].penUp, points[i].penUp);
    }
}

struct NoChartCase { const char* name; const char* text; };

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NoChartCase; without it a failure would show the struct's raw bytes.
void PrintTo(const NoChartCase& c, std::ostream* os) { *os << c.name; }

class MollierValueTextNoChart : public ::testing::TestWithParam<NoChartCase> {};

TEST_P(MollierValueTextNoChart, GivesNoPoints)
{
    // Holds a point beforehand, to show that a refused text also empties the output.
    PointList read{Point(1, 2, true, true)};
    EXPECT_FALSE(MollierValueText::Read(QString::fromLatin1(GetParam().text), read));
    EXPECT_TRUE(read.empty());
}

// The last three cases carry a complete point after the bad count, so it is the count that makes
// Read refuse them, not a lack of tokens.
INSTANTIATE_TEST_SUITE_P(Counts, MollierValueTextNoChart, ::testing::Values(
    NoChartCase{"Empty", ""}, NoChartCase{"CountZero", "0;"}, NoChartCase{"CountNegative", "-2;1;2;1;1;"},
    NoChartCase{"CountNotANumber", "two;20.00;50.00;1;1;"}, NoChartCase{"CountMissing", ";20.00;50.00;1;1;"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MollierValueTextTest, MissingTokensGiveZeroPointsWithFlagsClear)
{
    PointList read;
    // The count promises three points but only five values follow: the first point is complete,
    // the second gets just its temperature, the third nothing. Read still succeeds with three
    // points.
    ASSERT_TRUE(MollierValueText::Read(QStringLiteral("3;20.00;50.00;1;1;-5.00"), read));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_DOUBLE_EQ(read[1].temp, -5.0);
    EXPECT_DOUBLE_EQ(read[1].rh, 0.0);
    EXPECT_FALSE(read[1].winter);
    EXPECT_DOUBLE_EQ(read[2].temp, 0.0);
    EXPECT_FALSE(read[2].penUp);
}

TEST(MollierValueTextTest, AnyNonZeroFlagSetsIt)
{
    PointList read;
    // Neither flag is 1, so a reader that compared with "1" would fail here.
    ASSERT_TRUE(MollierValueText::Read(QStringLiteral("1;20.00;50.00;2;-1;"), read));
    EXPECT_TRUE(read[0].winter);
    EXPECT_TRUE(read[0].penUp);
}

TEST(MollierValueTextTest, AHugeCountIsBoundedInsteadOfExhaustingMemory)
{
    PointList read;
    // The count is cut to kMaxPoints rather than refused, so Read still returns true although only
    // one point has tokens.
    ASSERT_TRUE(MollierValueText::Read(QStringLiteral("2000000000;20.00;50.00;1;1;"), read));
    EXPECT_EQ(read.size(), static_cast<size_t>(MollierValueText::kMaxPoints));
}

} // namespace
