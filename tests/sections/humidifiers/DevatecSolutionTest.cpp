// The steam section's reading of the single-brand library's answers: fields in order, a missing
// field reading as 0, and broken answers giving no solution.
#include "sections/humidifiers/DevatecSolution.h"

#include <gtest/gtest.h>

TEST(DevatecSolutionTest, AnswersGiveUnitsOutputAndLances)
{
    DevatecSolution s;
    s.ReadHumidifier(QStringLiteral("9:2:1:5"));
    s.ReadManifold(QStringLiteral("1:25:800:24"));
    EXPECT_EQ(s.units, 2);
    EXPECT_DOUBLE_EQ(s.output, 5.0);
    EXPECT_EQ(s.lances, 1);
    EXPECT_DOUBLE_EQ(s.diameter, 25.0);
    EXPECT_DOUBLE_EQ(s.length, 800.0);
    EXPECT_DOUBLE_EQ(s.capacity, 24.0);
    EXPECT_TRUE(s.IsComplete());
}

struct BrokenCase
{
    const char* humidifier;
    const char* manifold;
};

class DevatecBrokenAnswerTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(DevatecBrokenAnswerTest, GiveNoSolution)
{
    DevatecSolution s;
    s.ReadHumidifier(QString::fromLatin1(GetParam().humidifier));
    s.ReadManifold(QString::fromLatin1(GetParam().manifold));
    EXPECT_FALSE(s.IsComplete()) << GetParam().humidifier << " / " << GetParam().manifold;
}

INSTANTIATE_TEST_SUITE_P(Answers, DevatecBrokenAnswerTest, ::testing::Values(
    BrokenCase{"", ""},                       // the library found nothing
    BrokenCase{"9:2:1:5", ""},                // no lance fits the duct
    BrokenCase{"", "1:25:800:24"},
    BrokenCase{"9:2", "1:25:800:24"},         // the output field is missing: 0
    BrokenCase{"ELMC 5", "1:25:800:24"},      // no separator: one field only
    BrokenCase{"9:0:1:5", "1:25:800:24"},     // no unit
    BrokenCase{"9:2:1:5", "0:25:800:24"},     // no lance
    BrokenCase{"9:2:1:5", "1:25"}));          // the length field is missing
