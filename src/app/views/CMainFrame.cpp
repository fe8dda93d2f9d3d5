/*
 * Builds the main window from the FrameLayout tables and connects it to the open document. User
 * commands run from shared QActions through m_commands, while m_dispatcher carries the numbered
 * messages by which views and commands ask the frame to add, move, remove or show sections. A
 * change to the section list goes to the offer first and then to the section views and the
 * document's other views. Enabled states, tooltips and check marks are recomputed from the command
 * rules by a timer and after each action. The window's placement is restored at the first show and
 * saved on closing.
 */
#include "app/views/CMainFrame.h"

#include "ui/views/CFolderListBar.h"
#include "ui/views/CProgressBar.h"
#include "ui/views/CSplashWnd.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "data/CLanguage.h"
#include "app/WorkingFolders.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "sections/core/SectionKind.h"
#include "ui/FrameLayout.h"
#include "ui/FramePlacement.h"
#include "ui/UnitInfoTexts.h"
#include "ui/UnitPropertyList.h"
#include "ui/UnitSectionEdits.h"
#include "ui/views/COvuView.h"
#include "app/views/CMyDialogBar.h"
#include "app/views/CSectionViews.h"
#include "app/views/CWorkspaceBar.h"
#include "app/views/CWorkspaceBar1.h"
#include "app/views/CWorkspacePropsBar.h"
#include "ui/views/IPaneView.h"
#include "platform/InstallLayout.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cmath>

