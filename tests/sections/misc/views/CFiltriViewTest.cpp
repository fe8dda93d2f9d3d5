// The filter view on the offscreen platform: it lists the rows of cells the section arranged with
// their sizes and counts, the filtering area and the drops; a face where no cell fits shows the
// reason and no drops. Written to OVU_SCREENSHOT_DIR as filter-view.png when it is set.
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CFiltri.h"
#include "sections/misc/views/CFiltriView.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QLabel>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class CFiltriViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // the sections' catalogue queries read the program's sessions
    COffer m_unit;
};

} // namespace

TEST_F(CFiltriViewTest, ShowsTheArrangedRowsAndTheirArea)
{
    auto* filter = dynamic_cast<CFiltri*>(m_unit.AddSection(kCellFilter, -1));
    ASSERT_NE(filter, nullptr);
    CFiltriView view;
    view.SetFilter(filter);
    view.show();
    QTableWidget* rows = view.RowsTable();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->item(0, 1)->text(), QStringLiteral("592 x 592 x 48"));
    EXPECT_EQ(rows->item(0, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(rows->item(1, 1)->text(), QStringLiteral("287 x 592 x 48"));
    EXPECT_EQ(rows->item(1, 2)->text(), QStringLiteral("2"));
    EXPECT_TRUE(view.AreaLabel()->text().contains(QStringLiteral("0.690")));
    EXPECT_FALSE(view.DropsLabel()->text().isEmpty());
    EXPECT_TRUE(view.MessageLabel()->text().isEmpty());
    if (const QString dir = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        view.resize(460, 560);
        const QString file = dir + QStringLiteral("/filter-view.png");
        EXPECT_TRUE(view.grab().toImage().save(file, "PNG")) << file.toStdString();
    }
}

// No text of the rows table is cut, in a pane narrower than the table: each column is as wide
// as its widest text (header included), and no text wraps into a row too low for it.
TEST_F(CFiltriViewTest, TheRowsTableCutsNoText)
{
    auto* filter = dynamic_cast<CFiltri*>(m_unit.AddSection(kCellFilter, -1));
    ASSERT_NE(filter, nullptr);
    CFiltriView view;
    view.SetFilter(filter);
    view.resize(300, 500);
    view.show();
    QTableWidget* rows = view.RowsTable();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_FALSE(rows->wordWrap());
    for (int c = 0; c < rows->columnCount(); ++c) {
        const int header = rows->horizontalHeader()->fontMetrics().horizontalAdvance(rows->horizontalHeaderItem(c)->text());
        EXPECT_GE(rows->columnWidth(c), header) << "header " << c;
        for (int r = 0; r < rows->rowCount(); ++r)
            EXPECT_GE(rows->columnWidth(c), rows->fontMetrics().horizontalAdvance(rows->item(r, c)->text()))
                << rows->item(r, c)->text().toStdString();
    }
}

TEST_F(CFiltriViewTest, AFaceWithoutCellsShowsTheReason)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 200.0; });
    auto* filter = dynamic_cast<CFiltri*>(m_unit.AddSection(kCellFilter, -1));
    ASSERT_NE(filter, nullptr);
    CFiltriView view;
    view.SetFilter(filter);
    EXPECT_EQ(view.RowsTable()->rowCount(), 0);
    EXPECT_TRUE(view.DropsLabel()->text().isEmpty());
    EXPECT_FALSE(view.MessageLabel()->text().isEmpty());
    EXPECT_TRUE(view.IsTitleHighlighted());
}
