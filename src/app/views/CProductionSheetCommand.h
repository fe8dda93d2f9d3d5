#pragma once
// The production drawing commands of the CAD bar (production mode only): 32848 (also in the
// View menu) builds the production sheet of the unit under a wait dialog and shows it in a
// drawing window (the right side first; the window's face choice shows any of the six module
// faces or the sheet of all of them), which proposes the user's DWG folder and the sheet's file name when it is
// saved as DXF; 32886 (export) and 32842 (print) show it the same way and open the window's
// save or print dialog at once (once the price detail is the print job, its preview shown,
// printing the drawing prints the price detail instead). A unit that cannot be panelised is reported and no window opens; problems of a sheet
// that was made (a missing block or layer) are listed in a warning. A right click on a panel of
// the drawing offers to take it out of its place or to put it back. 32843 and 32858 zoom the
// production drawing in and out, 32844 shows its print preview (opening it when none is open). A child of the frame, which
// owns it; the document outlives the frame. The production control panel drives the open
// drawing: hint 1056 shows its wall and switches (plan, title block, offer dimensions, technical
// compartment only, dimension text height), hint 1057
// makes the drawing again after a layout edit, hint 1058 selects the omega of the panel's grid
// row, hint 1107 sets the scale of the title area's table blocks, WM_OVU_PRODUCTION_DRAWING
// shows or hides a layer (the panel dimensions' layer by making the drawing again, its chains
// standing by that layer's state). While the panel edits the base frame's
// reinforcements, a right click on a module's base frame on the floor face offers to add one
// across or along the free span there.
// UI thread only.
#include "ui/CDocView.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>

#include <QString>

#include <memory>
#include <vector>

class CadDrawing;
class ProductionOmegaHint;
class CCadDrawingWindow;
class CMainFrame;
class COvuDoc;
class CPrintCommands;

class CProductionSheetCommand : public QObject, public CDocView
{
    Q_OBJECT
public:
    // The layers the control panel's layer switches show or hide, by the message's mode.
    static constexpr const char* kSwitchedLayers[] = {"OMEGA", "QUOTEPANNELLI", "QUOTEESECUTIVO", "PROFILIOMEGA"};
    static constexpr int kPanelDimensionSwitch = 1;   // the mode of "QUOTEPANNELLI"

    CProductionSheetCommand(CMainFrame& frame, COvuDoc& doc, CPrintCommands& print);
    ~CProductionSheetCommand() override;

    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

    // The window that shows the sheet; null (after a message) when it could not be made.
    CCadDrawingWindow* Open();
    void Export();
    void Print();

private:
    // The sheet of `face` for the document's unit; null after a message.
    std::unique_ptr<CadDrawing> BuildSheet(int face);
    void AddFaceChoice(CCadDrawingWindow& window);
    // After the filter block test: the price codes its cells lack, written to a text file the
    // user chooses ("Missing price list"); nothing when none is missing or the user cancels.
    void OfferMissingPriceList();
    static int FaceOf(const CCadDrawingWindow& window);
    void Redraw(CCadDrawingWindow& window);
    // The open drawing follows the unit in production mode: a drawing made from an earlier
    // revision of the unit (an edit of its production layout) is made again.
    void FollowUnit();
    void ShowPanelMenu(CCadDrawingWindow& window, QPointF device, QPoint global);
    // The base-frame plan's menu: a reinforcement across or along the free span picked.
    void ShowBaseFrameMenu(CCadDrawingWindow& window, QPointF device, QPoint global);
    void CycleDoor(CCadDrawingWindow& window, QPointF device);
    void PanelsEdited();
    CCadDrawingWindow* CurrentWindow();
    void Zoom(bool in);
    void PrintPreview();
    void SwitchLayer(int mode, bool shown);
    void SelectOmega(const ProductionOmegaHint& omega);

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    CPrintCommands& m_print;
    QPointer<CCadDrawingWindow> m_window;   // the production drawing window last opened
    quint64 m_nDrawnRevision = 0;           // the unit's revision the last sheet was made from
    bool m_bBuilding = false;               // a sheet is being made (its wait dialog pumps events)
    bool m_bTitleBlock = true;              // as the control panel last asked
    int m_nPanelFace = -1;                  // the wall the control panel last showed, -1 none
    bool m_bPlan = false;
    bool m_bTechOnly = false;
    bool m_bOfferDimensions = false;
    bool m_bBaseFramePlan = false;          // the reinforcements are being edited on the floor face
    double m_dTextHeight = 0.0;             // mm; 0 by the unit's rule
    int m_nTableScale = 0;                  // the title area's table scale (hint 1107); 0 none
    std::vector<QString> m_hiddenLayers;    // hidden by the control panel's layer switches
};
