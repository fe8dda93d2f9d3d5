/*
 * Connects the frame's production mode to the document's unit: it panelises the unit through
 * ProductionSession, then fills the folder pane and the production panel from the result. The
 * handlers and hooks set up by the constructor ask the document for its unit when they run, so a
 * replaced unit needs no new wiring. Edits made in the panel arrive in OnPanelChanged, which first
 * recomputes the structure, walls or panel list that depend on them and refreshes the panes
 * afterwards. The drawing is reached through document hints and, for its layers, a frame message.
 */
#include "app/views/CProductionCommands.h"

#include "app/AppGlobals.h"
#include "app/ReportOutputFolders.h"
#include "app/WorkingFolders.h"
#include "platform/Profile.h"
#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "platform/report/ReportGrid.h"
#include "platform/report/XlsxGridWriter.h"
#include "production/PanelList.h"
#include "exchange/PanelListSheet.h"
#include "production/ProductionDisplayHint.h"
#include "production/ProductionOmegaHint.h"
#include "production/ProductionSession.h"
#include "production/views/CProductionLayoutPanel.h"
#include "data/CDatabases.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "ui/FolderListSource.h"
#include "ui/OvuMessages.h"
#include "ui/views/CFolderListBar.h"

#include <QDir>

namespace {

constexpr int kTextExported = 21481;
const QString kSheetName = QStringLiteral("PANNELLI");

} // namespace

CProductionCommands::CProductionCommands(CMainFrame& frame, COvuDoc& doc, COfferCommands& offerCommands)
    : QObject(&frame), m_frame(frame), m_doc(doc)
{
    const PriceDetailReport::Folders folders = ReportOutputFolders::Resolve(Profile::App(), WorkingFolders::ForApplication());
    m_strTemplates = folders.templates;
    m_strExports = folders.exports;
    // The panel gets a function that returns the unit, not a pointer to it, because the document
    // may replace the unit while the panel lives on.
    m_pPanel = new CProduzioneInfoView([this] { return m_doc.GetOffer(); },
                                       [this](CProduzioneInfoView::Change change) { OnPanelChanged(change); }, &frame);
    m_pPanel->SetExportFolder(m_strExports);
    m_pPanel->hide();
    frame.SetProductionPanel(m_pPanel);
    offerCommands.SetProductionStart([this] { return StartProduction(); });
    // The first message value decides the extent: 1 also refills the production panel and its
    // grids, another value refreshes only the folder pane and the frame.
    frame.Dispatcher().SetHandler(WM_OVU_TREE_REFRESH, [this](qint64 edited, qint64) {
        RefreshPanes();
        if (edited == 1) {   // the production data were edited: the production pane shows them
            m_pPanel->Refill();
            m_pPanel->LayoutPanel()->FillGrids();
        }
        return qint64(1);
    });
    CFrameCommands& commands = frame.Commands();
    commands.SetHandler(kCommandModuleSize, [this] { m_pPanel->EditModuleSize(m_frame.FolderBar()->SelectedModule()); });
    commands.SetHandler(kCommandModuleWalls, [this] { m_pPanel->EditModuleWalls(m_frame.FolderBar()->SelectedModule()); });
    commands.SetHandler(CFolderListBar::kCommandExportPanels, [this] { ExportPanelList(); });
    for (int command : {kCommandModuleSize, kCommandModuleWalls, CFolderListBar::kCommandExportPanels})
        commands.SetRule(command, [this] { return InProductionMode(); });
    WireLayoutPanel(offerCommands);
    // With the offer commands as context, Qt drops this connection when they are destroyed, so the
    // captured reference is not used after that.
    connect(frame.FolderBar(), &CFolderListBar::UnitActivated, &offerCommands,
            [&offerCommands](int index) { offerCommands.OnOfferComboSelChange(index); });
    // Registered last: OnUpdate uses m_pPanel and its layout panel, which are set up by then.
    doc.AddView(this);
}

CProductionCommands::~CProductionCommands() { m_doc.RemoveView(this); }