namespace {
const char* const kBaseToolTip = "ovuBaseToolTip";   // the toolbar button's tooltip in the interface language
const QString kPlacementSection = QStringLiteral("Settings");
const QString kPlacementKey = QStringLiteral("MainFramePlacement");   // the frame's saved geometry, base64
const QString kEditorPaneKey = QStringLiteral("EditorPaneHeight");     // px, as the user left the pane
// The section editor pane's share of the frame's height before the user sized it: room for a
// section view's fields and grids under the unit drawing.
constexpr double kEditorPaneShare = 0.45;

double DpiScale()
{
    // 96 dots per inch count as 1.0, so 144 give 1.5. Without a screen the sizes stay unscaled.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

// Rounded to the nearest pixel: Scaled(230) at 1.5 gives 345.
int Scaled(int pixels) { return static_cast<int>(std::lround(pixels * DpiScale())); }

constexpr int kChooseSizeFirstTextId = 56001;

// The 0-based index a new section goes to for the position code of WM_OVU_ADD_SECTION (the
// palette's codes are offset by 65000); -1 appends.
int SectionInsertIndex(qint64 code, int sectionCount)
{
    // A palette code of 65003 becomes 3, and 64998 becomes -2, the code for the first place. Codes
    // up to 60000 are taken as they are.
    const qint64 position = code > 60000 ? code - 65000 : code;
    if (position == -2)
        return 0;
    // Zero does not mean the front: it appends, like other negative codes and positions at or past
    // the end. With five sections, 3 stays 3 while 0 and 5 both give -1.
    if (position <= 0 || position >= sectionCount)
        return -1;
    return static_cast<int>(position);
}

// The language text of `id` without any key text after a tab; empty when the table has none.
QString MenuText(const CLanguage& language, int id)
{
    // "&Apri\tCtrl+O" gives "&Apri". A text of blanks counts as missing, so callers keep the text
    // they already have; other texts come back untrimmed.
    const QString text = language.GetText(id).section(QLatin1Char('\t'), 0, 0);
    return text.trimmed().isEmpty() ? QString() : text;
}

// Texts of the buttons that have no menu item (their tooltips replace them once translated).
struct ButtonText
{
    int command;
    const char* text;
};

constexpr ButtonText kButtonTexts[] = {
    {ID_START_WIZARD, "Nuova macchina nell'offerta"},
    {ID_SELECT_SIZE_TREATMENT, "Selezione grandezza dal trattamento"},
    {ID_PRINT_COMPLETE_OFFER2, "Anteprima offerta completa"},
    {ID_BILL_OF_MATERIALS, "Distinta base"},
    {ID_RECALC_PRICE_DETAIL, "Dettaglio prezzi"},
    {ID_RESET_UNIT, "Nuova macchina vuota"},
    {ID_RESET_UNIT_KEEP_ID, "Nuova macchina vuota nella stessa offerta"},
    {ID_OPEN_FROM_TEMPLATE_BAR, "Apri template"},
    {ID_SAVE_AS_TEMPLATE, "Salva come template"},
    {ID_TOGGLE_PRODUCTION_MODE, "Modalità produzione"},
    {ID_PRODUCTION_32848, "Disegno di produzione"},
    {ID_PRODUCTION_32886, "Disegno di produzione: aggiorna"},
    {ID_PRODUCTION_32843, "Disegno di produzione: zoom avanti"},
    {ID_PRODUCTION_32858, "Disegno di produzione: zoom indietro"},
    {ID_PRODUCTION_32844, "Disegno di produzione: anteprima di stampa"},
    {ID_PRODUCTION_32842, "Disegno di produzione: stampa"},
    {ID_OPEN_REMOTE_PROJECT, "Apri progetto condiviso"},
    {ID_CLOSE_REMOTE_PROJECT, "Chiudi progetto condiviso"},
    {ID_DELETE_LOCAL_COPY, "Elimina copia locale"},
    {ID_AUTOTEST, "Test automatico"},
    {ID_MACHINE_DATA, "Grandezza successiva"},
};

QString ButtonTextOf(int command)
{
    // The table holds accented letters as UTF-8, hence fromUtf8. A command that is not listed gets
    // its number as text, so its action is never without a label.
    for (const ButtonText& b : kButtonTexts) {
        if (b.command == command)
            return QString::fromUtf8(b.text);
    }
    return QString::number(command);
}

// The toolbar pictures: ui/toolbar/<command>.svg in the program's share folder.
QIcon ToolbarIcon(int command)
{
    // The relative path is appended directly, so ShareFolder has to end with a separator.
    const QString file = InstallLayout::ShareFolder(QCoreApplication::applicationDirPath())
                         + QStringLiteral("ui/toolbar/%1.svg").arg(command);
    // A QIcon made from a file name is not null even when the file is missing. Returning a null
    // icon lets the tool button fall back to its text.
    return QFileInfo::exists(file) ? QIcon(file) : QIcon();
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_infoBar(DpiScale())
{
    setObjectName(QStringLiteral("MainFrame"));
    CSplashWnd::Show(InstallLayout::ShareFolder(QCoreApplication::applicationDirPath()) + QStringLiteral("ui/splash.svg"));
    resize(900, 580);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    // The build order matters. Menus come first because the first caller of EnsureAction sets an
    // action's text, and UpdateCommandStates, already called by ApplyLanguage, needs the toolbars,
    // the offer combo and the status bar. ApplyLanguage also uses the panes.
    BuildMenus();
    BuildToolbars();
    BuildAccelerators();
    BuildStatusBar();
    BuildPanes();
    RegisterHandlers();
    ApplyLanguage(g_Language);
    // Set after BuildStatusBar has connected the Changed signal, so the label can follow the user
    // name.
    m_statusPanes.SetUserName(g_strUserName);
    m_pIdleUpdate = new QTimer(this);
    // Rules may depend on state that sends no signal, so they are polled four times a second.
    // Rules and reasons therefore have to be quick and free of side effects.
    m_pIdleUpdate->setInterval(250);
    connect(m_pIdleUpdate, &QTimer::timeout, this, &CMainFrame::UpdateCommandStates);
    m_pIdleUpdate->start();
    UpdateCommandStates();
    // Installed last, so a message sent through IFrameMessages does not reach a half-built frame.
    IFrameMessages::Install(this);
}

CMainFrame::~CMainFrame()
{
    // The section views work on m_pWorkspace and m_arViews, so they go while both still exist.
    m_pSectionViews.reset();
    // Another frame may have been installed since; its registration must not be removed.
    if (IFrameMessages::Installed() == this)
        IFrameMessages::Install(nullptr);
}

void CMainFrame::SetDocument(COvuDoc* doc)
{
    // The section views hold a reference to the old document and have to go before the pointer
    // changes. Passing null detaches the frame and leaves it without section views.
    m_pSectionViews.reset();
    disconnect(m_unitChanged);
    m_pDoc = doc;
    if (m_pDoc) {
        m_pSectionViews = std::make_unique<CSectionViews>(*m_pDoc, *m_pWorkspace, m_arViews);
        // The header, the property pane and the commands follow every change of the unit at once.
        m_unitChanged = connect(m_pDoc, &COvuDoc::UnitChanged, this, [this] {
            OnUnitChanged();
            UpdateCommandStates();
        });
    }
    UpdateCommandStates();
}

QAction* CMainFrame::EnsureAction(int command, const QString& text)
{
    // One action serves the menu, the toolbar and the shortcut of a command, so its state is set
    // in one place. For an existing action the text argument is ignored.
    if (QAction* existing = m_actions.value(command))
        return existing;
    auto* action = new QAction(text, this);
    // ApplyLanguage reads the command id back from here when it walks the toolbar actions.
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] {
        m_commands.Execute(command);
        UpdateCommandStates();
    });
    m_actions.insert(command, action);
    return action;
}

QMenu* CMainFrame::BuildPopup(const FrameMenuPopup& popup, QMenu* parent)
{
    QMenu* menu = parent ? parent->addMenu(popup.caption) : menuBar()->addMenu(popup.caption);
    // Keeps the address of the table entry, which TranslateMenu reads at every language change, so
    // the layout table has to outlive the frame.
    m_menus.emplace_back(menu, &popup);
    // Refreshes the states just before the menu opens, rather than showing ones up to a timer tick
    // old.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    for (const FrameMenuPopup& sub : popup.submenus)
        BuildPopup(sub, menu);
    for (const FrameMenuItem& item : popup.items) {
        if (item.command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = EnsureAction(item.command, item.text);
        // PortableText reads key names such as Ctrl in the same form whatever the system's
        // language.
        if (!item.shortcut.isEmpty())
            action->setShortcut(QKeySequence(item.shortcut, QKeySequence::PortableText));
        menu->addAction(action);
    }
    return menu;
}

void CMainFrame::BuildMenus()
{
    for (const FrameMenuPopup& popup : FrameLayout::MenuBar())
        BuildPopup(popup, nullptr);
    // The lookup gives null for an unknown command, so the menu table must contain both view
    // commands.
    m_actions.value(ID_VIEW_TOOLBAR)->setCheckable(true);
    m_actions.value(ID_VIEW_STATUS_BAR)->setCheckable(true);
}

void CMainFrame::BuildToolbars()
{
    for (const FrameToolbar& bar : FrameLayout::Toolbars()) {
        QToolBar* toolbar = addToolBar(bar.caption);
        toolbar->setObjectName(bar.objectName);
        toolbar->setIconSize(QSize(16, 16));
        m_toolbars.push_back(toolbar);
        for (int command : bar.buttons) {
            if (command == 0) {
                toolbar->addSeparator();
            } else if (command == ID_OFFER_COMBO) {
                // The combo is used elsewhere without a null test, so one of the toolbars has to
                // contain ID_OFFER_COMBO.
                m_pOfferCombo = new QComboBox(toolbar);
                m_pOfferCombo->setObjectName(QStringLiteral("OfferCombo"));
                m_pOfferCombo->setFixedWidth(Scaled(230));
                // The opened list is made wider than the box, 350 against 230 before scaling, to
                // leave room for longer entries.
                m_pOfferCombo->view()->setMinimumWidth(Scaled(350));
                toolbar->addWidget(m_pOfferCombo);
            } else {
                QAction* action = EnsureAction(command, ButtonTextOf(command));
                // The action is shared, so the picture belongs to the command's menu item as well.
                action->setIcon(ToolbarIcon(command));
                toolbar->addAction(action);
            }
        }
    }
}

void CMainFrame::BuildAccelerators()
{
    for (const FrameAccelerator& key : FrameLayout::Accelerators()) {
        QAction* action = EnsureAction(key.command, ButtonTextOf(key.command));
        // Replaces a shortcut the menu table may have given the same command.
        action->setShortcut(QKeySequence(key.shortcut, QKeySequence::PortableText));
        // A shortcut works only if its action belongs to a widget. Adding it to the frame covers
        // commands found in no menu or toolbar.
        addAction(action);
    }
}

void CMainFrame::BuildStatusBar()
{
    // The status bar's idle text, also what a finished progress bar leaves behind.
    CProgressBar::SetIdleText(tr("Pronto"));
    statusBar()->showMessage(CProgressBar::IdleText());
    for (int indicator : {ID_INDICATOR_CUSTOMER, ID_INDICATOR_USER, ID_INDICATOR_OFFER_ID}) {
        auto* label = new QLabel(statusBar());
        label->setObjectName(QStringLiteral("Indicator%1").arg(indicator));
        label->setMinimumWidth(Scaled(60));
        statusBar()->addPermanentWidget(label);
        m_statusLabels.insert(indicator, label);
    }
    connect(&m_statusPanes, &CStatusPanes::Changed, this, &CMainFrame::RefreshStatusPanes);
}

void CMainFrame::RefreshStatusPanes()
{
    // Rewrites all the labels on any change; there are only three.
    for (auto it = m_statusLabels.cbegin(); it != m_statusLabels.cend(); ++it)
        it.value()->setText(m_statusPanes.Text(it.key()));
}

QLabel* CMainFrame::StatusPane(int indicator) const { return m_statusLabels.value(indicator); }

void CMainFrame::BuildPanes()
{
    m_pInfoDock = new QDockWidget(QStringLiteral("DialogBar"), this);
    m_pInfoDock->setObjectName(QStringLiteral("InformationBar"));
    m_pInfoDock->setTitleBarWidget(new QWidget(m_pInfoDock));   // no gripper
    // Movable alone: the user can dock the bar elsewhere but can neither close nor float it.
    m_pInfoDock->setFeatures(QDockWidget::DockWidgetMovable);
    m_pDlgBar = new CMyDialogBar(m_infoBar, m_pInfoDock);
    m_pInfoDock->setWidget(m_pDlgBar);

    m_pPalette = new CWorkspaceBar1(QStringLiteral("Sezioni"), this);
    m_pPalette->setAllowedAreas(Qt::AllDockWidgetAreas);
    m_pWorkspace = new CWorkspaceBar(this);
    m_pPropsBar = new CWorkspacePropsBar(m_unitProperties, this);
    m_pFolderBar = new CFolderListBar(MenuText(g_Language, FrameLayout::kTextPaletteCaption), &m_commands, this);
    m_pFolderBar->setAllowedAreas(Qt::AllDockWidgetAreas);

    addDockWidget(Qt::LeftDockWidgetArea, m_pPalette);
    addDockWidget(Qt::BottomDockWidgetArea, m_pWorkspace);
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDock);
    addDockWidget(Qt::RightDockWidgetArea, m_pPropsBar);
    addDockWidget(Qt::LeftDockWidgetArea, m_pFolderBar);
    m_pFolderBar->hide();   // production mode shows it in place of the palette
    resizeDocks({m_pPalette, m_pPropsBar}, {Scaled(180), Scaled(250)}, Qt::Horizontal);
}

void CMainFrame::RegisterHandlers()
{
    m_commands.SetHandler(ID_ARCHIVES, [this] { emit ArchivesRequested(); });
    m_commands.SetHandler(ID_CONFIGURATION, [this] { emit ConfigurationRequested(); });
    m_commands.SetHandler(ID_APP_ABOUT, [this] { emit AboutRequested(); });
    m_commands.SetHandler(ID_APP_EXIT, [this] { close(); });
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // frame is not shown, and the toggle would then go the wrong way.
    m_commands.SetHandler(ID_VIEW_TOOLBAR, [this] { m_toolbars.front()->setVisible(m_toolbars.front()->isHidden()); });
    m_commands.SetHandler(ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(statusBar()->isHidden()); });

