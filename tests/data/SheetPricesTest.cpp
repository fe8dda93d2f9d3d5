// Sheet prices by thickness and material: each pair reads its own entry of the sheet-metal price
// table (the table of sheet codes by material and thickness), pairs outside it have none, and an
// entry the price list lacks has no price either.
#include "data/SheetPrices.h"
#include "data/StartupTables.h"

#include <gtest/gtest.h>

namespace {

struct SheetCase
{
    double thickness;
    int material;
    const char* code;   // empty: no such sheet
};

class SheetPriceCodes : public ::testing::TestWithParam<SheetCase>
{
};

TEST_P(SheetPriceCodes, FollowTheSheetTable)
{
    EXPECT_EQ(SheetPrices::PriceCode(GetParam().thickness, GetParam().material), QLatin1String(GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(
    ByMaterial, SheetPriceCodes,
    ::testing::Values(SheetCase{1.2, 1, "LAMZN125"}, SheetCase{1.25, 1, "LAMZN125"}, SheetCase{2.0, 1, "LAMZN20"},
                      SheetCase{3.0, 1, "LAMZN30"}, SheetCase{1.1, 1, ""}, SheetCase{5.0, 2, "LAMAL20"},
                      SheetCase{-1.0, 3, "LAMINOX15"}, SheetCase{3.0, 3, "LAMINOX30"}, SheetCase{3.0, 4, "LAMINOX31620"},
                      SheetCase{2.5, 8, "LAMZM25"}, SheetCase{2.0, 6, "LAMPREV15"}, SheetCase{1.0, 10, "LAMPREPLAST"},
                      SheetCase{2.0, 7, ""}));

// The article code of a sheet's bill-of-materials row comes from a list of its own that knows
// fewer thicknesses than the price entries.
class SheetArticleCodes : public ::testing::TestWithParam<SheetCase>
{
};

TEST_P(SheetArticleCodes, FollowTheirOwnList)
{
    EXPECT_EQ(SheetPrices::ArticleCode(GetParam().thickness, GetParam().material), QLatin1String(GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(
    ByMaterial, SheetArticleCodes,
    ::testing::Values(SheetCase{1.2, 1, "NOCODE"},        // priced as LAMZN125, but not coded
                      SheetCase{1.25, 1, "LAMZN125"}, SheetCase{3.0, 1, "LAMZN30"}, SheetCase{5.0, 2, "LAMAL20"},
                      SheetCase{1.5, 3, "LAMINOX15"}, SheetCase{3.0, 3, "NOCODE"},
                      SheetCase{-1.0, 3, "NOCODE"},       // -1 means 1.5 mm for the price only
                      SheetCase{3.0, 4, "NOCODE"}, SheetCase{2.0, 4, "LAMINOX31620"},
                      SheetCase{2.5, 8, "LAMZM20"},       // the second entry coded LAMZM20
                      SheetCase{1.2, 8, "LAMZM125"}, SheetCase{2.0, 6, "LAMPREV15"},
                      SheetCase{1.0, 10, "LAMPREPLAST"}, SheetCase{2.0, 7, "NOCODE"}));

class SheetPricesTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetStartupTables(); }
    void TearDown() override { ResetStartupTables(); }

    static void PriceEntry(const QString& code, const Currency& price)
    {
        const auto& codes = SheetMetalCodes();
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code)
                g_sheetMetalPrices[i] = {code, 0.0, price};
    }
};

TEST_F(SheetPricesTest, ReadsThePricedEntryOnly)
{
    PriceEntry(QStringLiteral("LAMZN20"), Currency::FromTenThousandths(16000));
    ASSERT_TRUE(SheetPrices::Price(2.0, 1));
    EXPECT_EQ(*SheetPrices::Price(2.0, 1), Currency::FromTenThousandths(16000));
    EXPECT_FALSE(SheetPrices::Price(3.0, 1)) << "LAMZN30 has no price-list row";
    EXPECT_FALSE(SheetPrices::Price(2.0, 7)) << "no such sheet";
}

} // namespace
