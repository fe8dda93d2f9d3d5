// The folder pane's tree of panels and modules, and which entries open the module menu.
#include "ui/FolderListTree.h"
#include "ui/views/CFolderListBar.h"

#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString Texts(int id)
{
    switch (id) {
    case FolderListTree::kTextPanels: return QStringLiteral("Pannelli");
    case FolderListTree::kTextModule: return QStringLiteral("Modulo");
    case FolderListTree::kTextUpperOrReturn: return QStringLiteral("Ripresa");
    case FolderListTree::kTextSupply: return QStringLiteral("Mandata");
    default: return QString();
    }
}

FolderListInput TwoModules(bool technical)
{
    FolderListInput in;
    FolderPanel door{2, 800.0, 1250.5, true, 1, {{"1A", 1}, {"2B", 1}}};
    FolderPanel plain{5, 612.25, 600.0, false, 0, {{"1A", 3}, {"2C", 2}}};
    in.panels = {door, plain};
    FolderModule first;
    first.lengths = {500.0, 700.0, 35.5};
    first.x = 0.0;
    first.y = 0.0;
    first.walls = {true, false, false, false, false, false};
    FolderModule second;
    second.lengths = {1000.0, 0.0, 0.0};
    second.upperOrReturn = true;
    second.x = 1235.5;
    second.y = 900.4;
    second.walls = {false, true, true, false, false, false};
    in.modules = {first, second};
    in.technicalCompartment = technical;
    return in;
}

TEST(FolderListTreeTest, PanelsWithQuantitySizesMarkAndPlaces)
{
    const auto roots = FolderListTree::Build(TwoModules(false), Texts);
    ASSERT_EQ(roots.size(), 2u);
    const FolderTreeEntry& panels = roots[0];
    EXPECT_EQ(panels.text, "Pannelli");
    EXPECT_EQ(panels.itemData, FolderListTree::kPanelsGroup);
    ASSERT_EQ(panels.children.size(), 2u);
    EXPECT_EQ(panels.children[0].text, "N°2 800 x 1250.5 mm ");
    EXPECT_EQ(panels.children[0].image, 20);
    EXPECT_EQ(panels.children[1].text, "N°5 612.25 x 600 mm *");
    EXPECT_EQ(panels.children[1].image, 19);
    EXPECT_EQ(panels.children[1].itemData, 1);
    ASSERT_EQ(panels.children[1].children.size(), 2u);
    EXPECT_EQ(panels.children[1].children[1].text, "2C N°2");
}

TEST(FolderListTreeTest, ModulesListTheirWallsPanelsAndTheTechnicalCompartment)
{
    const auto roots = FolderListTree::Build(TwoModules(true), Texts);
    const FolderTreeEntry& modules = roots[1];
    EXPECT_EQ(modules.itemData, FolderListTree::kModulesGroup);
    ASSERT_EQ(modules.children.size(), 2u);
    EXPECT_EQ(modules.children[0].text, "Modulo 1 Mandata L=1235.5 mm X=0 Y=0");
    EXPECT_EQ(modules.children[1].text, "Modulo 2 (VT) Ripresa L=1000 mm X=1236 Y=900");
    // Wall A of module 1 holds both panel types; module 2 lists walls B and C in order.
    ASSERT_EQ(modules.children[0].children.size(), 2u);
    EXPECT_EQ(modules.children[0].children[0].text, "A N°1 800 x 1250.5 mm ");
    EXPECT_EQ(modules.children[0].children[1].text, "A N°3 612.25 x 600 mm *");
    ASSERT_EQ(modules.children[1].children.size(), 2u);
    EXPECT_EQ(modules.children[1].children[0].text, "B N°1 800 x 1250.5 mm ");
    EXPECT_EQ(modules.children[1].children[1].text, "C N°2 612.25 x 600 mm *");
}

TEST(FolderListTreeTest, AUnitWithoutModulesShowsOnlyThePanels)
{
    FolderListInput in = TwoModules(true);
    in.modules.clear();
    EXPECT_EQ(FolderListTree::Build(in, Texts).size(), 1u);
}

TEST(FolderListTreeTest, OnlyModuleEntriesOpenTheModuleMenu)
{
    EXPECT_EQ(FolderListTree::ModuleForMenu(FolderListTree::kModulesGroup, 3), 3);
    EXPECT_FALSE(FolderListTree::ModuleForMenu(FolderListTree::kPanelsGroup, 1));
    EXPECT_FALSE(FolderListTree::ModuleForMenu(std::nullopt, FolderListTree::kModulesGroup));
    EXPECT_FALSE(FolderListTree::ModuleForMenu(0, 0));
}

TEST(FolderListBarTest, TreeFillsAndMenusOpenOnModulesOnly)
{
    CFolderListBar bar(QStringLiteral("Sezioni"), nullptr);
    bar.Refill(TwoModules(false));
    QTreeWidget* tree = bar.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(bar.MenuFor(tree->topLevelItem(1)), nullptr);                  // a group root
    EXPECT_EQ(bar.MenuFor(tree->topLevelItem(0)->child(0)), nullptr);        // a panel
    EXPECT_EQ(bar.SelectedModule(), -1);
    std::unique_ptr<QMenu> menu(bar.MenuFor(tree->topLevelItem(1)->child(1)));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(bar.SelectedModule(), 1);
    EXPECT_EQ(menu->actions().size(), 5);
    bar.Refill(FolderListInput{});
    EXPECT_EQ(tree->topLevelItemCount(), 1);
}

} // namespace