    // The print commands and the price follow the document; their handlers come with printing
    // and pricing, and until then the commands stay disabled.
    m_commands.SetRule(ID_FILE_PRINT, [this] { return m_pDoc && m_pDoc->CanPrint(); });
    m_commands.SetRule(ID_FILE_PRINT_PREVIEW, [this] { return m_pDoc && m_pDoc->CanPrint(); });
    m_commands.SetRule(ID_CALC_PRICE, [this] { return m_pDoc && m_pDoc->CanCalcPrice(); });

    for (const FrameMenuPopup& sub : FrameLayout::MenuBar()[FrameLayout::kSectionsPopup].submenus) {
        for (const FrameMenuItem& item : sub.items) {
            const int command = item.command;
            // The command is captured by value, since the loop variable is gone by the time the
            // handler runs.
            m_commands.SetHandler(command, [this, command] { OnAddSection(command); });
            m_commands.SetRule(command, [this] { return m_dispatcher.HasHandler(WM_OVU_ADD_SECTION); });
        }
    }

    // The w and l values mean something different for each message. A result of 0 tells the sender
    // that the request was not carried out.
    m_dispatcher.SetHandler(WM_OVU_ADD_SECTION, [this](qint64 w, qint64 l) { return OnAddSectionMsg(w, l); });
    m_dispatcher.SetHandler(WM_OVU_SHOW_VIEW, [this](qint64 w, qint64 l) { return OnShowViewMsg(w, l); });
    m_dispatcher.SetHandler(WM_OVU_MOVE_SECTION, [this](qint64 w, qint64 l) { return OnMoveSectionMsg(w, l); });
    m_dispatcher.SetHandler(WM_OVU_REMOVE_SECTION, [this](qint64 w, qint64) { return OnRemoveSectionMsg(w); });
    m_dispatcher.SetHandler(WM_OVU_REMOVE_ALL_VIEWS, [this](qint64, qint64) { return OnRemoveAllViewsMsg(); });
    m_dispatcher.SetHandler(WM_OVU_UNIT_CHANGED, [this](qint64, qint64) {
        OnUnitChanged();
        return 1;
    });
}

