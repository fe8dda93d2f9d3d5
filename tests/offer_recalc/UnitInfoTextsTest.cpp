// The texts of the information bar and of the unit combo box.
#include "offer/COffer.h"
#include "ui/CInfoBarModel.h"
#include "ui/UnitInfoTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitInfoTextsTest, ComboListsTheUnitsAndSelectsTheOneEdited)
{
    COffer unit;
    unit.EditHeader([&](COfferteRowAccessor& header) { header.PROGRS = QStringLiteral("125"); });
    for (int p = 1; p <= 30; ++p)
        unit.m_unitRows.push_back({QStringLiteral("Ref %1").arg(p), 100 + p, p, {}, {}, false, 0});
    unit.SetRowKey(128);
    int selected = -2;
    const auto entries = UnitInfoTexts::ComboEntries(unit, selected);
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[0].text, QStringLiteral("125/A - Ref 1"));
    EXPECT_EQ(entries[29].text, QStringLiteral("125/AD - Ref 30"));
    EXPECT_EQ(entries[29].idOfferRighe, 130);
    EXPECT_EQ(selected, 27);

    unit.m_bTemplateMode = true;
    unit.SetRowKey(5);
    EXPECT_EQ(UnitInfoTexts::ComboEntries(unit, selected)[2].text, QStringLiteral("TMP2 - Ref 3"));
    EXPECT_EQ(selected, -1);
}

TEST(UnitInfoTextsTest, UnitWithoutSizeShowsNoDimensionsAndNoAirFlow)
{
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 0; });
    unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Rossi"); });
    CInfoBarModel bar;
    UnitInfoTexts::Fill(unit, bar);
    EXPECT_EQ(bar.Items()[CInfoBarModel::DimensionsItem].text, QString());
    EXPECT_EQ(bar.Items()[CInfoBarModel::AirFlowItem].text, QString());
    EXPECT_EQ(bar.Items()[CInfoBarModel::CustomerItem].text, QStringLiteral("Rossi"));
}

TEST(UnitInfoTextsTest, SizedUnitShowsFlowAndOverallDimensions)
{
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 4; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 12500; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 2; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 1200.0; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.AltezzaMacchina = 1350.5; });
    unit.m_dLength = 3240.0;
    EXPECT_EQ(UnitInfoTexts::AirFlowText(unit), QStringLiteral("12500 m\u00B3/h"));
    // width = 1200 + 40 (Serie 2 allowance) + 2 x 50 (Serie 2 profile)
    EXPECT_EQ(UnitInfoTexts::DimensionsText(unit), QStringLiteral("1340x1350.5x3240 mm"));
}

} // namespace
