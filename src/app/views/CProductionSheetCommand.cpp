/*
 * Draws the unit's production sheet and keeps it in step with the unit, the control panel and the
 * edits picked in the drawing. Each drawing comes from BuildSheet, which panelises the unit first
 * and applies the display switches held in the members; Open puts it into a new window, Redraw
 * into an existing one. m_window follows the window last opened, and document hints act on that
 * one. A menu choice or double click reads the tags of the entity under the cursor, passes them to
 * an edit function and, when the edit succeeds, ends in PanelsEdited, which refreshes the panes
 * and redraws.
 */
#include "app/views/CProductionSheetCommand.h"

#include "app/COvuDoc.h"
#include "app/ProductionSheetSetup.h"
#include "app/views/CMainFrame.h"
#include "app/views/CPrintCommands.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/DiagLog.h"
#include "platform/Profile.h"
#include "platform/MessageSink.h"
#include "platform/WorkFeedback.h"
#include "platform/cad/CadDrawing.h"
#include "production/ModuleFace.h"
#include "production/PanelInfoLine.h"
#include "production/PanelPlaceEdit.h"
#include "production/ProductionDisplayHint.h"
#include "production/ProductionOmegaHint.h"
#include "production/ProductionLayoutEdit.h"
#include "production/ProductionSheet.h"
#include "production/ReinforcementEdit.h"
#include "production/UnitProductionData.h"
#include "sections/core/SeriesConstants.h"
#include "production/views/CProduzioneInfoView.h"
#include "production/views/ProductionTexts.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingView.h"
#include "ui/views/CCadDrawingWindow.h"
#include "ui/views/CWaitDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QToolBar>

#include <functional>
#include <optional>