void CMainFrame::OnUnitChanged()
{
    // The texts are cleared of nothing here when there is no document: UpdateInfoTexts returns at
    // once and the property list is left as it was.
    UpdateInfoTexts();
    if (m_pDoc)
        UnitPropertyList::Fill(*m_pDoc->GetOffer(), m_unitProperties);
}

void CMainFrame::SetUnitView(COvuView* view)
{
    m_pUnitView = view;
    // The frame takes ownership of the view, and the handlers below keep its bare pointer. The
    // view therefore has to remain the central widget for as long as these messages can arrive.
    setCentralWidget(view);
    m_commands.SetFirstTarget(view);
    m_dispatcher.SetHandler(WM_OVU_REDRAW_UNIT, [view](qint64, qint64) {
        // The drawing is painted on the viewport, so that is what must be updated. This only
        // schedules the repaint and returns before it happens.
        view->viewport()->update();
        return 1;
    });
    m_dispatcher.SetHandler(WM_OVU_SAVE_TEMPLATE_PICTURE, [view](qint64, qint64) {
        view->WriteTemplatePicture(TemplatePictureFolder());
        return 1;
    });
    m_dispatcher.SetHandler(WM_OVU_RESET_UNIT_VIEW, [view](qint64, qint64) {
        view->ResetUnitView();
        return 1;
    });
}

