// The component list's frame profiles of a panelised one-module unit (sections 1040 mm high,
// double panel 70, English texts of the demo archive), worked by hand.
#include "pricing/ComponentList.h"

#include "support/CatalogueArchive.h"

#include "offer/COffer.h"
#include "production/PanelisationUnits.h"
#include "production/UnitPanelisation.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

namespace {

// The four height profiles are listed at the module height less twice the profile offset o
// (half the double panel less the clearance on series 1 and 2, else the profile width), series
// 3's 10 mm shorter: series 1 1040 - 2 x (35 - 15) = 1000; series 2 1040 - 2 x (35 - 20) = 1010;
// series 3 1040 - 2 x 40 - 10 = 950; series 4 1040 - 2 x 60 = 920.
TEST(ComponentListTest, TheHeightProfilesStandBetweenTheFramesCornersOnEverySeries)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    struct Case
    {
        int serie;
        const char* height;
    };
    for (const Case c : {Case{1, "1000.00"}, Case{2, "1010.00"}, Case{3, "950.00"}, Case{4, "920.00"}}) {
        COffer unit;
        FillPanelUnit(unit, c.serie, {{kCellFilter, 600.0}, {kFan, 1200.0}});
        QString error;
        ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
        int heightRows = 0;
        for (const ComponentList::Row& row : ComponentList::Of(unit, UnitPrice{}))
            heightRows += row.text.startsWith(QStringLiteral("4 frame profiles")) &&
                                  row.text.endsWith(QStringLiteral(" %1 mm").arg(QLatin1String(c.height)))
                              ? 1
                              : 0;
        EXPECT_EQ(heightRows, 1) << "series " << c.serie << ": the height profiles of " << c.height << " mm";
    }
}

} // namespace