namespace {

constexpr int kTextCaption = 13390;
constexpr int kTextPreparing = 171001;
constexpr int kTextProblems = 171002;
constexpr int kTextAllFaces = 171008;
constexpr int kTextFace = 171009;
constexpr int kTextNoPanel = 25890;
constexpr int kTextAddPanel = 25900;
constexpr int kTextEmptyPlaceLine = 25915;
constexpr int kTextPanelLine = 25910;
constexpr int kTextDoorLine = 25913;
constexpr int kTextRemovableDoorLine = 25914;
constexpr int kTextVerticalOmega = 25850;
constexpr int kTextHorizontalOmega = 25860;
constexpr int kTextVerticalCut = 25870;
constexpr int kTextHorizontalCut = 25880;
constexpr int kTextMachining = 25920;
constexpr int kTextHorizontalBar = 25855;
constexpr int kTextVerticalBar = 25865;

// The smallest entity carrying tag `tag` whose box holds a drawing point: a panel place, a
// module's base frame.
const CadEntity* TaggedAt(const CadDrawing& drawing, QPointF world, const char* tag)
{
    // bestArea is read only once `best` is set, so its start value of 0 shuts nothing out. Of two
    // boxes around the point, 600 x 2000 and 600 x 400, the second is returned; with equal areas
    // the earlier entity stays.
    const CadEntity* best = nullptr;
    double bestArea = 0.0;
    for (const auto& e : drawing.Entities()) {
        if (!e->Properties().Has(QString::fromLatin1(tag)))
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

// The panel record of a drawn place; null for a place the unit's panelisation does not hold.
const svilPann* PanelRecord(const COffer& unit, int module, int wall, int panel)
{
    // Modules and panels count from 0, walls from 1 to kWallCount. The pointer returned leads into
    // the unit's own vectors, so it holds only until the panels are built again.
    const UnitProductionData* data = UnitProductionData::Find(unit);
    if (!data || module < 0 || module >= static_cast<int>(data->modules.size()) || wall < 1 ||
        wall > infoPannelliSezione::kWallCount)
        return nullptr;
    const std::vector<svilPann>& panels = data->modules[static_cast<size_t>(module)].Wall(wall).Sviluppi;
    return panel >= 0 && panel < static_cast<int>(panels.size()) ? &panels[static_cast<size_t>(panel)] : nullptr;
}

const infoPannelliSezione* ModuleRecord(const COffer& unit, int module)
{
    const UnitProductionData* data = UnitProductionData::Find(unit);
    return data && module >= 0 && module < static_cast<int>(data->modules.size()) ? &data->modules[static_cast<size_t>(module)]
                                                                                 : nullptr;
}

const CadEntity* PanelPlaceAt(const CadDrawing& drawing, QPointF world)
{
    return TaggedAt(drawing, world, PanelPlaceEdit::kPanelTag);
}

} // namespace

CProductionSheetCommand::CProductionSheetCommand(CMainFrame& frame, COvuDoc& doc, CPrintCommands& print)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_print(print)
{
    frame.Commands().SetHandler(ID_PRODUCTION_32848, [this] { Open(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32886, [this] { Export(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32842, [this] { Print(); });
    frame.Commands().SetHandler(ID_PRODUCTION_32843, [this] { Zoom(true); });
    frame.Commands().SetHandler(ID_PRODUCTION_32858, [this] { Zoom(false); });
    frame.Commands().SetHandler(ID_PRODUCTION_32844, [this] { PrintPreview(); });
    frame.Dispatcher().SetHandler(WM_OVU_PRODUCTION_DRAWING, [this](qint64 mode, qint64 shown) {
        SwitchLayer(static_cast<int>(mode), shown != 0);
        return qint64(1);
    });
    doc.AddView(this);
    connect(&doc, &COvuDoc::UnitChanged, this, &CProductionSheetCommand::FollowUnit);
}

CProductionSheetCommand::~CProductionSheetCommand() { m_doc.RemoveView(this); }

void CProductionSheetCommand::OnUpdate(CDocView*, int hint, CHintObj* hintObject)
{
    // A new unit starts with the default switches. With m_nPanelFace at -1 the next display hint
    // naming a module face (0 and up) counts as a change of wall and sets the window's face
    // choice.
    if (hint == HINT_OFFER_REPLACED) {
        m_bTitleBlock = true;
        m_nPanelFace = -1;
        m_bPlan = false;
        m_bTechOnly = false;
        m_bOfferDimensions = false;
        m_bBaseFramePlan = false;
        m_dTextHeight = 0.0;
        m_nTableScale = 0;
        m_hiddenLayers.clear();
        return;
    }
    if (hint == ProductionDisplayHint::kTableScale) {
        // Only the low 16 bits are the scale, 0x10003 giving 3, and no hint object gives 0. The
        // value is kept without a window too, so a drawing opened later takes it.
        m_nTableScale = hintObject ? (hintObject->m_nValue & 0xFFFF) : 0;
        if (m_window)
            Redraw(*m_window);
        return;
    }
    if (hint == ProductionOmegaHint::kSelectOmega && m_window) {
        if (const auto* omega = dynamic_cast<const ProductionOmegaHint*>(hintObject))
            SelectOmega(*omega);
        return;
    }
    if ((hint != ProductionDisplayHint::kDisplay && hint != ProductionDisplayHint::kRedraw) || !m_window)
        return;
    if (const auto* display = dynamic_cast<const ProductionDisplayHint*>(hintObject);
        display && hint == ProductionDisplayHint::kDisplay) {
        m_bTitleBlock = display->TitleBlock();
        m_bPlan = display->Plan();
        m_bTechOnly = display->TechOnly();
        m_bOfferDimensions = display->offerDimensions;
        m_bBaseFramePlan = display->baseFramePlan;
        m_dTextHeight = display->textHeight;
        // the panel's wall drives the window when it changes; otherwise the face chosen in the
        // window (the sheet of all faces too) stays
        auto* faces = m_window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
        // m_nPanelFace holds the face the panel last sent, not the one on show. If it is 2 and the
        // user chose all faces in the window, a further hint with face 2 leaves that choice alone,
        // while one with face 3 moves the window to face 3.
        if (faces && display->Face() != m_nPanelFace) {
            // Without the blocker the changed index would itself call Redraw, and the sheet would
            // be built twice for one hint.
            const QSignalBlocker quiet(faces);
            faces->setCurrentIndex(faces->findData(display->Face()));
        }
        m_nPanelFace = display->Face();
    }
    Redraw(*m_window);
}

// The graphics of the omega the control panel's grid points at are selected (none when the
// drawing does not show its wall).
void CProductionSheetCommand::SelectOmega(const ProductionOmegaHint& omega)
{
    CadDrawing* drawing = m_window->View()->Drawing();
    if (!drawing)
        return;
    drawing->ClearSelection();
    const auto tag = [](const CadEntity& e, const char* name) { return e.Properties().Value(QString::fromLatin1(name)).toInt(); };
    for (const auto& e : drawing->Entities()) {
        // An entity without an omega tag is ruled out before the numbers are compared. The loop
        // runs on after a hit, since several entities may carry the tags of one omega.
        if (e->Properties().Has(QString::fromLatin1(PanelPlaceEdit::kOmegaTag)) &&
            tag(*e, PanelPlaceEdit::kModuleTag) == omega.module && tag(*e, PanelPlaceEdit::kWallTag) == omega.wall &&
            tag(*e, PanelPlaceEdit::kOmegaTag) == omega.index)
            drawing->Select(e->Id());
    }
    m_window->View()->update();
}

// The control panel's layer switch `mode` (0 omega, 1 panel dimensions, 2 dimensions, 3 omega
// profiles) shows or hides its layer in the open drawing and in the drawings made after; the
// panel dimensions' switch makes the drawing again, its chains standing by that layer's state.
void CProductionSheetCommand::SwitchLayer(int mode, bool shown)
{
    if (mode < 0 || mode >= static_cast<int>(std::size(kSwitchedLayers)))
        return;
    const QString name = QString::fromLatin1(kSwitchedLayers[mode]);
    // Taking the name out first keeps it in the list at most once, however often the same state is
    // sent. The list is updated before the window test, because BuildSheet hands it to drawings
    // made later.
    std::erase(m_hiddenLayers, name);
    if (!shown)
        m_hiddenLayers.push_back(name);
    if (!m_window)
        return;
    if (mode == kPanelDimensionSwitch) {
        Redraw(*m_window);   // the module chains take the room the panel chains leave
        return;
    }
    // This layer is changed in place, which keeps the user's zoom; a Redraw would return to the
    // full sheet. A drawing without the layer has nothing to switch.
    if (CadLayer* layer = m_window->View()->Drawing() ? m_window->View()->Drawing()->Layer(name) : nullptr)
        layer->hidden = !shown;
    m_window->View()->update();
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
    // The centre is taken in floating point because QRect::center rounds down: a view of 800 x 600
    // gives 400, 300 here and 399, 299 there.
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
    // The preview asks for its pages again when its settings change, and each time the view's
    // present drawing is printed; the sheet is not built anew.
    connect(&preview, &QPrintPreviewDialog::paintRequested, view, [view](QPrinter* p) { view->Print(*p); });
    preview.exec();
}

// Returns null only after an error was shown. Problems found while drawing do not stop it: they
// are logged or shown, and the drawing is still returned.
std::unique_ptr<CadDrawing> CProductionSheetCommand::BuildSheet(int face)
{
    COffer& unit = *m_doc.GetOffer();
    // Panelising the unit can change it and announce the change. The flag keeps FollowUnit from
    // starting a second build inside this one, and the rollback restores it on the early returns
    // as well.
    const QScopedValueRollback building(m_bBuilding, true);
    QString error;
    if (!ProductionSheet::EnsurePanelised(unit, error)) {
        ShowError(error);
        return nullptr;
    }
    ProductionSheetSources sources = ProductionSheetSetup::Sources(unit, false);
    sources.viewFace = face;
    sources.titleBlock = m_bTitleBlock;
    sources.plan = m_bPlan;
    sources.techCompartmentOnly = m_bTechOnly;
    // The panel can add the print rendering but not take it away when the sources already ask for
    // it.
    sources.printRendering = sources.printRendering || m_bOfferDimensions;
    sources.dimensionTextHeight = m_dTextHeight;
    sources.baseFramePlan = m_bBaseFramePlan;
    sources.tableScale = m_nTableScale;
    sources.hiddenLayers = QStringList(m_hiddenLayers.begin(), m_hiddenLayers.end());
    ProductionSheet sheet(unit, std::move(sources));
    std::unique_ptr<CadDrawing> drawing;
    {
        // The block ends the wait dialog before an error or a list of problems is shown, while
        // `drawing` outlives it.
        WorkFeedback feedback;
        CWaitDialog wait(feedback, g_Language.GetText(kTextCaption), g_Language.GetText(kTextPreparing), &m_frame);
        CWaitDialog::Pump();
        drawing = sheet.Build(error);
    }
    if (!drawing) {
        ShowError(error);
        return nullptr;
    }
    // Taken after the build, since panelising may raise the revision. With the number from before
    // it, FollowUnit would find the unit changed and build the same sheet again.
    m_nDrawnRevision = unit.GetRevision();   // as the panelisation for the sheet left it
    // With Options TESTFILTRI the drawing's problems go to the diagnostic log, not to a box.
    if (Profile::App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("TESTFILTRI"), 0) == 1) {
        for (const QString& problem : sheet.Problems())
            WriteDiagLog(problem);
    } else if (!sheet.Problems().isEmpty()) {
        ShowWarning(g_Language.GetText(kTextProblems) + QLatin1Char('\n') + sheet.Problems().join(QLatin1Char('\n')));
    }
    return drawing;
}

CCadDrawingWindow* CProductionSheetCommand::Open()
{
    // The sheet is built first, so a failure opens no empty window. Each call makes a further
    // window, starting with the side view; an earlier one is not closed but no longer receives the
    // hints and redraws sent to m_window.
    std::unique_ptr<CadDrawing> drawing = BuildSheet(ProductionSheet::kSideViewFace);
    if (!drawing)
        return nullptr;
    const COffer& unit = *m_doc.GetOffer();
    const QString title = g_Language.GetText(kTextCaption) + QStringLiteral(" - ") + unit.Row().Riferimento;
    auto* window = new CCadDrawingWindow(std::move(drawing), title, &m_frame);
    window->setWindowFlag(Qt::Window);
    window->SetSaveTarget(ProductionSheetSetup::DxfFolder(), ProductionSheetSetup::FileName(unit));
    // after the price detail was set up for printing, printing the drawing prints the detail
    window->SetPrintRoute([this] {
        // The test runs when the route is called, so a price detail set up after the window was
        // opened counts too. True means the print was dealt with here, whatever ShowPriceDetail
        // returned; false leaves it to the window.
        if (!m_print.IsPriceDetailJob())
            return false;
        m_print.ShowPriceDetail(false);
        return true;
    });
    AddFaceChoice(*window);
    connect(window->View(), &CCadDrawingView::ContextRequested, window,
            [this, window](QPointF device, QPoint global) { ShowPanelMenu(*window, device, global); });
    connect(window->View(), &CCadDrawingView::DoubleClicked, window,
            [this, window](QPointF device) { CycleDoor(*window, device); });
    m_window = window;
    window->show();
    // Called on Open only, not on a redraw, so the user is asked at most once per window.
    OfferMissingPriceList();
    return window;
}

void CProductionSheetCommand::OfferMissingPriceList()
{
    QStringList codes;
    // Codes keep the order of their first appearance: modules missing A, B and B, C give A, B, C.
    for (const infoPannelliSezione& module : UnitProductionData::Of(*m_doc.GetOffer()).modules)
        for (const QString& code : module.missingPriceCodes)
            if (!codes.contains(code))
                codes << code;
    if (codes.isEmpty())
        return;
    QFileDialog dialog(&m_frame);
    dialog.setObjectName(QStringLiteral("MissingPriceListDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilters({QStringLiteral("Text File (*.txt)"), QStringLiteral("All Files (*.*)")});
    dialog.selectFile(QStringLiteral("Missing price list"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QFileInfo chosen(dialog.selectedFiles().front());
    QString name = chosen.fileName();
    COffer::MakeFileNameSafe(name, false);
    QFile file(chosen.dir().filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ShowError(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
        return;
    }
    for (const QString& code : codes)
        file.write((code + QLatin1Char('\n')).toUtf8());
    // QFile buffers what is written. Flushing here brings a full disk to light while the error can
    // still be reported, rather than in the destructor.
    if (!file.flush())
        ShowError(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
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
    // The faces were added in order from 0, so the face number serves as the index here. It is set
    // before the signal is connected, so filling the box builds no sheet.
    faces->setCurrentIndex(ProductionSheet::kSideViewFace);
    bar->addWidget(faces);
    connect(faces, &QComboBox::currentIndexChanged, &window, [this, &window] { Redraw(window); });
}

int CProductionSheetCommand::FaceOf(const CCadDrawingWindow& window)
{
    const auto* faces = window.findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    // The item's data is read, not its index, because the entry for all faces need not stand at
    // the index its value names.
    return faces ? faces->currentData().toInt() : ProductionSheet::kSideViewFace;
}

void CProductionSheetCommand::Redraw(CCadDrawingWindow& window)
{
    if (std::unique_ptr<CadDrawing> drawing = BuildSheet(FaceOf(window))) {
        window.View()->SetDrawing(std::move(drawing));
        window.View()->ZoomToExtents();
    }
}

void CProductionSheetCommand::FollowUnit()
{
    // Not under a dialog: a dialog that changes the unit before its OK (an end wall given its
    // panels for its machining) puts it back when cancelled, and its OK redraws.
    const COffer& unit = *m_doc.GetOffer();
    // The revision test drops news of changes already drawn: after a redraw at revision 13 a late
    // signal still at 13 does nothing.
    if (m_window && !m_bBuilding && unit.IsProductionMode() && !QApplication::activeModalWidget() &&
        unit.GetRevision() != m_nDrawnRevision)
        Redraw(*m_window);
}

// The menu of the panel place under the cursor: its size and position, "no panel" for a
// panel, "add panel" for an empty place. The edit changes the unit's production layout, which
// the next save stores, and the drawing is made again.
void CProductionSheetCommand::ShowPanelMenu(CCadDrawingWindow& window, QPointF device, QPoint global)
{
    if (m_bBaseFramePlan && FaceOf(window) == ModuleFace::kBottom) {
        ShowBaseFrameMenu(window, device, global);
        return;
    }
    if (FaceOf(window) == ProductionSheet::kAllFaces)
        return;   // the sheet of all faces offers no panel edits: its places are those of six views
    const CadDrawing* drawing = window.View()->Drawing();
    const CadEntity* place = drawing ? PanelPlaceAt(*drawing, window.View()->WindowToWorld(device)) : nullptr;
    if (!place)
        return;
    const CadProperties& tags = place->Properties();
    // Copied out as numbers before the menu runs its event loop: a redraw replaces the drawing
    // that owns `place`, and the pointer would then lead nowhere.
    const int module = tags.Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt();
    const int wall = tags.Value(QString::fromLatin1(PanelPlaceEdit::kWallTag)).toInt();
    const int panel = tags.Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag)).toInt();
    const bool empty = tags.Text(QStringLiteral("PENSTYLE")) == QLatin1String("DASHED");
    // These two panel values stand for an end wall as a whole and are no index into its panels, so
    // the info line takes width and height from the module record instead.
    const bool endWall = panel == PanelPlaceEdit::kInletEndWall || panel == PanelPlaceEdit::kOutletEndWall;
    QMenu menu(&window);
    menu.setObjectName(QStringLiteral("ProductionPanelMenu"));
    const PanelInfoFormats formats{g_Language.GetText(kTextPanelLine), g_Language.GetText(kTextDoorLine),
                                   g_Language.GetText(kTextRemovableDoorLine), g_Language.GetText(kTextEmptyPlaceLine)};
    QString line;
    if (const infoPannelliSezione* m = endWall ? ModuleRecord(*m_doc.GetOffer(), module) : nullptr) {
        line = PanelInfoLine::OfEmptyEndWall(m->width, m->height, formats);
    } else if (const svilPann* record = PanelRecord(*m_doc.GetOffer(), module, wall, panel)) {
        line = PanelInfoLine::Of(*record, formats);
    } else {
        return;   // a place the unit's panelisation does not hold: nothing to offer
    }
    QAction* info = menu.addAction(line);
    info->setEnabled(false);
    // What the chosen item does to the unit; false with `error` when nothing changed.
    std::function<bool(COffer&, QString&)> edit;
    // A chosen item only stores its edit, which runs after menu.exec has returned; a dismissed
    // menu leaves `edit` empty. `action` is captured by copy because the parameter is gone once
    // addItem returns.
    const auto addItem = [&](const char* name, int text, bool enabled, std::function<bool(COffer&, QString&)> action) {
        QAction* item = menu.addAction(g_Language.GetText(text));
        item->setObjectName(QString::fromLatin1(name));
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, &menu, [&edit, action] { edit = action; });
    };
    const struct
    {
        const char* name;
        int text;
        bool horizontal;
        bool cutOnly;
    } omegaItems[] = {{"OmegaVerticalAction", kTextVerticalOmega, false, false},
                      {"OmegaHorizontalAction", kTextHorizontalOmega, true, false},
                      {"CutVerticalAction", kTextVerticalCut, false, true},
                      {"CutHorizontalAction", kTextHorizontalCut, true, true}};
    for (const auto& item : omegaItems) {
        addItem(item.name, item.text, !empty, [=](COffer& unit, QString& error) {
            return ProductionLayoutEdit::AddOmegaAtPanel(unit, module, wall, panel, item.horizontal, item.cutOnly, error);
        });
    }
    // Removing and adding are one edit with the flag turned round, and only one of the two items
    // is enabled. An end wall is filled another way, since it needs panels made, not a place
    // filled.
    addItem("PanelRemoveAction", kTextNoPanel, !empty, [=](COffer& unit, QString& error) {
        return PanelPlaceEdit::SetPlaceEmpty(unit, module, wall, panel, true, error);
    });
    addItem("PanelAddAction", kTextAddPanel, empty, [=](COffer& unit, QString& error) {
        return endWall ? PanelPlaceEdit::AddEndWallPanels(unit, module, wall, error)
                       : PanelPlaceEdit::SetPlaceEmpty(unit, module, wall, panel, false, error);
    });
    // the panel's machining dialog of the production pane (cancelled: nothing changed, nothing
    // said); an end wall without panels gets them for the dialog, and keeps them only on OK
    auto* pane = m_frame.findChild<CProduzioneInfoView*>();
    // Without the pane the item is disabled, so the null pointer is not followed. The action
    // leaves `error` untouched, and the code after the menu takes false with an empty text as
    // nothing to report.
    addItem("PanelMachiningAction", kTextMachining, (endWall || !empty) && pane, [=](COffer&, QString&) {
        return endWall ? pane->EditEndWallPanel(module, wall) : pane->EditPanel(module, wall, panel);
    });
    menu.exec(global);
    if (!edit)
        return;
    QString error;
    if (!edit(*m_doc.GetOffer(), error)) {
        if (!error.isEmpty())
            ShowError(error);
        return;
    }
    PanelsEdited();
}

void CProductionSheetCommand::ShowBaseFrameMenu(CCadDrawingWindow& window, QPointF device, QPoint global)
{
    const CadDrawing* drawing = window.View()->Drawing();
    const QPointF world = window.View()->WindowToWorld(device);
    const CadEntity* frame = drawing ? TaggedAt(*drawing, world, ReinforcementEdit::kBaseFrameTag) : nullptr;
    COffer& unit = *m_doc.GetOffer();
    const UnitProductionData* data = UnitProductionData::Find(unit);
    // -1 stands for no base frame under the cursor, so the range test below covers a miss as well
    // as an unknown module.
    const int module = frame ? frame->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt() : -1;
    if (!data || module < 0 || module >= static_cast<int>(data->modules.size()))
        return;
    const CadExtents box = drawing->Extents(*frame);
    // The span is looked up in the frame's own coordinates: with its corner at 1000, 500 a click
    // at 1300, 620 becomes 300, 120.
    const ReinforcementEdit::Span span =
        ReinforcementEdit::SpanAt(data->modules[static_cast<size_t>(module)],
                                  SeriesConstants::PanelProfileWidth(unit.Row().Serie), world - box.Min());
    // No menu opens unless both values are positive. The bar is later added with this same span,
    // found before the menu opened.
    if (span.left <= 0.0 || span.lower <= 0.0)
        return;
    QMenu menu(&window);
    menu.setObjectName(QStringLiteral("ProductionBaseFrameMenu"));
    // Empty until an item is chosen, which tells a dismissed menu from the horizontal choice,
    // false.
    std::optional<bool> vertical;
    const auto addItem = [&](const char* name, int text, bool across) {
        QAction* item = menu.addAction(g_Language.GetText(text));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, &menu, [&vertical, across] { vertical = across; });
    };
    addItem("ReinforcementHorizontalAction", kTextHorizontalBar, false);
    addItem("ReinforcementVerticalAction", kTextVerticalBar, true);
    menu.exec(global);
    if (!vertical)
        return;
    QString error;
    if (!ReinforcementEdit::Add(unit, module, span, *vertical, error)) {
        ShowError(error);
        return;
    }
    PanelsEdited();
}

// A double click on a panel of the inspection side cycles its door kind.
void CProductionSheetCommand::CycleDoor(CCadDrawingWindow& window, QPointF device)
{
    const COffer& unit = *m_doc.GetOffer();
    // Value 1 puts the inspection side on the right; a missing value or another one means left.
    const int inspectionFace = unit.Row().latoispezione.value_or(0) == 1 ? ModuleFace::kRightSide : ModuleFace::kLeftSide;
    const CadDrawing* drawing = window.View()->Drawing();
    // The place is looked for only while the inspection side is on show, so a double click on
    // another face or on the sheet of all faces has no effect.
    const CadEntity* place = drawing && FaceOf(window) == inspectionFace
                                 ? PanelPlaceAt(*drawing, window.View()->WindowToWorld(device))
                                 : nullptr;
    if (!place)
        return;
    const CadProperties& tags = place->Properties();
    QString error;
    if (!PanelPlaceEdit::CycleDoor(*m_doc.GetOffer(), tags.Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt(),
                                   tags.Value(QString::fromLatin1(PanelPlaceEdit::kWallTag)).toInt(),
                                   tags.Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag)).toInt(), error)) {
        ShowError(error);
        return;
    }
    PanelsEdited();
}

// After an edit picked in the drawing (a change of the unit, which counts as modified): the
// panes and the control panel show the edited layout, and the drawing is made again.
void CProductionSheetCommand::PanelsEdited()
{
    // The value 1 marks the production data as edited, so CProductionCommands refills its panel
    // too. Without a registered handler only the drawing follows.
    if (m_frame.Dispatcher().HasHandler(WM_OVU_TREE_REFRESH))
        m_frame.SendMessage(WM_OVU_TREE_REFRESH, 1, 0);
    if (m_window)
        Redraw(*m_window);
}

void CProductionSheetCommand::Export()
{
    // Opens a further window instead of using the one on show, so the side view of the present
    // unit is saved; when the sheet cannot be built, no save dialog appears.
    if (CCadDrawingWindow* window = Open())
        window->SaveWithDialog();
}

void CProductionSheetCommand::Print()
{
    // As in Export, a new side view is drawn first; the print may then go to the price detail by
    // the route set in Open.
    if (CCadDrawingWindow* window = Open())
        window->PrintWithDialog();
}