qint64 CMainFrame::OnMoveSectionMsg(qint64 target, qint64 source)
{
    if (!m_pDoc)
        return 0;
    // The message carries the target first and the source second, while MoveSection takes them the
    // other way round.
    const auto moves = UnitSectionEdits::MoveSection(*m_pDoc->GetOffer(), static_cast<int>(source), static_cast<int>(target));
    // Nothing moved, so the price stays valid and the document is not marked as modified. The
    // request still counts as handled.
    if (moves.empty())
        return 1;
    if (m_pSectionViews)
        m_pSectionViews->Synchronise(false);   // the views follow their sections
    AfterSectionListChange(HINT_REDRAW_UNIT);
    // The automatic inspections and junctions follow the new order.
    if (m_dispatcher.HasHandler(WM_OVU_RECALC_ALL))
        SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    return 1;
}

qint64 CMainFrame::OnRemoveSectionMsg(qint64 index)
{
    // The index arrives from outside as a plain number, so it is checked against the section count
    // before it is narrowed to int.
    if (!m_pDoc || index < 0 || index >= m_pDoc->GetOffer()->GetSectionCount())
        return 0;
    UnitSectionEdits::RemoveSection(*m_pDoc->GetOffer(), static_cast<int>(index));
    AfterSectionListChange(HINT_SECTION_REMOVED);   // the views of removed sections go
    return 1;
}

// The unit's price no longer holds; the document is modified and its views hear `hint`.
void CMainFrame::AfterSectionListChange(int hint)
{
    // The callers have checked m_pDoc. The price is dropped before the views are told, so that
    // they do not redraw with the old one.
    m_pDoc->GetOffer()->InvalidatePrice();
    m_pDoc->SetModifiedFlag();
    m_pDoc->UpdateAllViews(nullptr, hint);
}

