#pragma once
// The production panel of the section editor pane in production mode: the unit's modules with
// their walls and panels, and the commands that correct them by hand: the unit's overall size,
// a module's dimensions and walls, and (double-click on a panel) a panel's door kind and
// cut-outs. After every dialog confirmed, `changed` is told what changed so that the caller
// recomputes what depends on it (panels, panel list) and refreshes the panes; the tree is then
// filled again. UI thread only.
#include "ui/views/IPaneView.h"

#include <QString>
#include <QWidget>
#include <functional>

class COffer;
class CProductionLayoutPanel;
struct infoPannelliSezione;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CProduzioneInfoView : public QWidget, public IPaneView
{
    Q_OBJECT
public:
    enum class Change { UnitSize, Module, Panel };
    using UnitSource = std::function<COffer*()>;
    using Changed = std::function<void(Change)>;

    static constexpr int kModuleRole = Qt::UserRole;
    static constexpr int kWallRole = Qt::UserRole + 1;    // wall number 1..6, 0 on a module entry
    static constexpr int kPanelRole = Qt::UserRole + 2;   // panel index, -1 on module and wall entries

    CProduzioneInfoView(UnitSource unit, Changed changed, QWidget* parent = nullptr);

    QWidget* PaneWidget() override { return this; }
    // WM_OVU_VIEW_ACTIVATE fills the tree and the layout grids again; WM_OVU_VIEW_DEACTIVATE
    // (leaving production mode) offers to store an edited layout.
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;

    void Refill();
    // The dialogs; true when the user confirmed (and the change was reported).
    bool EditUnitSize();
    bool EditModuleSize(int module);
    bool EditModuleWalls(int module);
    bool EditPanel(int module, int wall, int panel);
    // The machining of an end wall built without panels: the wall gets its panels and the dialog
    // opens on the first of them; cancelled, the wall is left without panels again.
    bool EditEndWallPanel(int module, int wall);
    // The 3D export dialog over the panelised unit; its file is proposed in the export folder.
    void Export3D();
    void SetExportFolder(const QString& folder) { m_strExportFolder = folder; }

    QTreeWidget* Tree() const { return m_pTree; }
    CProductionLayoutPanel* LayoutPanel() const { return m_pLayout; }
    // The module of the selected entry, -1 when none is selected.
    int SelectedModule() const;

private:
    // The unit's module `module`; null without production data or for an index outside them.
    infoPannelliSezione* ModuleAt(int module) const;
    void OnItemActivated(QTreeWidgetItem* item);
    void UpdateButtons();
    void Report(Change change);

    UnitSource m_unit;
    Changed m_changed;
    QLabel* m_pState = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QPushButton* m_pUnitSize = nullptr;
    QPushButton* m_pModuleSize = nullptr;
    QPushButton* m_pModuleWalls = nullptr;
    QPushButton* m_p3D = nullptr;
    CProductionLayoutPanel* m_pLayout = nullptr;
    QString m_strExportFolder;
};
