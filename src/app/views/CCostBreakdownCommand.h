#pragma once
// The bill-of-materials command of the frame: writes the unit's bill of materials of its last
// price calculation into the catalogue's work table [DISTINTA BASE] (a failure is reported and
// the view still opens), then switches the section editor pane to the cost breakdown view,
// which it makes once and hands to the frame. A child of the frame, which owns it; the
// document outlives the frame. UI thread only.
#include <QObject>

class CDatabases;
class CMainFrame;
class COvuDoc;
class CReportDemoView;

class CCostBreakdownCommand : public QObject
{
    Q_OBJECT
public:
    CCostBreakdownCommand(CMainFrame& frame, COvuDoc& doc, CDatabases& databases);

    void Show();
    CReportDemoView* View() const { return m_view; }

private:
    CMainFrame& m_frame;
    COvuDoc& m_doc;
    CDatabases& m_databases;
    CReportDemoView* m_view = nullptr;   // owned by the pane once shown, else by the frame
};