void CMainFrame::OnAddSection(int command)
{
    const int kind = FrameLayout::SectionKindOfMenuId(command);
    // Zero means that the menu id stands for no section kind.
    if (kind == 0)
        return;
    // The kind travels in the low 16 bits: kind 5 is sent as 0xFFFF0005 and the receiver masks it
    // back to 5. The position 0 makes SectionInsertIndex return -1, so a section chosen from the
    // menu is appended and may then be moved beside the selection.
    SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | static_cast<quint32>(kind)), 0);
}

qint64 CMainFrame::OnAddSectionMsg(qint64 wParam, qint64 lParam)
{
    if (!m_pDoc)
        return 0;
    const COffer& offer = *m_pDoc->GetOffer();
    // Sections need a chosen size, except while a template is being edited.
    if (!offer.m_bSizeChosen && !offer.m_bTemplateMode) {
        ShowWarning(g_Language.GetText(kChooseSizeFirstTextId));
        return 0;
    }
    const int kind = static_cast<int>(wParam & 0xFFFF);
    const int position = SectionInsertIndex(lParam, offer.GetSectionCount());
    const CBaseSect* added = m_pDoc->AddSection(kind, position);
    if (!added)
        return 0;
    // A fan always comes with its plenum, right behind it.
    if (kind == kFan)
        m_pDoc->AddSection(kFanPlenum, added->GetPosition());
    // GetPosition counts from 1. A fan appended at index 4 reports 5, which is the insert index
    // right behind it for the plenum, and 5 - 1 is the index expected here. A section dropped at a
    // definite place is not moved again.
    if (position == -1)
        PlaceBesideSelection(added->GetPosition() - 1);
    // The unit is recalculated at once while automatic recalculation is on.
    if (m_dispatcher.HasHandler(WM_OVU_RECALC_REQUEST))
        SendMessage(WM_OVU_RECALC_REQUEST, 0, kRecalcRequestAfterAdd);
    return 1;
}

// The folder of the unit templates (the profile's TemplatePath, as start-up settled it).
QString CMainFrame::TemplatePictureFolder()
{
    const QString folder = Profile::App().GetProfileString(QStringLiteral("Path"), QStringLiteral("TemplatePath"),
                                                           QStringLiteral("./template/"));
    return WorkingFolders::ForApplication().Resolve(folder);
}

// A section appended to the unit goes behind the section selected in the drawing.
void CMainFrame::PlaceBesideSelection(int added)
{
    // Without a drawing there is no selection, and the section stays at the end.
    if (!m_pUnitView)
        return;
    COffer& unit = *m_pDoc->GetOffer();
    const int target = UnitSectionEdits::PlaceBesideSelection(unit, added, m_pUnitView->SelectedSection());
    // A negative target, or a move that changes nothing, needs no update of the views.
    if (target < 0 || UnitSectionEdits::MoveSection(unit, added, target).empty())
        return;
    if (m_pSectionViews)
        m_pSectionViews->Synchronise(false);   // the views follow their sections
    // No recalculation is asked for here, because OnAddSectionMsg requests it after this call,
    // once the section stands in its final place.
    m_pDoc->UpdateAllViews(nullptr, HINT_REDRAW_UNIT);
}

qint64 CMainFrame::OnShowViewMsg(qint64 index, qint64 lParam)
{
    IPaneView* view = nullptr;
    // Ordinary indexes are tested first, so the special view indexes have to lie outside the range
    // of m_arViews. An index that matches nothing passes a null view on to the workspace.
    if (index >= 0 && index < static_cast<qint64>(m_arViews.size()))
        view = m_arViews[static_cast<size_t>(index)];
    else if (index == VIEW_INDEX_BILL_OF_MATERIALS)
        view = m_pBomView;
    else if (index == VIEW_INDEX_PRODUCTION_PANEL)
        view = m_pProdInfoView;
    // A sender that puts VIEW_INDEX_KEEP_OLD in lParam has the view shown with that value in place
    // of its own index.
    m_pWorkspace->SwitchView(view, lParam == VIEW_INDEX_KEEP_OLD ? VIEW_INDEX_KEEP_OLD : static_cast<int>(index));
    return 1;
}

qint64 CMainFrame::OnRemoveAllViewsMsg()
{
    if (m_pSectionViews)
        m_pSectionViews->RemoveAllViews();
    return 1;
}

