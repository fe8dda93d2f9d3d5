// The multizone view on the offscreen platform: its own page with the accessory grid and the
// number of outlets, then a coil view for each deck's coil; typing the outlets stores them into
// the section and the section's price no longer holds.
#include "offer/COffer.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/views/CBatteriaBaseView.h"
#include "sections/core/SectionKind.h"
#include "sections/core/views/CBaseView.h"
#include "sections/misc/CMultizonaSect.h"
#include "sections/misc/views/CMultizonaTabView.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

TEST(CMultizonaTabViewTest, ShowsItsPageAndBothCoilsAndStoresTheOutlets)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 2500));
    auto* zone = dynamic_cast<CMultizonaSect*>(unit.AddSection(kMultizone, -1));
    ASSERT_NE(zone, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(zone);
    CMultizonaTabView view(*zone, grid, AppCoilRatingEngine::Instance(), 0);
    view.show();
    ASSERT_EQ(view.count(), 3);
    EXPECT_EQ(view.tabText(0), zone->GetName());
    EXPECT_EQ(view.tabText(1), zone->HotCoil().GetName());
    EXPECT_EQ(view.tabText(2), zone->ColdCoil().GetName());
    EXPECT_NE(view.HotCoilView(), nullptr);
    EXPECT_NE(view.ColdCoilView(), nullptr);

    QSpinBox* outlets = view.OutletsEdit();
    EXPECT_EQ(outlets->value(), 2);
    outlets->selectAll();
    QTest::keyClicks(outlets, QStringLiteral("4"));
    EXPECT_EQ(zone->GetOutletCount(), 4);
}
