// Every section kind that the factory builds prices on the demo archive: its accessories at
// their defaults and its door fittings find their price-list rows, and the price is positive.
#include "SectionArchiveFixture.h"

#include "support/ChosenFans.h"
#include "support/RatedCoils.h"
#include "support/SelectedRecoveries.h"

#include "sections/SectionFactory.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SectionPriceCalculator.h"
#include "support/DemoUnitSize.h"

namespace {

// The unit is demo size 10 with a return part, as the palette's kinds need a unit that carries
// air: filters arrange their cells in its face, mixing boxes need its air flows.
class AllKindsPriceTest : public SectionArchiveFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        SectionArchiveFixture::SetUp();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    }
};

} // namespace

TEST_P(AllKindsPriceTest, ItemsOfTheDefaultChoicesArePricedAndPositive)
{
    CBaseSect* s = m_unit.AddSection(GetParam(), -1);
    ASSERT_NE(s, nullptr);
    RatedCoils::Adopt(m_unit);   // a water coil prices once rated
    const Currency price = SectionPriceCalculator::Price(*s);
    EXPECT_FALSE(price.IsInvalidPrice()) << s->GetPriceError().toStdString();
    EXPECT_GT(price, Currency());
    for (const priceInfo& item : s->ExtraPriceItems())
        EXPECT_FALSE(item.Prezzo.IsInvalidPrice());
}

TEST_P(AllKindsPriceTest, UntilItsCatalogueDataAreLoadedASectionPricesAtZero)
{
    const auto s = CreateSection(GetParam(), &m_unit);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->CalcPrice(), Currency());
    EXPECT_TRUE(s->GetPriceError().isEmpty());
}

TEST_P(AllKindsPriceTest, OnceLoadedByTheUnitItsPriceIsValidAndPositive)
{
    CBaseSect* s = m_unit.AddSection(GetParam(), -1);
    ASSERT_NE(s, nullptr);
    RatedCoils::Adopt(m_unit);
    SelectedRecoveries::Adopt(m_unit);   // a recovery section prices once calculated
    EXPECT_TRUE(ChosenFans::Adopt(m_unit));   // a fan section once its fan is chosen
    const Currency price = s->CalcPrice();
    EXPECT_FALSE(price.IsInvalidPrice()) << s->GetPriceError().toStdString();
    EXPECT_GT(price, Currency());
    EXPECT_EQ(s->GetPrice(), price);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AllKindsPriceTest,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                           23, 24, 25, 26, 29, 31, 38));
