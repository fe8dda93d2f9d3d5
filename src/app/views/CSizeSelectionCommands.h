#pragma once
// The frame's size commands: "Selezione grandezza" opens the sizing sheet on the current unit
// (flows, face velocity, climate, casing, size list); the unit keeps its sections, which
// follow the chosen size, and is recalculated. The treatment-only command opens the same sheet
// on the design air states alone. WM_OVU_SELECT_SIZE runs the size selection when the frame
// shows section views. Neither runs on a unit of the templates archive. A child of the frame,
// which owns it; borrows the document and the sessions. UI thread only.
#include <QObject>

class CDatabases;
class CMainFrame;
class COvuDoc;

class CSizeSelectionCommands : public QObject
{
    Q_OBJECT
public:
    // Registers the two commands and the message with `frame`.
    CSizeSelectionCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases);

    // True when the unit took a new size.
    bool OnSelectSize();
    // True when the unit took new design air states.
    bool OnSelectSizeTreatment();

private:
    bool RunSheet(int mode, int& chosenMachine);
    void FollowNewSize();

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    CDatabases& m_databases;
};