void CProductionCommands::WireLayoutPanel(COfferCommands& offerCommands)
{
    CProductionLayoutPanel::Hooks hooks;
    hooks.unit = [this] { return m_doc.GetOffer(); };
    hooks.offersDatabase = [&offerCommands]() -> CDBCmdBase* { return &offerCommands.Databases().m_dbOfferte; };
    hooks.layoutChanged = [this] {
        RefreshPanes();
        m_pPanel->Refill();
        m_doc.UpdateAllViews(this, ProductionDisplayHint::kRedraw);
    };
    // The hint is a local of this call, so a view has to copy the values it wants to keep before
    // it returns.
    hooks.display = [this](ProductionDisplayHint hint) {
        m_doc.UpdateAllViews(this, ProductionDisplayHint::kDisplay, &hint);
    };
    hooks.tableScale = [this](int scale) {
        CHintObj hint;
        hint.m_nValue = scale;
        m_doc.UpdateAllViews(this, ProductionDisplayHint::kTableScale, &hint);
    };
    hooks.omegaPicked = [this](int module, int wall, int index) {
        ProductionOmegaHint hint;
        hint.module = module;
        hint.wall = wall;
        hint.index = index;
        m_doc.UpdateAllViews(this, ProductionOmegaHint::kSelectOmega, &hint);
    };
    hooks.layer = [this](int mode, bool shown) { m_frame.SendMessage(WM_OVU_PRODUCTION_DRAWING, mode, shown ? 1 : 0); };
    m_pPanel->LayoutPanel()->SetHooks(std::move(hooks));
    // The offer's save stores the production layout with the unit.
    connect(&offerCommands, &COfferCommands::UnitSaved, this, [this] {
        // Find comes first so that a unit saved without production data is passed over.
        if (UnitProductionData::Find(*m_doc.GetOffer()))
            UnitProductionData::Of(*m_doc.GetOffer()).layoutSaved = true;
    });
}

void CProductionCommands::SetOutputFolders(QString templateFolder, QString exportFolder)
{
    m_strTemplates = std::move(templateFolder);
    m_strExports = std::move(exportFolder);
    m_pPanel->SetExportFolder(m_strExports);
}

// isHidden tells whether the bar itself was hidden, so the mode still counts as on while only a
// parent window is not shown.
bool CProductionCommands::InProductionMode() const { return !m_frame.FolderBar()->isHidden(); }

void CProductionCommands::OnUpdate(CDocView*, int hint, CHintObj*)
{
    if (hint != HINT_OFFER_REPLACED || !InProductionMode())
        return;
    // The result is not tested: when the new unit is refused, the message has been shown and the
    // panes still move on to that unit.
    StartProduction();   // the unit taken is panelised as well
    m_pPanel->Refill();
    m_pPanel->LayoutPanel()->Activate();
    RefreshPanes();
}

bool CProductionCommands::StartProduction()
{
    QString error;
    QString warning;
    if (!ProductionSession::Open(*m_doc.GetOffer(), error, warning)) {
        ShowWarning(error);
        return false;
    }
    if (!warning.isEmpty())
        ShowWarning(warning);
    return true;
}

void CProductionCommands::RefreshPanes()
{
    m_frame.FolderBar()->Refill(FolderListSource::FromUnit(*m_doc.GetOffer()));
    m_frame.OnUnitChanged();
}

void CProductionCommands::OnPanelChanged(CProduzioneInfoView::Change change)
{
    COffer& unit = *m_doc.GetOffer();
    UnitProductionData& data = UnitProductionData::Of(unit);
    QString error;
    // The cases differ by what an edit invalidates: a module edit rebuilds the wall panels and
    // falls through to the panel list, a panel edit needs only the list, and a unit size edit
    // recalculates the structure.
    switch (change) {
    case CProduzioneInfoView::Change::UnitSize:
        if (!UnitPanelisation(unit).RecalcStructure(true, error))
            ShowWarning(error);
        break;
    case CProduzioneInfoView::Change::Module:
        data.modulesEdited = true;
        data.FixModuleLayout();   // a later panelisation keeps the edited module sizes
        UnitPanelisation(unit).BuildWallPanels(-1, -1);
        [[fallthrough]];
    case CProduzioneInfoView::Change::Panel: {
        PanelList list(unit.Row());
        list.Build(data.modules, unit.HasTechnicalCompartment(), data.panelList, data.summary);
        break;
    }
    }
    ProductionSession::KeepLayout(unit);   // the next save stores the edited layout: a change of the unit
    RefreshPanes();
    m_pPanel->LayoutPanel()->FillGrids();
    m_doc.UpdateAllViews(this, ProductionDisplayHint::kRedraw);
}

QString CProductionCommands::ExportPanelList()
{
    COffer& unit = *m_doc.GetOffer();
    const UnitProductionData* data = UnitProductionData::Find(unit);
    // Null for a unit without production data; the sheet is then built from the empty list `none`.
    const std::vector<PannelliDim> none;
    const PanelListSheet sheet(unit, g_strUserName);
    ReportGrid grid;
    QString error;
    const QString path = sheet.OutputPath(m_strExports);
    // The || chain stops at the first failure, so the file is written only after the folder exists
    // and the sheet was built. A folder that cannot be made leaves `error` empty, and the message
    // then names the path.
    if (path.isEmpty() || !QDir().mkpath(m_strExports) ||
        !sheet.Build(m_strTemplates, data ? data->panelList : none, grid, error) ||
        !XlsxGridWriter::Write(grid, kSheetName, path, error)) {
        ShowError(error.isEmpty() ? path : error);
        return QString();
    }
    ShowInfo(g_Language.GetText(kTextExported).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path)));
    return path;
}
