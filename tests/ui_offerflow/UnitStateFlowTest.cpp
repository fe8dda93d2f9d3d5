// What the windows make of the unit's state: opening, viewing and pricing a unit change nothing
// (no question about unsaved changes); a change through a section's page shows at once in the
// header and the property pane; a unit that is not complete (a section not chosen, no price)
// can be saved and reopens as it was saved.
#include "ModalDriver.h"
#include "SampleOfferWindow.h"
#include "offer_wizard/WizardDriving.h"

#include "app/views/CWorkspacePropsBar.h"
#include "sections/core/SectionKind.h"
#include "ui/OvuMessages.h"
#include "ui/views/IPaneView.h"

#include <QApplication>
#include <QTreeWidget>

namespace {

constexpr int kPaletteAppend = 65000;
constexpr int kUta4 = 3;   // the sample's fourth unit: a filter, a heating coil and a fan, priced

class UnitStateFlowTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_window.SetUp()); }
    void TearDown() override { m_window.TearDown(); }
    COffer& Unit() { return m_window.Unit(); }
    CMainFrame& Frame() { return *m_window.frame; }

    // Every section's page shown and left again, as a user clicking through them.
    void ViewEverySection()
    {
        for (IPaneView* view : Frame().SectionViews()) {
            view->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
            view->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
        }
    }

    // The price command with its price sheet accepted as it stands.
    bool PriceThroughTheCommand()
    {
        ModalDriver driver;
        driver.Then([](QWidget& sheet) { dynamic_cast<QDialog&>(sheet).accept(); });
        Frame().UpdateCommandStates();
        return Frame().Commands().Execute(ID_CALC_PRICE) && driver.Pending() == 0;
    }

    // The unit item `row` of the property pane, as shown.
    QString PropertyText(int row)
    {
        QApplication::processEvents();   // the pane follows the unit's changes once per event-loop turn
        QTreeWidget* list = Frame().findChild<CWorkspacePropsBar*>()->List();
        return list->topLevelItem(0)->child(row)->text(1);
    }

    SampleOfferWindow m_window;
};

TEST_F(UnitStateFlowTest, OpeningViewingAndPricingAUnitChangeNothing)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta4)) << m_window.sink.shown.join("; ").toStdString();
    ASSERT_TRUE(Unit().HasPrice());
    EXPECT_FALSE(m_window.doc->IsModified()) << "opened";
    ViewEverySection();
    EXPECT_FALSE(m_window.doc->IsModified()) << "viewed";
    ASSERT_TRUE(PriceThroughTheCommand());
    EXPECT_TRUE(Unit().HasPrice());
    EXPECT_FALSE(m_window.doc->IsModified()) << "priced again as it was";
}

TEST_F(UnitStateFlowTest, AChangeShowsAtOnceInThePropertyPane)
{
    constexpr int kPriceRow = 1;
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta4)) << m_window.sink.shown.join("; ").toStdString();
    ASSERT_TRUE(Unit().HasPrice());
    EXPECT_FALSE(PropertyText(kPriceRow).isEmpty()) << "the price of the opened unit";
    // The air flow of the unit changes: the coil and the fan were rated for the old one.
    Unit().EditRow([](COfferteRigheRowAccessor& row) { row.Portata += 500; });
    EXPECT_FALSE(Unit().HasPrice());
    EXPECT_TRUE(PropertyText(kPriceRow).isEmpty()) << "no price is shown for a changed unit";
    EXPECT_TRUE(m_window.doc->IsModified());
}

TEST_F(UnitStateFlowTest, AnIncompleteUnitSavesAndReopensIncomplete)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta4)) << m_window.sink.shown.join("; ").toStdString();
    const int sections = Unit().GetSectionCount();
    // A fan added from the palette and not chosen yet: the unit has no price.
    ASSERT_EQ(Frame().SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | quint32(kFan)), kPaletteAppend), 1);
    ASSERT_GT(Unit().GetSectionCount(), sections);
    const int withFan = Unit().GetSectionCount();
    ASSERT_FALSE(Unit().AllSectionsValid());
    ASSERT_FALSE(Unit().HasPrice());
    ASSERT_TRUE(m_window.doc->IsModified());

    Frame().UpdateCommandStates();
    ModalDriver driver;
    driver.Then([](QWidget& sheet) { WizardDriving::Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Ok); });
    ASSERT_TRUE(Frame().Commands().IsEnabled(ID_FILE_SAVE)) << "an unpriced unit can be saved";
    ASSERT_TRUE(Frame().Commands().Execute(ID_FILE_SAVE));
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_FALSE(m_window.doc->IsModified());
    EXPECT_DOUBLE_EQ(Unit().Row().PREZZOPREC, 0.0) << "stored without a price";

    ASSERT_TRUE(m_window.Reopen(kUta4)) << m_window.sink.shown.join("; ").toStdString();
    EXPECT_EQ(Unit().GetSectionCount(), withFan);
    EXPECT_FALSE(Unit().AllSectionsValid());
    EXPECT_FALSE(Unit().HasPrice()) << "reopened as it was saved: not priced";
    EXPECT_FALSE(m_window.doc->IsModified());
}

} // namespace
