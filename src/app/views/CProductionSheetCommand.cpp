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
#include "production/PanelPlaceEdit.h"
#include "production/ProductionSheet.h"
#include "production/views/ProductionTexts.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingView.h"
#include "ui/views/CCadDrawingWindow.h"
#include "ui/views/CWaitDialog.h"

#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include <optional>

namespace {

constexpr int kTextCaption = 13390;
constexpr int kTextPreparing = 171001;
constexpr int kTextProblems = 171002;
constexpr int kTextAllFaces = 171008;
constexpr int kTextFace = 171009;
constexpr int kTextNoPanel = 25890;
constexpr int kTextAddPanel = 25900;
constexpr int kTextPanelInfo = 171010;

// The tags of the panel place under a drawing point: the smallest tagged panel whose box holds it.
const CadEntity* PanelPlaceAt(const CadDrawing& drawing, QPointF world)
{
    const CadEntity* best = nullptr;
    double bestArea = 0.0;
    for (const auto& e : drawing.Entities()) {
        if (!e->Properties().Has(QString::fromLatin1(PanelPlaceEdit::kPanelTag)))
            continue;
        const CadExtents box = drawing.Extents(*e);
        const double area = box.Width() * box.Height();
        if (box.Contains(CadExtents(world, world)) && (!best || area < bestArea)) {
            best = e.get();
            bestArea = area;
        }
    }
    return best;
}

} // namespace

CProductionSheetCommand::CProductionSheetCommand(CMainFrame& frame, COvuDoc& doc)
    : QObject(&frame), m_frame(frame), m_doc(doc)
{
    frame.Commands().SetHandler(ID_PRODUCTION_32848, [this] { Open(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32886, [this] { Export(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32842, [this] { Print(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32843, [this] { Zoom(true); });
    frame.Commands().SetHandler(ID_PRODUCTION_32858, [this] { Zoom(false); });
    frame.Commands().SetHandler(ID_PRODUCTION_32844, [this] { PrintPreview(); });
}

// The production drawing window last opened that is still open; a new one when there is none.
CCadDrawingWindow* CProductionSheetCommand::CurrentWindow()
{
    return m_window ? m_window.data() : Open();
}

// One zoom step about the middle of the production drawing.
void CProductionSheetCommand::Zoom(bool in)
{
    CCadDrawingWindow* window = CurrentWindow();
    if (!window)
        return;
    CCadDrawingView* view = window->View();
    const QPointF centre = QRectF(view->rect()).center();
    if (in)
        view->ZoomIn(centre);
    else
        view->ZoomOut(centre);
}

void CProductionSheetCommand::PrintPreview()
{
    CCadDrawingWindow* window = CurrentWindow();
    if (!window)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, window);
    preview.setObjectName(QStringLiteral("ProductionPrintPreview"));
    CCadDrawingView* view = window->View();
    connect(&preview, &QPrintPreviewDialog::paintRequested, view, [view](QPrinter* p) { view->Print(*p); });
    preview.exec();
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
    connect(window->View(), &CCadDrawingView::ContextRequested, window,
            [this, window](QPointF device, QPoint global) { ShowPanelMenu(*window, device, global); });
    m_window = window;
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
    connect(faces, &QComboBox::currentIndexChanged, &window, [this, &window] { Redraw(window); });
}

int CProductionSheetCommand::FaceOf(const CCadDrawingWindow& window)
{
    const auto* faces = window.findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    return faces ? faces->currentData().toInt() : ProductionSheet::kSideViewFace;
}

void CProductionSheetCommand::Redraw(CCadDrawingWindow& window)
{
    if (std::unique_ptr<CadDrawing> drawing = BuildSheet(FaceOf(window))) {
        window.View()->SetDrawing(std::move(drawing));
        window.View()->ZoomToExtents();
    }
}

// The menu of the panel place under the cursor: its size and position, "no panel" for a
// panel, "add panel" for an empty place. The edit changes the unit's production layout, which
// the next save stores, and the drawing is made again.
void CProductionSheetCommand::ShowPanelMenu(CCadDrawingWindow& window, QPointF device, QPoint global)
{
    const CadDrawing* drawing = window.View()->Drawing();
    const CadEntity* place = drawing ? PanelPlaceAt(*drawing, window.View()->WindowToWorld(device)) : nullptr;
    if (!place)
        return;
    const CadProperties& tags = place->Properties();
    const int module = tags.Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt();
    const int wall = tags.Value(QString::fromLatin1(PanelPlaceEdit::kWallTag)).toInt();
    const int panel = tags.Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag)).toInt();
    const bool empty = tags.Text(QStringLiteral("PENSTYLE")) == QLatin1String("DASHED");
    const CadExtents box = drawing->Extents(*place);
    QMenu menu(&window);
    menu.setObjectName(QStringLiteral("ProductionPanelMenu"));
    QAction* info = menu.addAction(g_Language.GetText(kTextPanelInfo)
                                       .arg(module + 1)
                                       .arg(panel + 1)
                                       .arg(box.Width(), 0, 'f', 0)
                                       .arg(box.Height(), 0, 'f', 0));
    info->setEnabled(false);
    QAction* remove = menu.addAction(g_Language.GetText(kTextNoPanel));
    remove->setObjectName(QStringLiteral("PanelRemoveAction"));
    remove->setEnabled(!empty);
    QAction* add = menu.addAction(g_Language.GetText(kTextAddPanel));
    add->setObjectName(QStringLiteral("PanelAddAction"));
    add->setEnabled(empty);
    std::optional<bool> takeOut;
    connect(remove, &QAction::triggered, &menu, [&takeOut] { takeOut = true; });
    connect(add, &QAction::triggered, &menu, [&takeOut] { takeOut = false; });
    menu.exec(global);
    if (!takeOut)
        return;
    QString error;
    if (!PanelPlaceEdit::SetPlaceEmpty(*m_doc.GetOffer(), module, wall, panel, *takeOut, error)) {
        ShowError(error);
        return;
    }
    m_doc.SetModifiedFlag();
    Redraw(window);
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
