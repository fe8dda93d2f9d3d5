// The grid base sorts its rows when the user double-clicks a column header; the tabbed form
// view tells the page being left before the page entered.
#include "platform/views/CGenGridWnd.h"
#include "support/GridFinding.h"
#include "ui/views/CMailReportCtrl.h"
#include "ui/views/CTabFormView.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList Column(const QStandardItemModel& model, int column)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts << model.index(r, column).data().toString();
    return texts;
}

TEST(CGenGridWndTest, DoubleClickOnAHeaderSortsTheRowsByThatColumn)
{
    CGenGridWnd grid;
    QStandardItemModel* model = grid.Model();
    const QList<QStringList> rows = {{"Filtro", "100"}, {"batteria", "9"}, {"Attenuatore", "20"}, {"filtro", "9"}};
    for (const QStringList& row : rows) {
        QList<QStandardItem*> items;
        for (const QString& text : row)
            items << new QStandardItem(text);
        model->appendRow(items);
    }
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    GridFinding::DoubleClickHeader(grid, 1);
    EXPECT_EQ(Column(*model, 1), (QStringList{"9", "9", "20", "100"}));
    EXPECT_EQ(Column(*model, 0), (QStringList{"batteria", "filtro", "Attenuatore", "Filtro"}));

    GridFinding::DoubleClickHeader(grid, 0);
    EXPECT_EQ(Column(*model, 0), (QStringList{"Attenuatore", "batteria", "filtro", "Filtro"}));
    EXPECT_EQ(Column(*model, 1), (QStringList{"20", "9", "9", "100"}));
}

TEST(CGenGridWndTest, RowsBeforeTheFirstSortRowStay)
{
    CGenGridWnd grid;
    for (const char* text : {"Totale", "c", "a", "b"})
        grid.Model()->appendRow(new QStandardItem(QString::fromLatin1(text)));
    grid.m_nFirstSortRow = 1;
    grid.SortRowsByColumn(0);
    EXPECT_EQ(Column(*grid.Model(), 0), (QStringList{"Totale", "a", "b", "c"}));
    EXPECT_EQ(grid.font().family(), QStringLiteral("Arial"));
}

TEST(CGenGridWndTest, FindNextGoesFromCellToCellAndWraps)
{
    CGenGridWnd grid;
    for (const char* text : {"Filtro a celle", "Ventilatore", "filtro a tasche"})
        grid.Model()->appendRow({new QStandardItem(QString::fromLatin1(text)), new QStandardItem(QStringLiteral("x"))});
    ASSERT_TRUE(grid.FindNext(QStringLiteral("FILTRO")));
    EXPECT_EQ(grid.currentIndex().row(), 0);
    ASSERT_TRUE(grid.FindNext(QStringLiteral("filtro")));
    EXPECT_EQ(grid.currentIndex().row(), 2);
    ASSERT_TRUE(grid.FindNext(QStringLiteral("filtro")));
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_FALSE(grid.FindNext(QStringLiteral("serranda")));
}

TEST(CMailReportCtrlTest, EveryColumnCanBeDraggedToAnotherPlace)
{
    CMailReportCtrl report;
    report.setRowCount(2);
    report.setColumnCount(3);
    EXPECT_TRUE(report.horizontalHeader()->sectionsMovable());
    report.horizontalHeader()->moveSection(0, 2);
    EXPECT_EQ(report.horizontalHeader()->logicalIndex(2), 0);
}

class RecordingPage : public QLabel, public CTabFormView::Page
{
public:
    RecordingPage(const char* name, QStringList& log) : QLabel(QString::fromLatin1(name)), m_log(log) {}
    void OnTabLeaving() override { m_log << "leaving " + text(); }
    void OnTabEntered() override { m_log << "entered " + text(); }

private:
    QStringList& m_log;
};

TEST(CTabFormViewTest, ThePageLeftHearsItBeforeThePageEntered)
{
    QStringList log;
    CTabFormView view;
    auto* coil = view.AddTabView(new RecordingPage("coil", log), QStringLiteral("Coil"), QStringLiteral("Coil data"));
    auto* fins = view.AddTabView(new RecordingPage("fins", log), QStringLiteral("Fins"), QString(100, QLatin1Char('t')));
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    log.clear();

    QTabBar* bar = view.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    EXPECT_EQ(log, (QStringList{"leaving coil", "entered fins"}));
    EXPECT_EQ(view.GetTabView(-1), fins);
    EXPECT_EQ(view.GetTabView(0), coil);
    EXPECT_EQ(view.GetTabView(2), nullptr);
    EXPECT_EQ(view.TabTip(1).size(), CTabFormView::kMaxTip);
    EXPECT_TRUE(view.TabTip(5).isEmpty());

    view.SetTabImages(QStringLiteral(OVU_SOURCE_DIR "/share/ui/tabimages.svg"));
    EXPECT_FALSE(view.tabIcon(0).isNull());
    EXPECT_FALSE(view.tabIcon(1).isNull());
}

}
