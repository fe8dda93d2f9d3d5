#include "app/views/CProductionSheetCommand.h"

#include "app/COvuDoc.h"
#include "app/ProductionSheetSetup.h"
#include "app/views/CMainFrame.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "platform/WorkFeedback.h"
#include "platform/cad/CadDrawing.h"
#include "production/ProductionSheet.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingWindow.h"
#include "ui/views/CWaitDialog.h"

namespace {

constexpr int kTextCaption = 13390;
constexpr int kTextPreparing = 171001;
constexpr int kTextProblems = 171002;

} // namespace

CProductionSheetCommand::CProductionSheetCommand(CMainFrame& frame, COvuDoc& doc)
    : QObject(&frame), m_frame(frame), m_doc(doc)
{
    frame.Commands().SetHandler(ID_PRODUCTION_32848, [this] { Open(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32886, [this] { Export(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32842, [this] { Print(); });
}

CCadDrawingWindow* CProductionSheetCommand::Open()
{
    COffer& unit = *m_doc.GetOffer();
    QString error;
    if (!ProductionSheet::EnsurePanelised(unit, error)) {
        ShowError(error);
        return nullptr;
    }
    ProductionSheet sheet(unit, ProductionSheetSetup::Sources(unit, false));
    std::unique_ptr<CadDrawing> drawing;
    {
        WorkFeedback feedback;
        CWaitDialog wait(feedback, g_Language.GetText(kTextCaption), g_Language.GetText(kTextPreparing), &m_frame);
        CWaitDialog::Pump();
        drawing = sheet.Build(error);
    }
    if (!drawing) {
        ShowError(error);
        return nullptr;
    }
    if (!sheet.Problems().isEmpty())
        ShowWarning(g_Language.GetText(kTextProblems) + QLatin1Char('\n') + sheet.Problems().join(QLatin1Char('\n')));
    const QString title = g_Language.GetText(kTextCaption) + QStringLiteral(" - ") + unit.m_row.Riferimento;
    auto* window = new CCadDrawingWindow(std::move(drawing), title, &m_frame);
    window->setWindowFlag(Qt::Window);
    window->SetSaveTarget(ProductionSheetSetup::DxfFolder(), ProductionSheetSetup::FileName(unit));
    window->show();
    return window;
}

void CProductionSheetCommand::Export()
{
    if (CCadDrawingWindow* window = Open())
        window->SaveWithDialog();
}

void CProductionSheetCommand::Print()
{
    if (CCadDrawingWindow* window = Open())
        window->PrintWithDialog();
}
