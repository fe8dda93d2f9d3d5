#include "ui/views/CMainFrame.h"

#include <QStatusBar>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("OVU"));
    resize(1200, 800);
    statusBar()->showMessage(tr("Ready"));
}
