// Production mode in the real main window: the folder pane takes the palette's place and lists
// the units of the offer; a double-click on another unit opens it.
#include "OfferCommandsFixture.h"

#include "app/views/CProductionCommands.h"
#include "app/views/CWorkspaceBar1.h"
#include "ui/FolderListTree.h"
#include "ui/views/CFolderListBar.h"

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

TEST_F(ProductionModeTest, TheFolderPaneListsTheUnitsAndOpensTheOneDoubleClicked)
{
    ASSERT_GT(MakeOfferOfTwoUnits(), 0);
    const int first = Unit().m_row.IDOfferRighe;
    m_commands->SetProductionStart([] { return true; });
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
    EXPECT_NE(Unit().m_row.IDOfferRighe, first);
    EXPECT_EQ(Unit().m_row.Riferimento, QStringLiteral("Unit B"));
    units = Group(FolderListTree::kUnitsGroup);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(m_frame->FolderBar()->Tree()->currentItem(), units->child(1));   // the pane follows the unit
    EXPECT_FALSE(m_commands->OnToggleProductionMode());
    EXPECT_TRUE(m_frame->FolderBar()->isHidden());
}

} // namespace