qint64 CMainFrame::SendMessage(int message, qint64 wParam, qint64 lParam)
{
    return m_dispatcher.SendMessage(message, wParam, lParam);
}

QAction* CMainFrame::CommandAction(int command) const { return m_actions.value(command); }

QToolBar* CMainFrame::Toolbar(const QString& objectName) const
{
    for (QToolBar* bar : m_toolbars) {
        if (bar->objectName() == objectName)
            return bar;
    }
    return nullptr;
}

void CMainFrame::TranslateMenu(const CLanguage& language)
{
    // A missing translation leaves the present text, so after a change of language such an entry
    // still shows the previous one.
    for (const auto& [menu, popup] : m_menus) {
        if (popup->captionId != -1) {
            if (const QString caption = MenuText(language, popup->captionId); !caption.isEmpty())
                menu->setTitle(caption);
        }
        for (const FrameMenuItem& item : popup->items) {
            if (item.command == 0)
                continue;
            // Ends this menu at the first item marked -1; items placed after it in the table keep
            // their texts as well.
            if (item.textId == -1)
                break;
            if (const QString text = MenuText(language, item.textId); !text.isEmpty())
                m_actions.value(item.command)->setText(text);
        }
    }
}

QString CMainFrame::ToolbarButtonToolTipText(int command, const CLanguage& language) const
{
    // The order of preference is the table's fixed text, then the language text, then the text of
    // the action itself.
    if (const FrameTooltip* tip = FrameLayout::TooltipOf(command)) {
        if (!tip->fixedText.isEmpty())
            return tip->fixedText;
        if (const QString text = MenuText(language, tip->textId); !text.isEmpty())
            return QString(text).remove(QLatin1Char('&'));   // the menu's key letters mean nothing in a tooltip
    }
    const QAction* action = m_actions.value(command);
    return action ? action->text().remove(QLatin1Char('&')) : QString();
}

void CMainFrame::ApplyLanguage(const CLanguage& language)
{
    const QString title = MenuText(language, FrameLayout::kTextWindowTitle);
    setWindowTitle(title.isEmpty() ? QStringLiteral("OVU") : title);
    // Done before the toolbars, because a tooltip may fall back to the action text that is
    // translated here.
    TranslateMenu(language);
    for (QToolBar* bar : m_toolbars) {
        for (QAction* action : bar->actions()) {
            // Separators and the combo carry no command id, so their data reads as 0 and they are
            // passed over. The text goes into a property because the visible tooltip is put
            // together by UpdateCommandStates.
            if (const int command = action->data().toInt(); command != 0)
                action->setProperty(kBaseToolTip, ToolbarButtonToolTipText(command, language));
        }
    }
    if (const QString caption = MenuText(language, FrameLayout::kTextPaletteCaption); !caption.isEmpty()) {
        m_pPalette->setWindowTitle(caption);
        m_pFolderBar->setWindowTitle(caption);   // the folder pane stands in the palette's place
    }
    m_pPropsBar->ApplyLanguage(language);
    UpdateCommandStates();
    // Compared before the idle text changes. Afterwards the old text on the bar would no longer
    // match and would stay there; a message other than the idle text is left alone.
    const bool idleShown = statusBar()->currentMessage() == CProgressBar::IdleText();
    if (const QString idle = MenuText(language, FrameLayout::kTextIdle); !idle.isEmpty())
        CProgressBar::SetIdleText(idle);
    if (idleShown)
        statusBar()->showMessage(CProgressBar::IdleText());
}

void CMainFrame::UpdateCommandStates()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        QAction& action = *it.value();
        action.setEnabled(m_commands.IsEnabled(it.key()));
        // A disabled command says why it cannot run now: on the status bar, and on its button.
        const QString reason = m_commands.DisabledReason(it.key());
        action.setStatusTip(reason);
        const QString base = action.property(kBaseToolTip).toString();
        // With both a name and a reason the tooltip has two lines. If either is empty, joining
        // them gives just the other, without a stray line break.
        action.setToolTip(base.isEmpty() || reason.isEmpty() ? base + reason : base + QLatin1Char('\n') + reason);
    }
    // setChecked emits toggled but not triggered, so bringing the check mark up to date does not
    // run the command again.
    m_actions.value(ID_VIEW_TOOLBAR)->setChecked(!m_toolbars.front()->isHidden());
    m_actions.value(ID_VIEW_STATUS_BAR)->setChecked(!statusBar()->isHidden());
    m_pOfferCombo->setEnabled(m_commands.HasHandler(ID_OFFER_COMBO));
}

