// The information bar's items and the status panes' texts, as the recalculation and the
// offer commands will fill them.
#include "ui/CInfoBarModel.h"
#include "ui/CStatusPanes.h"
#include "ui/OvuMessages.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// ControlLogicTest.cpp has a different type of the same name; the unnamed namespace keeps the two
// apart if both are linked into one program.
struct PlaceCase
{
    double scale;
    std::vector<std::pair<int, int>> places;
};

std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << "scale " << c.scale; }

class InfoBarPlacesTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(InfoBarPlacesTest, XGrowsWithTheDpiYDoesNot)
{
    const PlaceCase& c = GetParam();
    CInfoBarModel model(c.scale);
    // The loop indexes the items by the number of expected places, so a shorter item list must
    // stop the test here rather than be read past its end.
    ASSERT_EQ(model.Items().size(), c.places.size());
    for (size_t i = 0; i < c.places.size(); ++i) {
        // At scale 1.5 an x of 150 becomes 225, while the y of 10 or 50 stays as it is.
        EXPECT_EQ(model.Items()[i].x, c.places[i].first) << i;
        EXPECT_EQ(model.Items()[i].y, c.places[i].second) << i;
        EXPECT_TRUE(model.Items()[i].bold);
        EXPECT_TRUE(model.Items()[i].text.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, InfoBarPlacesTest, ::testing::Values(
    PlaceCase{1.0, {{10, 10}, {150, 10}, {250, 10}, {450, 10}, {10, 50}, {600, 10}}},
    // 144 DPI: factor 1.5
    PlaceCase{1.5, {{15, 10}, {225, 10}, {375, 10}, {675, 10}, {15, 50}, {900, 10}}}));

TEST(CInfoBarModel, SettersWriteTheirItemsAndAnIndexBeyondIsIgnored)
{
    CInfoBarModel model;
    // The spy must be connected before the first setter, since it counts only the signals sent
    // after its construction.
    QSignalSpy changed(&model, &CInfoBarModel::Changed);
    model.SetSizeText("OVU 12");
    model.SetAirFlowText("5000 m³/h");
    model.SetEcodesignText("SFPINT2018 1.10 W/(m³/s) - LIM. : 1.20", QColor(0, 128, 0));
    // With six items the last valid index is 5, so 6 is the first one beyond the end; -1 checks
    // the lower side.
    model.SetItemText(6, "lost");
    model.SetItemText(-1, "lost");
    EXPECT_EQ(model.Items()[CInfoBarModel::SizeItem].text, "OVU 12");
    EXPECT_EQ(model.Items()[CInfoBarModel::AirFlowItem].text, "5000 m³/h");
    EXPECT_EQ(model.Items()[CInfoBarModel::EcodesignItem].colour, QColor(0, 128, 0));
    EXPECT_EQ(model.Items().size(), 6u);
    // Five calls give four signals, so the count is not simply one per call. A setter that begins
    // to signal more or less often shows up here.
    EXPECT_EQ(changed.count(), 4);
}

TEST(CStatusPanes, OfferIdIsEmptyWhileThereIsNone)
{
    CStatusPanes panes;
    EXPECT_EQ(panes.Text(ID_INDICATOR_OFFER_ID), "");
    // Zero counts as a real offer id and is shown; a negative id such as the -1 below empties the
    // pane again.
    panes.SetOfferId(0);
    EXPECT_EQ(panes.Text(ID_INDICATOR_OFFER_ID), "0");
    panes.SetOfferId(1234);
    panes.SetCustomer("Rossi S.r.l.");
    panes.SetUserName("User");
    EXPECT_EQ(panes.Text(ID_INDICATOR_OFFER_ID), "1234");
    EXPECT_EQ(panes.Text(ID_INDICATOR_CUSTOMER), "Rossi S.r.l.");
    EXPECT_EQ(panes.Text(ID_INDICATOR_USER), "User");
    panes.SetOfferId(-1);
    EXPECT_EQ(panes.Text(ID_INDICATOR_OFFER_ID), "");
}

} // namespace
