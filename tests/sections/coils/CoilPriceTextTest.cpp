#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include "platform/Currency.h"
#include "sections/coils/CoilPriceText.h"

#include <gtest/gtest.h>

namespace {

// The coil price beside a coil's results is converted into the offer's currency by the rule of
// the unit price: the price-list amount divided by the rate (price-list units per unit of the
// currency, VALUTE.CAMBIO of the demo archive).
class CoilPriceTextTest : public ::testing::Test
{
protected:
    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
};

TEST_F(CoilPriceTextTest, ConvertsByDividingByTheRateAsTheUnitPriceDoes)
{
    ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
    constexpr int kDollar = 2;   // VALUTE row of the demo archive, rate 1.08
    // hand calculation: 108.00 / 1.08 = 100.00
    EXPECT_EQ(CoilPriceText::FormatAmount(Currency(108, 0), kDollar), QStringLiteral("$ 100.00"));
    // hand calculation: 10 × 3.4 (no size chosen) / 1.08 = 31.48
    EXPECT_EQ(CoilPriceText::Format(10.0, kDollar, false), QStringLiteral("$ 31.48"));
}

} // namespace
