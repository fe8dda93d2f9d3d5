// The unit property list shows what its model holds under column titles of the interface
// language, keeps the unit group, and keeps a group that the user collapsed collapsed when the
// unit changes.
#include "support/CatalogueArchive.h"

#include "data/CLanguage.h"
#include "ui/CUnitPropertiesModel.h"
#include "app/views/CWorkspacePropsBar.h"

#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

CUnitPropertiesModel::Group Modules(int count)
{
    CUnitPropertiesModel::Group g{"Moduli", {}};
    for (int i = 0; i < count; ++i)
        g.items.push_back({QStringLiteral("Modulo %1").arg(i + 1), QStringLiteral("Lato 1200 mm"), i});
    return g;
}

class CWorkspacePropsBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        m_pane = std::make_unique<CWorkspacePropsBar>(m_model);
    }

    QTreeWidget* List() const { return m_pane->List(); }

    CatalogueArchive m_archive;
    CUnitPropertiesModel m_model;
    std::unique_ptr<CWorkspacePropsBar> m_pane;
};

TEST_F(CWorkspacePropsBarTest, ShowsTheUnitGroupAndTheModelsGroups)
{
    ASSERT_EQ(List()->columnCount(), 2);
    EXPECT_EQ(List()->headerItem()->text(0), QStringLiteral("Proprietà"));
    EXPECT_EQ(List()->headerItem()->text(1), QStringLiteral("Valore"));
    m_model.SetUnitValues("Rossi S.r.l.", "12.345,00 €");
    m_model.SetGroups({Modules(2), {"Ecodesign", {{"SFPInt", "- W/(m³/s)", 0}}}});
    ASSERT_EQ(List()->topLevelItemCount(), 3);
    QTreeWidgetItem* unit = List()->topLevelItem(0);
    EXPECT_EQ(unit->child(0)->text(1), "Rossi S.r.l.");
    EXPECT_EQ(unit->child(1)->text(1), "12.345,00 €");
    QTreeWidgetItem* modules = List()->topLevelItem(1);
    ASSERT_EQ(modules->childCount(), 2);
    EXPECT_EQ(modules->child(1)->text(0), "Modulo 2");
    EXPECT_EQ(modules->child(1)->data(0, Qt::UserRole).toInt(), 1);
    EXPECT_EQ(List()->topLevelItem(2)->child(0)->text(1), "- W/(m³/s)");
    EXPECT_TRUE(modules->isExpanded());
}

// No name is cut: the names column is as wide as its longest name (indentation included), in
// a pane as narrow as the frame gives it; a long value reads whole in its tooltip.
TEST_F(CWorkspacePropsBarTest, NamesAreNotCutAndLongValuesShowWholeInTheirTooltip)
{
    m_pane->resize(220, 400);
    m_pane->show();
    const QString longValue = QStringLiteral("Ospedale Civile di Ancona, blocco operatorio nord");
    m_model.SetUnitValues(longValue, "12.345,00 €");
    m_model.SetGroups({Modules(2), {"Ecodesign", {{"Potenza specifica interna SFPint", "- W/(m³/s)", 0}}}});
    QTreeWidget* list = List();
    const QTreeWidgetItem* sfp = list->topLevelItem(2)->child(0);
    const int needed = list->indentation() * 2 + list->fontMetrics().horizontalAdvance(sfp->text(0));
    EXPECT_GE(list->columnWidth(0), needed);
    EXPECT_EQ(list->topLevelItem(0)->child(0)->toolTip(1), longValue);
}

TEST_F(CWorkspacePropsBarTest, CollapsedModulesStayCollapsedAfterARefill)
{
    m_model.SetGroups({Modules(2)});
    List()->topLevelItem(1)->setExpanded(false);
    m_model.SetGroups({Modules(3), {"Ecodesign", {{"SFPInt", "1.10 W/(m³/s)", 0}}}});
    ASSERT_EQ(List()->topLevelItemCount(), 3);
    EXPECT_FALSE(List()->topLevelItem(1)->isExpanded());
    EXPECT_EQ(List()->topLevelItem(1)->childCount(), 3);
    EXPECT_TRUE(List()->topLevelItem(2)->isExpanded()) << "a group that was not there starts expanded";
    EXPECT_TRUE(List()->topLevelItem(0)->isExpanded());
}

TEST_F(CWorkspacePropsBarTest, UnitWithoutEcodesignShowsNoSuchGroup)
{
    m_model.SetGroups({Modules(1), {"Ecodesign", {}}});
    m_model.SetGroups({Modules(1)});
    EXPECT_EQ(List()->topLevelItemCount(), 2);
}

} // namespace
