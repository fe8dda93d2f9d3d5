#pragma once
// The folder pane of production mode, docked in place of the section palette: a one-button
// toolbar (export of the panel list), a tab "PANEL" holding the tree of the unit's panels and
// modules (and the units of the offer), a context menu on module entries whose commands go
// through the frame's command table to the production views, and a double-click on a unit that
// asks for that unit. The pane only shows what it is given. UI thread only.
#include "ui/FolderListInput.h"

#include <QDockWidget>
#include <functional>

class CFrameCommands;
class QMenu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CFolderListBar : public QDockWidget
{
    Q_OBJECT
public:
    static constexpr int kCommandExportPanels = 32900;
    static constexpr int kPaneId = 59656;

    // `commands` (borrowed, may be null) runs the menu's and the export button's commands.
    CFolderListBar(const QString& caption, CFrameCommands* commands, QWidget* parent = nullptr);

    // Fills the tree again from `input` (the frame calls it whenever production data change).
    void Refill(const FolderListInput& input);

    QTreeWidget* Tree() const { return m_pTree; }
    // The module whose menu was opened last, -1 when none (right-clicking clears it).
    int SelectedModule() const { return m_nSelectedModule; }
    // The context menu for the entry `item`, null when that entry has none (caller owns it).
    QMenu* MenuFor(QTreeWidgetItem* item);

signals:
    void ModuleSelected(int module);
    // A unit of the offer was double-clicked: `index` in the offer's unit list.
    void UnitActivated(int index);

private:
    void OnContextMenu(const QPoint& position);
    void OnItemDoubleClicked(QTreeWidgetItem* item);

    CFrameCommands* m_pCommands = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QTreeWidget* m_pTree = nullptr;
    int m_nSelectedModule = -1;
};
