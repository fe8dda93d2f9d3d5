#pragma once
// Production mode of the frame without a drawing back-end: entering it panelises the unit
// (modules, walls, panels, panel list) and is refused, with the reason, when that cannot be
// done; the production panel (modules, walls and panels with their dialogs) then stands in the
// section editor pane and the folder pane lists the panels, modules and the units of the offer
// (a double-click on a unit opens it). The folder pane's module menu (module dimensions, module
// walls) and its export of the panel list are handled here; after every correction the panels,
// the panel list and the panes follow and the unit counts as modified. The panes are filled
// again on WM_OVU_TREE_REFRESH and whenever the document takes another unit while they are
// shown. A child of the frame, which owns it; a view of the document while it lives.
// UI thread only.
#include "production/views/CProduzioneInfoView.h"
#include "ui/CDocView.h"

#include <QObject>
#include <QString>

class CMainFrame;
class COfferCommands;
class COvuDoc;

class CProductionCommands : public QObject, public CDocView
{
    Q_OBJECT
public:
    static constexpr int kCommandModuleSize = 32887;
    static constexpr int kCommandModuleWalls = 32906;

    CProductionCommands(CMainFrame& frame, COvuDoc& doc, COfferCommands& offerCommands);
    ~CProductionCommands() override;

    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

    // Panelises the unit for production mode; false (after a message) when it cannot.
    bool StartProduction();
    // The folder pane and the property list follow the unit's production data.
    void RefreshPanes();
    // The panel list sheet of the unit into the export folder; false (after a message) when it
    // could not be written. The path written, empty when none.
    QString ExportPanelList();

    CProduzioneInfoView* ProductionPanel() const { return m_pPanel; }
    // The report templates and the folder the panel list sheet goes to; by default the
    // profile's report folder and the EXPORT folder of the user data.
    void SetOutputFolders(QString templateFolder, QString exportFolder);

private:
    void OnPanelChanged(CProduzioneInfoView::Change change);
    // The control panel's layout part: its edits redraw and refresh, its switches reach the drawing.
    void WireLayoutPanel(COfferCommands& offerCommands);
    bool InProductionMode() const;

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    QString m_strTemplates;
    QString m_strExports;
    CProduzioneInfoView* m_pPanel = nullptr;
};
