// Separator and damper prices from the demo price grids (db/demo/prezzi/41_separators_dampers.sql:
// separator column value 0.05 x width + 0.05 x height + 10 x bends; damper 0.02 x height +
// 0.03 x width + 5 x list + mat) and the demo discounts; each expected price is worked by hand.
#include "data/StartupTables.h"
#include "pricing/SeparatorPricing.h"
#include "sections/core/PanelDivisionInfo.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct PriceCase
{
    const char* name;
    int machine;
    int listCode;
    int type;
    double height;
    double width;
    bool heavy;          // a damper record of damper type 6
    short extraMaterial; // EXTRAMATSERRANDE
    double expected;
    const char* text;    // separator size text after the call ("keep": unchanged)
};

void PrintTo(const PriceCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.machine << " " << c.listCode << " " << c.type; }

class SeparatorPricingTest : public ::testing::TestWithParam<PriceCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        m_saved = g_adSconti;
        g_adSconti[12] = 0.35;   // column 13: separators of list 3
        g_adSconti[21] = 0.3;    // column 22: galvanised dampers
        g_adSconti[22] = 0.3;    // column 23: type 2 parts
        g_adSconti[24] = 0.35;   // column 25
    }
    void TearDown() override { g_adSconti = m_saved; }

    TestArchive m_archive;
    std::array<double, kDiscountCount> m_saved{};
};

TEST_P(SeparatorPricingTest, PricesFromTheGrid)
{
    const PriceCase& c = GetParam();
    COfferteRigheRowAccessor row;
    row.IDMacchina = c.machine;
    row.alt1 = 400;
    row.base1 = 600;
    row.EXTRAMATSERRANDE = c.extraMaterial;
    PanelDivisionInfo damper;
    damper.m_nDamperType = 6;
    QString text = "keep";
    const Currency price = SeparatorPricing(m_archive.Databases(), row)
                               .CalcSeparatorPrice(c.listCode, c.type, text, c.heavy ? &damper : nullptr, c.height,
                                                   c.width);
    EXPECT_EQ(price, Currency::FromDouble(c.expected));
    EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeparatorPricingTest,
    ::testing::Values(
        // b 3200 h 1600: 4 parts of 1600 x 800, bends capped at 2, column 27 (1600 mm):
        // 80 + 40 + 20 = 140 x 4.
        PriceCase{"WideSeparator", 22, 10, 3, -2, -1, false, 0, 560.0, "3200x1600"},
        // b 700 h 480: height 500 raised to 550, one part: 35 + 27.5 + 10 = 72.50 less 35 %.
        PriceCase{"LowSeparatorOfList3", 1, 3, 1, -2, -1, false, 0, 47.12, "700x480"},
        // No catalogue separator: the supply face + 80 (480 x 680), rounded to 550 x 700.
        PriceCase{"SeparatorOfTheFace", 1, 10, 1, -4, -1, false, 0, 72.5, "keep"},
        // 1234 x 3400, mat 1: 2 parts of 1700, height 1210, column 20 (1700 mm):
        // 24.2 + 51 + 1 = 76.20 x 2, less 30 %.
        PriceCase{"GalvanisedDamper", 3, 1, 0, 1234, 3400, false, 0, 106.68, "keep"},
        PriceCase{"GalvanisedDamperExtraMaterial2", 3, 1, 0, 1234, 3400, false, 2, 640.08, "keep"},
        // mat 4: height 160 + 150 x round(540 / 150) = 760; 15.2 + 30 + 4 = 49.20, x 3.5 with
        // the extra material 1.
        PriceCase{"ProfileDamper", 3, 4, 0, 700, 1000, false, 0, 49.2, "keep"},
        PriceCase{"ProfileDamperExtraMaterial1", 3, 4, 0, 700, 1000, false, 1, 172.2, "keep"},
        // type 2, 2500 x 900: 2 parts of 1250, height 1250, mat 0: 25 + 27 + 10 = 62 x 2, less 30 %.
        PriceCase{"Type2Part", 3, 1, 2, 2500, 900, false, 0, 86.8, "keep"},
        // heavy damper: mat 20 and no discount: 24.2 + 30 + 20.
        PriceCase{"HeavyDamper", 3, 1, 0, 1234, 1000, true, 0, 74.2, "keep"},
        // 300 mm wide: read from the 500 mm column, as the grids have always been read:
        // 10.2 + 15 + 1 = 26.20 less 30 %.
        PriceCase{"NarrowDamperReadsThe500Column", 3, 1, 0, 500, 300, false, 0, 18.34, "keep"}),
    [](const auto& info) { return std::string(info.param.name); });

// Material 5 has no rows in the damper grid: the part cannot be priced, which is the invalid
// price, never a valid 0.
TEST_F(SeparatorPricingTest, APartWithoutAGridRowHasTheInvalidPrice)
{
    COfferteRigheRowAccessor row;
    row.IDMacchina = 3;
    QString text = "keep";
    const Currency price = SeparatorPricing(m_archive.Databases(), row).CalcSeparatorPrice(5, 0, text, nullptr, 500, 1000);
    EXPECT_TRUE(price.IsInvalidPrice());
}

} // namespace
