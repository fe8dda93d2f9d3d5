#pragma once
// The production drawing commands of the CAD bar (production mode only): 32848 (also in the
// View menu) builds the production sheet of the unit under a wait dialog and shows it in a
// drawing window (the right side first; the window's face choice shows any of the six module
// faces or the sheet of all of them), which proposes the user's DWG folder and the sheet's file name when it is
// saved as DXF; 32886 (export) and 32842 (print) show it the same way and open the window's
// save or print dialog at once. A unit that cannot be panelised is reported and no window opens; problems of a sheet
// that was made (a missing block or layer) are listed in a warning. A right click on a panel of
// the drawing offers to take it out of its place or to put it back. 32843 and 32858 zoom the
// production drawing in and out, 32844 shows its print preview (opening it when none is open). A child of the frame, which
// owns it; the document outlives the frame. UI thread only.
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>

#include <memory>

class CadDrawing;
class CCadDrawingWindow;
class CMainFrame;
class COvuDoc;

class CProductionSheetCommand : public QObject
{
    Q_OBJECT
public:
    CProductionSheetCommand(CMainFrame& frame, COvuDoc& doc);

    // The window that shows the sheet; null (after a message) when it could not be made.
    CCadDrawingWindow* Open();
    void Export();
    void Print();

private:
    // The sheet of `face` for the document's unit; null after a message.
    std::unique_ptr<CadDrawing> BuildSheet(int face);
    void AddFaceChoice(CCadDrawingWindow& window);
    static int FaceOf(const CCadDrawingWindow& window);
    void Redraw(CCadDrawingWindow& window);
    void ShowPanelMenu(CCadDrawingWindow& window, QPointF device, QPoint global);
    CCadDrawingWindow* CurrentWindow();
    void Zoom(bool in);
    void PrintPreview();

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    QPointer<CCadDrawingWindow> m_window;   // the production drawing window last opened
};
