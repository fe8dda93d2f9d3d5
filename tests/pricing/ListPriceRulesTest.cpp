// The money rules of the unit price, on the worked values of the costing rules (hand
// calculations): the rounding to tens, the three discounts, the currency conversion, the list
// price of a net price and the casing hours with draining bottoms.
#include "pricing/ListPriceRules.h"

#include <gtest/gtest.h>

namespace {

Currency Cents(qint64 cents) { return Currency::FromTenThousandths(cents * 100); }

struct RoundCase
{
    const char* name;
    qint64 cents;
    qint64 expectedCents;
};

class RoundUpToTens : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundUpToTens, GoesToTheNextTenAbove)
{
    EXPECT_EQ(ListPriceRules::RoundUpToTens(Cents(GetParam().cents)), Cents(GetParam().expectedCents));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, RoundUpToTens,
    ::testing::Values(RoundCase{"MultipleOfTenGainsTen", 340000, 341000},   // 1000.00 x 3.4 = 3400 -> 3410
                      RoundCase{"FractionGoesUp", 340550, 341000},
                      RoundCase{"JustBelowATen", 123999, 124000},
                      RoundCase{"TwelveThirtyGainsTen", 123000, 124000},
                      RoundCase{"ZeroBecomesTen", 0, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

struct DiscountCase
{
    const char* name;
    qint64 cents;
    double d1, d2, d3;
    qint64 expectedCents;
};

class Discounted : public ::testing::TestWithParam<DiscountCase>
{
};

TEST_P(Discounted, AppliesEachDiscountAndRoundsToUnits)
{
    const DiscountCase& c = GetParam();
    EXPECT_EQ(ListPriceRules::Discounted(Cents(c.cents), c.d1, c.d2, c.d3), Cents(c.expectedCents));
}

// Hand calculations: 3410 x 0.9 = 3069.00; 3410 x 0.9 x 0.95 x 0.98 = 2857.23 -> 2858;
// 1000.05 -> 1001 (a fraction of 0.05 goes up), 1000.04 -> 1000.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, Discounted,
    ::testing::Values(DiscountCase{"TenPercent", 341000, 10, 0, 0, 306900},
                      DiscountCase{"ThreeDiscounts", 341000, 10, 5, 2, 285800},
                      DiscountCase{"NoDiscountFiveCentsGoUp", 100005, 0, 0, 0, 100100},
                      DiscountCase{"NoDiscountFourCentsGoDown", 100004, 0, 0, 0, 100000}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValidityCase
{
    double percent;
    bool valid;
};

class DiscountValidity : public ::testing::TestWithParam<ValidityCase>
{
};

TEST_P(DiscountValidity, OnlyZeroUpToBelowHundred)
{
    EXPECT_EQ(ListPriceRules::IsValidDiscount(GetParam().percent), GetParam().valid);
    EXPECT_EQ(ListPriceRules::DiscountError(GetParam().percent).isEmpty(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Bounds, DiscountValidity,
                         ::testing::Values(ValidityCase{0.0, true}, ValidityCase{99.99, true},
                                           ValidityCase{100.0, false}, ValidityCase{120.0, false},
                                           ValidityCase{-0.01, false}));

TEST(CurrencyConversion, DividesByTheRateAndRoundsToTens)
{
    // 3069 / 1.1 = 2790.0 -> 2790; 3069 / 1.08 = 2841.67 -> 2840; 3069 / 0.86 = 3568.6 -> 3570.
    EXPECT_EQ(ListPriceRules::Converted(Cents(306900), 1.1), Cents(279000));
    EXPECT_EQ(ListPriceRules::Converted(Cents(306900), 1.08), Cents(284000));
    EXPECT_EQ(ListPriceRules::Converted(Cents(306900), 0.86), Cents(357000));
}

TEST(ListPriceOfNet, UndoesTheDiscounts)
{
    EXPECT_EQ(ListPriceRules::ListPriceOf(Cents(90000), 10, 0, 0), Cents(100000));   // 900 / 0.9
    EXPECT_EQ(ListPriceRules::ListPriceOf(Cents(285724), 10, 5, 2), Cents(341000));  // 2857.24 / 0.8379
    EXPECT_EQ(ListPriceRules::ListPriceOf(Cents(90000), 0, 0, 0), Cents(90000));
}

TEST(CasingHours, DrainingBottomsAddTheirPercent)
{
    EXPECT_DOUBLE_EQ(ListPriceRules::CasingHours(600.0, 0.0, true, 20.0), 12.0);    // 10 h + 20 %
    EXPECT_DOUBLE_EQ(ListPriceRules::CasingHours(600.0, 0.0, false, 20.0), 10.0);
    // Each part is rounded to 2 decimals first: 0.333.. + 0.166.. -> 0.33 + 0.17 = 0.50.
    EXPECT_DOUBLE_EQ(ListPriceRules::CasingHours(10.0, 20.0, false, 0.0), 0.5);
    EXPECT_DOUBLE_EQ(ListPriceRules::CasingHours(600.0, 0.0, true, -1.0), 10.0);   // no parameter
}

} // namespace
