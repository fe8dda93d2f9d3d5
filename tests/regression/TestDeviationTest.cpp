// The deviations of the two test dialogs: the valid-test grid's mark (the reference relative to
// the tested value, in whole percent) with its colour bands, and the detail labels (the tested
// value relative to the reference), both guarded against a zero divisor.
#include "regression/TestDeviation.h"

#include <gtest/gtest.h>

namespace {

struct PercentCase
{
    const char* name;
    double test;
    double reference;
    std::optional<int> whole;
    std::optional<QString> label;
    bool weight;
};

class TestDeviationCases : public ::testing::TestWithParam<PercentCase> {};

TEST_P(TestDeviationCases, GiveTheMarkAndTheLabel)
{
    const PercentCase& c = GetParam();
    EXPECT_EQ(TestDeviation::GridPercent(c.test, c.reference), c.whole) << c.name;
    EXPECT_EQ(TestDeviation::LabelText(c.test, c.reference, c.weight), c.label) << c.name;
}

// Hand calculations of the marks, trunc((|reference / test| - 1) x 100): valid 1000, new 1100
// gives 1000 / 1100 - 1 = -9.09 % -> -9 (a rise reads below 0); valid 1100, new 1000 gives +10;
// 1000 / 1004 - 1 = -0.4 % -> 0; 10 / 12 - 1 = -16.7 % -> -16. Of the labels, (test / reference
// - 1) x 100: +10.0 %, -9.1 %, +0.4 %, +20.0 %; 500.3 / 500 - 1 = +0.06 % (below the 0.1 % of a
// weight).
INSTANTIATE_TEST_SUITE_P(WorkedValues, TestDeviationCases,
                         ::testing::Values(PercentCase{"price up ten percent", 1100, 1000, -9, QStringLiteral("10.0 %"), false},
                                           PercentCase{"price down", 1000, 1100, 10, QStringLiteral("-9.1 %"), false},
                                           PercentCase{"equal", 1000, 1000, 0, QStringLiteral("OK"), false},
                                           PercentCase{"below one percent", 1004, 1000, 0, QStringLiteral("0.4 %"), false},
                                           PercentCase{"weight within its tolerance", 500.3, 500, 0, QStringLiteral("OK"), true},
                                           PercentCase{"panels", 12, 10, -16, QStringLiteral("20.0 %"), false},
                                           PercentCase{"zero reference", 5, 0, -100, std::nullopt, false},
                                           PercentCase{"zero test", 0, 8, std::nullopt, QStringLiteral("-100.0 %"), false}));

struct BandCase
{
    int percent;
    QColor colour;
};

TEST(TestDeviationBands, ColourEachBandOfTheResultGrid)
{
    const BandCase cases[] = {{-30, QColor(255, 0, 0)},     {-11, QColor(255, 0, 0)},     {-10, QColor(255, 128, 0)},
                              {-4, QColor(255, 128, 0)},    {-3, QColor(255, 128, 128)},  {-2, QColor(255, 128, 128)},
                              {-1, QColor(192, 255, 192)},  {0, QColor(192, 255, 192)},   {1, QColor(0, 128, 64)},
                              {2, QColor(255, 192, 192)},   {3, QColor(255, 192, 192)},   {4, QColor(255, 192, 128)},
                              {1000, QColor(255, 192, 128)}};
    for (const BandCase& c : cases)
        EXPECT_EQ(TestDeviation::BandColour(c.percent), c.colour) << c.percent;
}

} // namespace
