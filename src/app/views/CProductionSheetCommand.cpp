#include "app/views/CProductionSheetCommand.h"

#include "app/COvuDoc.h"
#include "app/ProductionSheetSetup.h"
#include "app/views/CMainFrame.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "platform/WorkFeedback.h"
#include "platform/cad/CadDrawing.h"
#include "production/ModuleFace.h"
#include "production/ProductionSheet.h"
#include "production/views/ProductionTexts.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingView.h"
#include "ui/views/CCadDrawingWindow.h"
#include "ui/views/CWaitDialog.h"

#include <QComboBox>
#include <QToolBar>

namespace {

constexpr int kTextCaption = 13390;
constexpr int kTextPreparing = 171001;
constexpr int kTextProblems = 171002;
constexpr int kTextAllFaces = 171008;
constexpr int kTextFace = 171009;

} // namespace

CProductionSheetCommand::CProductionSheetCommand(CMainFrame& frame, COvuDoc& doc)
    : QObject(&frame), m_frame(frame), m_doc(doc)
{
    frame.Commands().SetHandler(ID_PRODUCTION_32848, [this] { Open(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32886, [this] { Export(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32842, [this] { Print(); });
}

std::unique_ptr<CadDrawing> CProductionSheetCommand::BuildSheet(int face)
{
    COffer& unit = *m_doc.GetOffer();
    QString error;
    if (!ProductionSheet::EnsurePanelised(unit, error)) {
        ShowError(error);
        return nullptr;
    }
    ProductionSheetSources sources = ProductionSheetSetup::Sources(unit, false);
    sources.viewFace = face;
    ProductionSheet sheet(unit, std::move(sources));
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
    return drawing;
}

CCadDrawingWindow* CProductionSheetCommand::Open()
{
    std::unique_ptr<CadDrawing> drawing = BuildSheet(ProductionSheet::kSideViewFace);
    if (!drawing)
        return nullptr;
    const COffer& unit = *m_doc.GetOffer();
    const QString title = g_Language.GetText(kTextCaption) + QStringLiteral(" - ") + unit.m_row.Riferimento;
    auto* window = new CCadDrawingWindow(std::move(drawing), title, &m_frame);
    window->setWindowFlag(Qt::Window);
    window->SetSaveTarget(ProductionSheetSetup::DxfFolder(), ProductionSheetSetup::FileName(unit));
    AddFaceChoice(*window);
    window->show();
    return window;
}

// The face the drawing shows: each of the six module faces, or the sheet of all of them; a
// sheet that cannot be made leaves the window's drawing as it was.
void CProductionSheetCommand::AddFaceChoice(CCadDrawingWindow& window)
{
    QToolBar* bar = window.addToolBar(g_Language.GetText(kTextFace));
    bar->setObjectName(QStringLiteral("ProductionFaceBar"));
    auto* faces = new QComboBox(bar);
    faces->setObjectName(QStringLiteral("ProductionFaceCombo"));
    faces->setToolTip(g_Language.GetText(kTextFace));
    for (int face = 0; face < ModuleFace::kCount; ++face)
        faces->addItem(ProductionTexts::WallName(ModuleFace::WallOf(face)), face);
    faces->addItem(g_Language.GetText(kTextAllFaces), ProductionSheet::kAllFaces);
    faces->setCurrentIndex(ProductionSheet::kSideViewFace);
    bar->addWidget(faces);
    connect(faces, &QComboBox::currentIndexChanged, &window, [this, &window, faces](int index) {
        if (std::unique_ptr<CadDrawing> drawing = BuildSheet(faces->itemData(index).toInt())) {
            window.View()->SetDrawing(std::move(drawing));
            window.View()->ZoomToExtents();
        }
    });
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
