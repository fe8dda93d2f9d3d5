// The unit property list shows what its model holds, keeps the unit group, and keeps a group
// that the user collapsed collapsed when the unit changes.
#include "ui/CUnitPropertiesModel.h"
#include "app/views/CWorkspacePropsBar.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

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
    QTreeWidget* List() const { return m_pane.List(); }

    CUnitPropertiesModel m_model;
    CWorkspacePropsBar m_pane{m_model};
};

TEST_F(CWorkspacePropsBarTest, ShowsTheUnitGroupAndTheModelsGroups)
{
    ASSERT_EQ(List()->columnCount(), 2);
    EXPECT_EQ(List()->headerItem()->text(0), "Property");
    EXPECT_EQ(List()->headerItem()->text(1), "Value");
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
