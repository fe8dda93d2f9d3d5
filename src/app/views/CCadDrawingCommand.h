#pragma once
// The frame command that opens a drawing file (DXF) in a drawing window: it asks for the file,
// starting in the folder of the block libraries and drawing template that ship with the
// program, reads it and shows it (saved again as DXF, it goes to the user's DWG folder); a
// file that cannot be read is reported. A child of the frame, which owns it. UI thread only.
#include <QObject>
#include <QString>

class CMainFrame;

class CCadDrawingCommand : public QObject
{
    Q_OBJECT
public:
    // Registers the command's handler with `frame`; `cadFolder` is where the dialog starts.
    CCadDrawingCommand(CMainFrame& frame, const QString& cadFolder);

    void Open();
    // Opens `path` in a new drawing window; false (after a message) when it cannot be read.
    bool OpenFile(const QString& path);

private:
    CMainFrame& m_frame;
    QString m_cadFolder;
};
