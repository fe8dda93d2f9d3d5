// The customer's figures of a unit's price: the sections at cost times the multiplier and the
// discounts, the extra lines by the discounts, the casing and assembly taking the rest, so that
// the lines add up to the unit price (hand calculations below).
#include "pricing/SalePrices.h"

#include <gtest/gtest.h>

namespace {

struct SaleCase
{
    const char* name;
    double discount;             // %, the first discount
    Currency extra;              // one extra price line
    Currency total;              // the unit price the costing gave
    Currency listPrice;
    Currency firstSection, secondSection, casing, extraSale;
};

// Two sections of 1000.00 and 500.00, casing 200.00 and labour 100.00: cost 1800.00, times 3.4
// is 6120.00, up to the next ten 6130.00.
UnitPrice PriceOf(const SaleCase& c)
{
    UnitPrice price;
    price.sections = {{QStringLiteral("1 Fan"), Currency(1000, 0)}, {QStringLiteral("2 Filter"), Currency(500, 0)}};
    price.structure = {{QStringLiteral("Frame"), Currency(200, 0)}};
    price.labour = Currency(100, 0);
    price.cost = Currency(1800, 0);
    price.multiplier = 3.4;
    price.listPrice = c.listPrice;
    price.extras = c.extra;
    price.netPrice = c.total;
    price.total = c.total;
    return price;
}

class SalePricesTest : public ::testing::TestWithParam<SaleCase> {};

TEST_P(SalePricesTest, TheLinesAddUpToTheUnitPrice)
{
    const SaleCase& c = GetParam();
    std::vector<przextra> extras;
    if (c.extra > Currency())
        extras.push_back({QStringLiteral("Extra"), c.extra});
    const SalePrices sale = SalePrices::Of(PriceOf(c), extras);
    ASSERT_TRUE(sale.IsValid());
    EXPECT_EQ(sale.Section(0), c.firstSection);
    EXPECT_EQ(sale.Section(1), c.secondSection);
    EXPECT_EQ(sale.Casing(), c.casing);
    EXPECT_EQ(sale.Extra(0), extras.empty() ? Currency::Invalid() : c.extraSale);
    Currency sum = sale.Section(0) + sale.Section(1) + sale.Casing();
    if (!extras.empty())
        sum += sale.Extra(0);
    EXPECT_EQ(sum, c.total);
}

INSTANTIATE_TEST_SUITE_P(HandCalculations, SalePricesTest, ::testing::Values(
    // 1000 × 3.4 = 3400; 500 × 3.4 = 1700; casing (200 + 100) × 3.4 = 1020 and the rounding 10.
    SaleCase{"NoDiscount", 0.0, Currency(), Currency(6130, 0), Currency(6130, 0),
             Currency(3400, 0), Currency(1700, 0), Currency(1030, 0), Currency()},
    // 10 %: 6130 × 0.9 = 5517; 3400 × 0.9 = 3060; 1700 × 0.9 = 1530; casing 1030 × 0.9 = 927.
    SaleCase{"TenPercent", 10.0, Currency(), Currency(5517, 0), Currency(6130, 0),
             Currency(3060, 0), Currency(1530, 0), Currency(927, 0), Currency()},
    // An extra line of 100 and 10 %: (6130 + 100) × 0.9 = 5607; the extra line 90.
    SaleCase{"ExtraLine", 10.0, Currency(100, 0), Currency(5607, 0), Currency(6130, 0),
             Currency(3060, 0), Currency(1530, 0), Currency(927, 0), Currency(90, 0)}),
    [](const ::testing::TestParamInfo<SaleCase>& info) { return std::string(info.param.name); });

TEST(SalePrices, AnInvalidPriceHasNoFigures)
{
    UnitPrice price;
    price.sections = {{QStringLiteral("1 Fan"), Currency(1000, 0)}};
    price.error = QStringLiteral("section not valid");
    const SalePrices sale = SalePrices::Of(price, {});
    EXPECT_FALSE(sale.IsValid());
    EXPECT_TRUE(sale.Section(0).IsInvalidPrice());
    EXPECT_TRUE(sale.Casing().IsInvalidPrice());
}

} // namespace
