#pragma once
// The production drawing command of the CAD bar and the View menu (32848, production mode
// only): builds the production sheet of the unit under a wait dialog and shows it in a drawing
// window, which proposes the user's DWG folder and the sheet's file name when it is saved as
// DXF. A unit that cannot be panelised is reported and no window opens; problems of a sheet
// that was made (a missing block or layer) are listed in a warning. A child of the frame, which
// owns it; the document outlives the frame. UI thread only.
#include <QObject>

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

private:
    CMainFrame& m_frame;
    COvuDoc& m_doc;
};
