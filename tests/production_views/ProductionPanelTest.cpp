// The production panes over a panelised unit of two modules (filter and coil, junction, fan):
// the folder pane's module and panel tree (written to OVU_SCREENSHOT_DIR as folder-pane.png
// when it is set), the unit property list's modules group, and the production panel, whose
// double-click on a panel opens the cut-out dialog and reports the change.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "production/PanelisationUnits.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "production/views/CDlgLavorazioni.h"
#include "production/views/CProduzioneInfoView.h"
#include "sections/core/SectionKind.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"
#include "ui/CUnitPropertiesModel.h"
#include "ui/FolderListSource.h"
#include "ui/FolderListTree.h"
#include "ui/UnitPropertyList.h"
#include "ui/views/CFolderListBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class ProductionPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
        QString error;
        ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
        m_data = &UnitProductionData::Of(m_unit);
        ASSERT_EQ(m_data->modules.size(), 2u);
    }

    static QTreeWidgetItem* Group(QTreeWidget* tree, int group)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->data(0, Qt::UserRole).toInt() == group)
                return tree->topLevelItem(i);
        return nullptr;
    }

    TestArchive m_archive;
    RecordingSink m_sink;
    COffer m_unit;
    UnitProductionData* m_data = nullptr;
};

TEST_F(ProductionPanelTest, TheFolderPaneListsTheModulesWithTheirWallPanels)
{
    CFolderListBar bar(QStringLiteral("Sections"), nullptr);
    bar.Refill(FolderListSource::FromUnit(m_unit));
    QTreeWidgetItem* panels = Group(bar.Tree(), FolderListTree::kPanelsGroup);
    QTreeWidgetItem* modules = Group(bar.Tree(), FolderListTree::kModulesGroup);
    ASSERT_NE(panels, nullptr);
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(panels->childCount(), static_cast<int>(m_data->panelList.size()));
    ASSERT_EQ(modules->childCount(), 2);
    EXPECT_TRUE(modules->child(0)->text(0).startsWith(QStringLiteral("Module 1 Supply L=1100 mm")))
        << modules->child(0)->text(0).toStdString();   // filter 600 + coil 500
    EXPECT_GT(modules->child(0)->childCount(), 0);          // the panels of its built walls
    modules->setExpanded(true);
    modules->child(0)->setExpanded(true);
    if (const QString dir = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        bar.resize(420, 520);
        const QString file = dir + QStringLiteral("/folder-pane.png");
        EXPECT_TRUE(bar.grab().toImage().save(file, "PNG")) << file.toStdString();
    }
}

TEST_F(ProductionPanelTest, ThePropertyListShowsTheModulesGroup)
{
    CUnitPropertiesModel model;
    UnitPropertyList::Fill(m_unit, model);
    ASSERT_FALSE(model.Groups().empty());
    const CUnitPropertiesModel::Group& modules = model.Groups().front();
    EXPECT_EQ(modules.name, QStringLiteral("Modules"));
    ASSERT_EQ(modules.items.size(), 2u);
    EXPECT_EQ(modules.items[1].name, QStringLiteral("Module 2"));
    EXPECT_EQ(modules.items[1].value, QStringLiteral("Supply 1200 mm"));
    EXPECT_EQ(modules.items[1].data, 1);
}

TEST_F(ProductionPanelTest, ADoubleClickOnAPanelOpensItsCutOutsAndReportsTheChange)
{
    std::vector<CProduzioneInfoView::Change> changes;
    CProduzioneInfoView view([this] { return &m_unit; },
                             [&changes](CProduzioneInfoView::Change change) { changes.push_back(change); });
    view.Refill();
    QTreeWidget* tree = view.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* wall = tree->topLevelItem(0)->child(0);
    ASSERT_NE(wall, nullptr);
    ASSERT_GT(wall->childCount(), 0);
    QTreeWidgetItem* panelItem = wall->child(0);
    const int wallNumber = panelItem->data(0, CProduzioneInfoView::kWallRole).toInt();
    const int index = panelItem->data(0, CProduzioneInfoView::kPanelRole).toInt();
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CDlgLavorazioni*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("sizeX"))->setText(QStringLiteral("100"));
        dialog->findChild<QLineEdit*>(QStringLiteral("sizeY"))->setText(QStringLiteral("100"));
        dialog->findChild<QLineEdit*>(QStringLiteral("posX"))->setText(QStringLiteral("100"));
        dialog->findChild<QLineEdit*>(QStringLiteral("posY"))->setText(QStringLiteral("100"));
        dialog->findChild<QPushButton*>(QStringLiteral("add"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    emit tree->itemActivated(panelItem, 0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], CProduzioneInfoView::Change::Panel);
    const svilPann& panel = m_data->modules[0].Wall(wallNumber).Sviluppi[size_t(index)];
    ASSERT_EQ(panel.machining.size(), 1u);
    EXPECT_EQ(panel.machining[0].sx, 100);
}

TEST_F(ProductionPanelTest, TheProductionPanelListsTheUnitsBaseFrame)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Basamento = 2; });
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    CProduzioneInfoView view([this] { return &m_unit; }, [](CProduzioneInfoView::Change) {});
    view.Refill();
    QTreeWidget* tree = view.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QTreeWidgetItem* baseFrame = tree->topLevelItem(2);
    EXPECT_EQ(baseFrame->text(0), QStringLiteral("Base frame"));
    ASSERT_EQ(baseFrame->childCount(), static_cast<int>(m_data->baseFrameList.size()));
    EXPECT_TRUE(baseFrame->child(0)->text(0).endsWith(QStringLiteral("(modules 1)")))
        << baseFrame->child(0)->text(0).toStdString();
    EXPECT_EQ(baseFrame->data(0, CProduzioneInfoView::kModuleRole).toInt(), -1) << "no module dialog for it";
}

} // namespace
