// The production records of a unit: a reset module, deep copies, and the unit's ownership of
// its production data through loads (content swaps), section changes and resets.
#include "offer/COffer.h"
#include "offer/UnitContents.h"
#include "production/UnitProductionData.h"
#include "production/infoPannelliSezione.h"

#include <gtest/gtest.h>

// Fills production records by hand, applies one operation to them and reads the fields back, with
// no panelisation run. Most tests use free-standing records; the swap test goes through a COffer,
// where Of hands out the unit's record and Find returns null while the unit holds none. The
// panelised flag links the tests: clearing the data or changing the sections drops it along with
// the modules, and panel variables have no value until it is set.
TEST(ProductionRecords, AResetModuleHasSixNumberedEmptyWallsWithTheDefaultFlags)
{
    infoPannelliSezione module;
    module.Wall(3).Sviluppi.push_back(svilPann{});
    module.name = QStringLiteral("M");
    module.piece = 2;
    module.firstSection = 4;
    // All six start true, so the false at indexes 0 and 2 checked below can only come from Reset.
    module.wallShown = {true, true, true, true, true, true};
    module.Reset();
    ASSERT_EQ(module.walls.size(), 6u);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(module.Wall(n).NumParete, n);
        EXPECT_TRUE(module.Wall(n).Sviluppi.empty() && module.Wall(n).Omega.empty());
    }
    const std::array<bool, 6> shown{false, true, false, true, true, true};
    EXPECT_EQ(module.wallShown, shown);
    EXPECT_TRUE(module.name.isEmpty());
    EXPECT_EQ(module.piece, 0);
    EXPECT_EQ(module.firstSection, -1);
    EXPECT_EQ(module.lastSection, -1);
    EXPECT_TRUE(module.active);
}

TEST(ProductionRecords, ACloneIsDeepAndClearingTheOriginalLeavesIt)
{
    UnitProductionData data;
    data.modules.resize(2);
    svilPann panel;
    panel.x = 997.0;
    panel.machining.push_back(lavPann{1, 1, 40.0, 200.0, 0.0, 100, 100, 3, 1});
    data.modules[1].Wall(2).Sviluppi.push_back(panel);
    data.panelList.push_back(PannelliDim{});
    data.SetPanelised(true);

    const std::unique_ptr<IUnitProductionData> copy = data.Clone();
    // Cleared before the copy is read: if the two shared their modules, the copy would now be
    // empty too.
    data.Clear();
    const auto& cloned = dynamic_cast<const UnitProductionData&>(*copy);
    ASSERT_EQ(cloned.modules.size(), 2u);
    EXPECT_EQ(cloned.modules[1].Wall(2).Sviluppi.at(0), panel);
    EXPECT_TRUE(cloned.IsPanelised());
    EXPECT_TRUE(data.modules.empty() && data.panelList.empty());
    EXPECT_FALSE(data.IsPanelised());
}

TEST(ProductionRecords, TheUnitKeepsItsProductionDataThroughASwapAndDropsModulesOnASectionChange)
{
    COffer unit;
    UnitProductionData& data = UnitProductionData::Of(unit);
    EXPECT_EQ(&UnitProductionData::Of(unit), &data);
    data.modules.resize(1);
    data.stored.panels.resize(3);
    data.SetPanelised(true);

    UnitContents parked;
    // The swap must hand over the record itself, since the reference taken above is compared by
    // address and read again after the second swap.
    unit.SwapContents(parked);   // a load parks the previous content
    EXPECT_EQ(UnitProductionData::Find(unit), nullptr);
    unit.SwapContents(parked);   // and puts it back when it fails
    ASSERT_EQ(UnitProductionData::Find(unit), &data);

    unit.ScanSections();         // the section list changed
    EXPECT_TRUE(data.modules.empty());
    EXPECT_FALSE(data.IsPanelised());
    EXPECT_EQ(data.stored.panels.size(), 3u);

    // Unlike the section change, a reset also empties the stored panels; it must do so in place,
    // because data is still read afterwards.
    unit.Reset(true);
    EXPECT_TRUE(data.stored.panels.empty());
}

namespace {

PannelliDim Line(double x, double y, int count)
{
    PannelliDim line;
    line.x = x;
    line.y = y;
    line.count = count;
    return line;
}

} // namespace

TEST(ProductionRecords, PanelVariablesAreAnsweredOnlyOnceTheUnitIsPanelised)
{
    UnitProductionData data;
    data.panelList.push_back(Line(997.0, 497.0, 3));
    data.panelList.push_back(Line(1200.0, 600.0, 2));
    data.trayLength = 5000.0;
    data.trayDepth = 1600.0;
    EXPECT_FALSE(data.GetPanelValue(QStringLiteral("NTOTPANNELLI"), 1).has_value());
    data.SetPanelised(true);
    // Sums the counts of the lines, 3 + 2 = 5, not the two lines themselves.
    EXPECT_EQ(data.GetPanelValue(QStringLiteral("NTOTPANNELLI"), 1), 5.0);
    // no formula stands on one panel of the list: none has sizes
    EXPECT_EQ(data.GetPanelValue(QStringLiteral("LPANN"), 1), 0.0);
    EXPECT_EQ(data.GetPanelValue(QStringLiteral("HPANN"), 1), 0.0);
    // hand calculation: (1600 / 1500 + 1) x ((5000 - 40) / 2300 + 1) = 2 x 3 = 6 trays of
    // 5000 / (5000 / 2300 + 1) = 1666 by 1600 / 2 = 800 mm
    EXPECT_EQ(data.GetPanelValue(QStringLiteral("NUMBAC"), 1), 6.0);
    // Each division drops its fraction: 4960 / 2300 counts as 2, giving 3 trays along the length,
    // and 5000 / 3 is cut to 1666.
    EXPECT_EQ(data.GetPanelValue(QStringLiteral("LENBAC"), 1), 1666.0);
    EXPECT_EQ(data.GetPanelValue(QStringLiteral("PROFBAC"), 1), 800.0);
    // An unknown name gives no value even when panelised, unlike a known name that answers 0.
    EXPECT_FALSE(data.GetPanelValue(QStringLiteral("NOSUCH"), 1).has_value());
}
