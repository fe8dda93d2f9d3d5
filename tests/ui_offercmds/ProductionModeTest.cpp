// Production mode in the real main window: entering it panelises the unit, the production panel
// fills the editor pane and the folder pane takes the palette's place with the unit's modules
// and the units of the offer; a double-click on another unit opens it.
#include "OfferCommandsFixture.h"

#include "production/PanelisationUnits.h"
#include "production/views/CDlgDimModulo.h"
#include "production/views/CProduzioneInfoView.h"
#include "sections/core/SectionKind.h"

#include "app/views/CProductionCommands.h"
#include "app/views/CWorkspaceBar1.h"
#include "ui/FolderListTree.h"
#include "ui/views/CFolderListBar.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

namespace {

class ProductionModeTest : public OfferCommandsFixture
{
protected:
    void SetUp() override
    {
        OfferCommandsFixture::SetUp();
        m_production = new CProductionCommands(*m_frame, *m_doc, *m_commands);
    }

    // The top-level entry of the folder tree with item data `group`; null when it has none.
    QTreeWidgetItem* Group(int group) const
    {
        QTreeWidget* tree = m_frame->FolderBar()->Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->data(0, Qt::UserRole).toInt() == group)
                return tree->topLevelItem(i);
        return nullptr;
    }

    CProductionCommands* m_production = nullptr;   // a child of the frame
};

TEST_F(ProductionModeTest, EnteringPanelisesTheUnitAndTheModuleMenuOpensItsDialog)
{
    // Sections of fixed sizes put straight into the unit (the frame makes no views of them).
    FillPanelUnit(Unit(), 1, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    m_doc->SetModifiedFlag(false);   // the unit as opened
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    QTreeWidgetItem* modules = Group(FolderListTree::kModulesGroup);
    ASSERT_NE(modules, nullptr);
    ASSERT_EQ(modules->childCount(), 2);
    EXPECT_EQ(m_production->ProductionPanel()->Tree()->topLevelItemCount(), 2);
    EXPECT_FALSE(m_frame->UnitProperties().Groups().empty());   // the modules group
    std::unique_ptr<QMenu> menu(m_frame->FolderBar()->MenuFor(modules->child(1)));
    ASSERT_NE(menu, nullptr);
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName();
            dialog->close();
        }
    });
    menu->actions().first()->trigger();   // "Module dimensions"
    EXPECT_EQ(opened, QStringLiteral("CDlgDimModulo"));
    EXPECT_FALSE(m_doc->IsModified());     // cancelled: nothing changed

    QTemporaryDir exports;
    m_production->SetOutputFolders(QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"), exports.path());
    ASSERT_TRUE(m_frame->Commands().Execute(CFolderListBar::kCommandExportPanels));
    const QStringList written = QDir(exports.path()).entryList({QStringLiteral("PAN*.xlsx")}, QDir::Files);
    ASSERT_EQ(written.size(), 1) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.Said(written.first())) << m_sink.shown.join("; ").toStdString();
}

TEST_F(ProductionModeTest, AUnitThatCannotBePanelisedStaysInDesignMode)
{
    EXPECT_FALSE(m_commands->OnToggleProductionMode());   // an empty unit
    EXPECT_FALSE(m_sink.shown.isEmpty());
    EXPECT_TRUE(m_frame->FolderBar()->isHidden());
}

TEST_F(ProductionModeTest, TheFolderPaneListsTheUnitsAndOpensTheOneDoubleClicked)
{
    ASSERT_GT(MakeOfferOfTwoUnits(), 0);
    const int first = Unit().Row().IDOfferRighe;
    m_commands->SetProductionStart([] { return true; });   // the pane without production data
    ASSERT_TRUE(m_commands->OnToggleProductionMode());
    EXPECT_FALSE(m_frame->FolderBar()->isHidden());
    EXPECT_TRUE(m_frame->Palette()->isHidden());
    QTreeWidgetItem* units = Group(FolderListTree::kUnitsGroup);
    ASSERT_NE(units, nullptr);
    ASSERT_EQ(units->childCount(), 2);
    EXPECT_TRUE(units->child(1)->text(0).contains(QStringLiteral("Unit B"))) << units->child(1)->text(0).toStdString();
    EXPECT_EQ(m_frame->FolderBar()->Tree()->currentItem(), units->child(0));   // the unit being edited
    m_sink.answers = {true};
    emit m_frame->FolderBar()->Tree()->itemDoubleClicked(units->child(1), 0);
    EXPECT_NE(Unit().Row().IDOfferRighe, first);
    EXPECT_EQ(Unit().Row().Riferimento, QStringLiteral("Unit B"));
    units = Group(FolderListTree::kUnitsGroup);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(m_frame->FolderBar()->Tree()->currentItem(), units->child(1));   // the pane follows the unit
    EXPECT_FALSE(m_commands->OnToggleProductionMode());
    EXPECT_TRUE(m_frame->FolderBar()->isHidden());
}

} // namespace
