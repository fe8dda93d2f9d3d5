#pragma once
// The frame command that opens the air-treatment sheet. Only one sheet exists at a time: the
// command raises the open one instead of opening a second. A child of the frame, which owns it.
// UI thread only.
#include <QObject>
#include <QPointer>

class CDlgTratSheet;
class CMainFrame;
class COvuDoc;

class CAirTreatmentCommand : public QObject
{
    Q_OBJECT
public:
    // Registers the command's handler with `frame`.
    CAirTreatmentCommand(CMainFrame& frame, COvuDoc& doc);

    void Open();
    CDlgTratSheet* Sheet() const;   // the open sheet, null when none

private:
    CMainFrame& m_frame;
    COvuDoc& m_doc;
    QPointer<CDlgTratSheet> m_pSheet;
};
