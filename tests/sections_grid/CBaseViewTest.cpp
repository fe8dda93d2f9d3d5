// The section view as a person uses it: picking a value in the accessory grid's drop-down list
// or ticking a check box stores it into the section and asks the frame to recalculate; hiding
// the view stores the grid into its section and showing it reloads the grid.
#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "support/CatalogueArchive.h"
#include "support/GridFinding.h"
#include "support/RecordingFrameMessages.h"
#include "ui/OvuMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CBaseViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        m_unit.m_bSizeChosen = true;
    }

    CBaseSect* ShowSection(int kind)
    {
        CBaseSect* section = m_unit.AddSection(kind, -1);
        EXPECT_NE(section, nullptr);
        m_view.SetSection(section);
        m_view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        return section;
    }
    QModelIndex CellOf(int accessory)
    {
        SectionAccessoryGridModel& model = m_view.Grid()->Model();
        return model.index(model.RowOfAccessory(accessory), 0);
    }

    CatalogueArchive m_archive;
    COffer m_unit;
    RecordingFrameMessages m_frame;
    CBaseView m_view;
};

} // namespace

TEST_F(CBaseViewTest, PickingAValueInTheListStoresItAndRequestsARecalculation)
{
    CBaseSect* box = ShowSection(6);
    CSectionGrid* grid = m_view.Grid();
    const QModelIndex cell = CellOf(36);
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->currentData().toInt(), 9361);
    QTest::keyClick(combo, Qt::Key_Down);

    EXPECT_EQ(box->GetAccessoryValue(36), 9362);
    EXPECT_EQ(box->Accessories()[36].CODPREZZO, "SERVOONOFF");
    ASSERT_FALSE(m_frame.sent.empty());
    EXPECT_EQ(m_frame.sent.back().message, WM_OVU_RECALC_REQUEST);
    EXPECT_EQ(m_frame.sent.back().wParam, cell.row());
}

TEST_F(CBaseViewTest, TickingACheckBoxStoresItsOnValue)
{
    CBaseSect* filter = ShowSection(11);
    CSectionGrid* grid = m_view.Grid();
    const QModelIndex cell = CellOf(905);
    ASSERT_TRUE(cell.isValid());
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid->viewport(), Qt::Key_Space);

    EXPECT_EQ(filter->GetAccessoryValue(905), 9052);
    ASSERT_EQ(m_frame.sent.size(), 1u);
    EXPECT_EQ(m_frame.sent.front().message, WM_OVU_RECALC_REQUEST);
}

TEST_F(CBaseViewTest, CouplesAccessoriesBeforeTheRecalculationRequest)
{
    CBaseSect* filter = ShowSection(31);
    SectionAccessoryGridModel& model = m_view.Grid()->Model();
    ASSERT_TRUE(model.setData(CellOf(295), 801, SectionAccessoryGridModel::kValueIdRole));
    EXPECT_EQ(filter->GetAccessoryValue(265), 704);
    EXPECT_EQ(m_frame.sent.size(), 1u);
}

TEST_F(CBaseViewTest, HidingStoresTheGridAndShowingReloadsIt)
{
    CBaseSect* box = ShowSection(6);
    SectionAccessoryGridModel& model = m_view.Grid()->Model();
    ASSERT_EQ(box->SetAccessoryValue(36, 9363), 0);
    m_view.OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 1000);
    EXPECT_EQ(box->GetAccessoryValue(36), 9361);

    ASSERT_EQ(box->SetAccessoryValue(36, 9363), 0);
    m_view.OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
    EXPECT_EQ(model.data(CellOf(36), SectionAccessoryGridModel::kValueIdRole).toInt(), 9363);
    EXPECT_TRUE(m_frame.sent.empty());
}

TEST_F(CBaseViewTest, TitleShowsTheSectionAndFollowsTheHighlight)
{
    CBaseSect* box = ShowSection(6);
    EXPECT_EQ(m_view.Title()->text(), box->GetName());
    EXPECT_TRUE(m_view.IsTitleHighlighted());
    m_view.OnPaneMessage(WM_OVU_SECTION_CHANGED, 0, 0);
    EXPECT_FALSE(m_view.IsTitleHighlighted());
    EXPECT_EQ(m_view.Title()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_FALSE(m_view.Title()->font().bold());
}

TEST_F(CBaseViewTest, GridWithoutSectionIsHidden)
{
    m_view.SetSection(nullptr);
    m_view.show();
    EXPECT_FALSE(m_view.Grid()->isVisible());
}

// The grid base's find command reaches the value texts; its header sort leaves the accessories
// in the catalogue's order, which the coupled rules and the printed offer follow.
TEST_F(CBaseViewTest, CtrlFFindsAValueTextAndTheHeaderKeepsTheCatalogueOrder)
{
    ShowSection(6);
    CSectionGrid& grid = *m_view.Grid();
    SectionAccessoryGridModel& model = grid.Model();
    QStringList texts;
    std::vector<int> accessories;
    for (int r = 0; r < model.rowCount(); ++r) {
        texts << model.index(r, 0).data().toString();
        accessories.push_back(model.RowAt(r)->accessoryId);
    }
    int unique = -1;
    for (int r = model.rowCount() - 1; r > 0 && unique < 0; --r)
        if (!texts[r].isEmpty() && texts.filter(texts[r], Qt::CaseInsensitive).size() == 1)
            unique = r;
    ASSERT_GT(unique, 0) << "a mixing box has a value text shown in one row only";

    ASSERT_TRUE(GridFinding::FindWithCtrlF(grid, texts[unique].toUpper()));
    EXPECT_EQ(grid.currentIndex().row(), unique);

    GridFinding::DoubleClickHeader(grid, 0);
    std::vector<int> after;
    for (int r = 0; r < model.rowCount(); ++r)
        after.push_back(model.RowAt(r)->accessoryId);
    EXPECT_EQ(after, accessories);
}

// Value column width at 96 dpi is the given width; otherwise it scales by dpi / 110.
TEST(CSectionGridScaleTest, ValueColumnFollowsTheResolution)
{
    EXPECT_EQ(static_cast<int>(400 * CSectionGrid::Scale(96)), 400);
    EXPECT_EQ(static_cast<int>(400 * CSectionGrid::Scale(120)), 436);   // 400 x 120 / 110 = 436.4
}