void CMainFrame::UpdateInfoTexts()
{
    // While a unit is loading its data is incomplete, so the texts already shown are kept.
    if (!m_pDoc || m_pDoc->GetOffer()->m_bLoading)
        return;
    const COffer& unit = *m_pDoc->GetOffer();
    UnitInfoTexts::Fill(unit, m_infoBar);
    const QSignalBlocker quiet(m_pOfferCombo);   // filling the list is no choice of another unit
    m_pOfferCombo->clear();
    int selected = -1;
    // ComboEntries sets selected by reference and is evaluated once, before the first entry is
    // added. If it leaves -1, the combo shows no choice.
    for (const UnitInfoTexts::ComboEntry& entry : UnitInfoTexts::ComboEntries(unit, selected))
        m_pOfferCombo->addItem(entry.text, entry.idOfferRighe);
    m_pOfferCombo->setCurrentIndex(selected);
}

void CMainFrame::showEvent(QShowEvent* event)
{
    if (!m_bActivated) {
        // Set on the first show, so hiding and showing the window later does not undo what the
        // user has moved since.
        m_bActivated = true;
        RestorePlacement();
    }
    QMainWindow::showEvent(event);
}

// The placement the frame had when it was last closed, kept on the screen; the first start
// (nothing saved) opens maximized, whatever was asked.
void CMainFrame::RestorePlacement()
{
    const QByteArray saved =
        QByteArray::fromBase64(Profile::App().GetProfileString(kPlacementSection, kPlacementKey).toLatin1());
    // Data that Qt refuses to restore is treated like a first start.
    if (saved.isEmpty() || !restoreGeometry(saved)) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        RestoreEditorPane();
        return;
    }
    RestoreEditorPane();
    // A maximized window already fits its screen, and without a screen there is no area to fit it
    // into.
    if (windowState() & Qt::WindowMaximized || !screen())
        return;
    // The window's frame, not only its inside, stays on the screen.
    const QRect inside = geometry();
    const QRect outside = frameGeometry();
    // The width of the border on each side: with the outside at x 100 and the inside at x 108, the
    // left margin is 8. The correction is made on the outer rectangle, but setGeometry expects the
    // inner one, so these margins are taken off again.
    const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(),
                         outside.right() - inside.right(), outside.bottom() - inside.bottom());
    setGeometry(FramePlacement::KeepOnScreen(outside, screen()->availableGeometry()).marginsRemoved(frame));
}

// The editor pane as high as the user left it, else its share of the frame (of the screen for a
// maximized frame, whose height is set once it shows).
void CMainFrame::RestoreEditorPane()
{
    int paneHeight = Profile::App().GetProfileInt(kPlacementSection, kEditorPaneKey, 0);
    // Zero is the default for a height that was not saved. A frame 1000 pixels high then gives the
    // pane 450.
    if (paneHeight <= 0) {
        const int frameHeight = (windowState() & Qt::WindowMaximized) && screen() ? screen()->availableGeometry().height()
                                                                                   : height();
        paneHeight = static_cast<int>(frameHeight * kEditorPaneShare);
    }
    resizeDocks({m_pWorkspace}, {paneHeight}, Qt::Vertical);
}

void CMainFrame::SavePlacement()
{
    Profile::App().WriteProfileString(kPlacementSection, kPlacementKey, QString::fromLatin1(saveGeometry().toBase64()));
    // The height is stored only while the pane is shown, so closing with it hidden keeps the value
    // saved before.
    if (m_pWorkspace->isVisible())
        Profile::App().WriteProfileInt(kPlacementSection, kEditorPaneKey, m_pWorkspace->height());
    // A failed write is only logged; it does not hold up the closing of the window.
    if (!Profile::App().Sync())
        qWarning("The main window's placement could not be written to %s", qPrintable(Profile::App().FileName()));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The guard is asked only while its owner is set. If it answers false, the window stays open
    // and nothing is saved.
    if (m_closeGuardOwner && m_mayClose && !m_mayClose()) {
        event->ignore();
        return;
    }
    // Saved before the base class handles the event, while the editor pane still counts as
    // visible.
    SavePlacement();
    QMainWindow::closeEvent(event);
}
