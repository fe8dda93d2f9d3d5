#include "app/views/CCadDrawingCommand.h"

#include "app/ProductionSheetSetup.h"
#include "app/views/CMainFrame.h"
#include "platform/MessageSink.h"
#include "platform/cad/CadBlockSheet.h"
#include "platform/cad/DxfReader.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingWindow.h"

#include <QFileDialog>
#include <QFileInfo>

CCadDrawingCommand::CCadDrawingCommand(CMainFrame& frame, const QString& cadFolder)
    : QObject(&frame), m_frame(frame), m_cadFolder(cadFolder)
{
    frame.Commands().SetHandler(ID_VIEW_CAD_DRAWING, [this] { Open(); });
}

void CCadDrawingCommand::Open()
{
    const QString path = QFileDialog::getOpenFileName(&m_frame, QStringLiteral("Apri disegno"), m_cadFolder,
                                                      QStringLiteral("Disegni DXF (*.dxf)"));
    if (!path.isEmpty())
        OpenFile(path);
}

bool CCadDrawingCommand::OpenFile(const QString& path)
{
    QString error;
    QStringList warnings;
    auto drawing = DxfReader::Read(path, error, &warnings);
    if (!drawing) {
        ShowError(error);
        return false;
    }
    if (!warnings.isEmpty())
        ShowWarning(warnings.join(QLatin1Char('\n')));
    CadBlockSheet::LayOut(*drawing);   // a block library shows its blocks, each with its name
    auto* window = new CCadDrawingWindow(std::move(drawing), QFileInfo(path).fileName(), &m_frame);
    window->setWindowFlag(Qt::Window);
    window->SetSaveTarget(ProductionSheetSetup::DxfFolder(), QFileInfo(path).fileName());   // never over a shipped file
    window->show();
    return true;
}
