// A unit with a three-damper mixing box priced by the unit's costing on the demo archive: the
// box's dampers reach the damper price grids through the unit while it is priced, so the box has
// a valid, positive price and its damper rows; after the costing the unit hands out no grids.
#include "offer/COffer.h"
#include "pricing/UnitCosting.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

TEST(MixingBoxUnitPrice, TheDampersArePricedFromTheGridsOfTheUnit)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 5, 8000));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    ASSERT_TRUE(unit.LoadStructurePrices());
    auto* box = static_cast<CCamereMiscela*>(unit.AddSection(kMixingBox3, -1));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->CheckSection(false));

    std::vector<elemdistbase> bom;
    const UnitPrice price = UnitCosting(unit).Calc(bom);
    ASSERT_EQ(price.sections.size(), 1u);
    EXPECT_FALSE(price.sections.front().price.IsInvalidPrice()) << price.error.toStdString();
    EXPECT_GT(price.sections.front().price, Currency());
    const auto damperRows = std::count_if(bom.begin(), bom.end(), [](const elemdistbase& row) {
        return row.Descr.startsWith(QLatin1String("SERRANDA "));
    });
    EXPECT_GE(damperRows, 1);
    EXPECT_EQ(unit.GetPartPrices(), nullptr);
}
