#pragma once
// The program's one main window: the menu bar with the program's commands, the four toolbars,
// the status bar with its indicator panes, the information bar and the workspace panes (section
// editor, section palette, unit property list). Program messages reach it synchronously through
// its one dispatcher (it installs itself as the frame that SendFrameMessage talks to); commands
// run through its command table and are enabled only when they have a handler and their rule
// holds. Commands that belong to the application (options, archives, About) are handed to it
// through the signals below. Owned by the application for the whole run. UI thread only.
#include "ui/CFrameCommands.h"
#include "ui/CFrameDispatcher.h"
#include "ui/CInfoBarModel.h"
#include "ui/CStatusPanes.h"
#include "ui/CUnitPropertiesModel.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class CFolderListBar;
class CLanguage;
class CMyDialogBar;
class COvuDoc;
class COvuView;
class CSectionViews;
class CWorkspaceBar;
class CWorkspaceBar1;
class CWorkspacePropsBar;
class IPaneView;
struct FrameMenuPopup;
class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

class CMainFrame : public QMainWindow, public IFrameMessages
{
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The document whose state enables commands and whose sections get their editing views
    // (borrowed, it must outlive the frame; null: those commands stay disabled, no views).
    void SetDocument(COvuDoc* doc);
    COvuDoc* Document() const { return m_pDoc; }

    // The action of `command` (menu item, toolbar button or key), null when the frame has none.
    QAction* CommandAction(int command) const;
    QToolBar* Toolbar(const QString& objectName) const;
    QComboBox* OfferCombo() const { return m_pOfferCombo; }

    qint64 SendMessage(int message, qint64 wParam, qint64 lParam) override;
    CFrameDispatcher& Dispatcher() { return m_dispatcher; }
    CFrameCommands& Commands() { return m_commands; }

    CInfoBarModel& InfoBar() { return m_infoBar; }
    CUnitPropertiesModel& UnitProperties() { return m_unitProperties; }
    CStatusPanes& StatusPanes() { return m_statusPanes; }
    QLabel* StatusPane(int indicator) const;

    CWorkspaceBar* Workspace() const { return m_pWorkspace; }
    CWorkspaceBar1* Palette() const { return m_pPalette; }
    CWorkspacePropsBar* PropertiesPane() const { return m_pPropsBar; }
    // The folder pane of production mode (hidden in design mode).
    CFolderListBar* FolderBar() const { return m_pFolderBar; }
    QDockWidget* InformationBar() const { return m_pInfoDock; }
    CMyDialogBar* InformationBarWidget() const { return m_pDlgBar; }

    // The unit drawing: shown as the central widget, offered every command first, repainted
    // on WM_OVU_REDRAW_UNIT (borrowed; the frame takes it as its child).
    void SetUnitView(COvuView* view);
    COvuView* UnitView() const { return m_pUnitView; }

    // The editing view of each section, index i = section i of the unit (not owned).
    std::vector<IPaneView*>& SectionViews() { return m_arViews; }
    // The views' keeper, null without a document.
    CSectionViews* SectionViewKeeper() const { return m_pSectionViews.get(); }
    void SetBillOfMaterialsView(IPaneView* view) { m_pBomView = view; }
    void SetProductionPanel(IPaneView* view) { m_pProdInfoView = view; }

    // Window title, menu, tooltips and pane captions in `language`; texts it lacks keep theirs.
    void ApplyLanguage(const CLanguage& language);
    // The tooltip of a toolbar button of `command`.
    QString ToolbarButtonToolTipText(int command, const CLanguage& language) const;

    // Enables each command by its handler and rule, and sets the check marks of the bar toggles.
    void UpdateCommandStates();
    // The information bar and the unit combo box from the document's unit (UnitInfoTexts);
    // nothing while the unit loads or without a document.
    void UpdateInfoTexts();
    // WM_OVU_UNIT_CHANGED: the information bar and the unit property list follow the unit.
    void OnUnitChanged();
    // The folder of the unit templates and their pictures (the profile's TemplatePath).
    static QString TemplatePictureFolder();

    // Asked before the window closes (the program ends with it); false keeps it open. The guard
    // is asked only while `owner` lives, so an owner may go before or after the frame.
    void SetCloseGuard(QObject* owner, std::function<bool()> mayClose)
    {
        m_closeGuardOwner = owner;
        m_mayClose = std::move(mayClose);
    }

signals:
    void ConfigurationRequested();
    void ArchivesRequested();
    void AboutRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void RestorePlacement();
    void RestoreEditorPane();
    void SavePlacement();

private:
    void BuildMenus();
    QMenu* BuildPopup(const FrameMenuPopup& popup, QMenu* parent);
    void BuildToolbars();
    void BuildStatusBar();
    void BuildPanes();
    void BuildAccelerators();
    QAction* EnsureAction(int command, const QString& text);
    void RegisterHandlers();
    void TranslateMenu(const CLanguage& language);

    void OnAddSection(int command);
    // Adds a section of the kind in wParam's low word at the place lParam codes (0 append, -2
    // first, n before section n, above 60000 n - 65000), then asks for the recalculation
    // (WM_OVU_RECALC_REQUEST); 1 when added, 0 when refused. An appended section goes behind
    // the section selected in the unit drawing.
    qint64 OnAddSectionMsg(qint64 wParam, qint64 lParam);
    void PlaceBesideSelection(int added);
    qint64 OnShowViewMsg(qint64 index, qint64 lParam);
    // The section at lParam goes to wParam with its view (a fan with its plenum), then the
    // full recalculation runs (WM_OVU_RECALC_ALL); 1.
    qint64 OnMoveSectionMsg(qint64 target, qint64 source);
    // Removes the section at wParam (a fan with its plenum) and its view; 0 outside the unit.
    qint64 OnRemoveSectionMsg(qint64 index);
    void AfterSectionListChange(int hint);
    qint64 OnRemoveAllViewsMsg();
    void RefreshStatusPanes();

    CFrameDispatcher m_dispatcher;
    CFrameCommands m_commands;
    CInfoBarModel m_infoBar;
    CUnitPropertiesModel m_unitProperties;
    CStatusPanes m_statusPanes;
    COvuDoc* m_pDoc = nullptr;
    QMetaObject::Connection m_unitChanged;   // the document's UnitChanged, to the header and panes

    QHash<int, QAction*> m_actions;
    std::vector<std::pair<QMenu*, const FrameMenuPopup*>> m_menus;   // every popup and submenu, for translation
    std::vector<QToolBar*> m_toolbars;
    QComboBox* m_pOfferCombo = nullptr;
    QHash<int, QLabel*> m_statusLabels;
    CWorkspaceBar* m_pWorkspace = nullptr;
    CWorkspaceBar1* m_pPalette = nullptr;
    CWorkspacePropsBar* m_pPropsBar = nullptr;
    CFolderListBar* m_pFolderBar = nullptr;
    QDockWidget* m_pInfoDock = nullptr;
    CMyDialogBar* m_pDlgBar = nullptr;
    QTimer* m_pIdleUpdate = nullptr;

    std::vector<IPaneView*> m_arViews;
    COvuView* m_pUnitView = nullptr;
    std::unique_ptr<CSectionViews> m_pSectionViews;   // keeps m_arViews in step with the sections
    IPaneView* m_pBomView = nullptr;
    IPaneView* m_pProdInfoView = nullptr;
    bool m_bActivated = false;
    std::function<bool()> m_mayClose;
    QPointer<QObject> m_closeGuardOwner;
};
