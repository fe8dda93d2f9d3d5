// The main window as a person meets it: every menu command with its text and key, the commands
// that open the application's dialogs, commands that stay disabled until they work, the
// section items sending their message, the editor pane following WM_OVU_SHOW_VIEW, the
// translated menu and the toolbar tooltips.
#include "support/TestArchive.h"

#include "app/COvuDoc.h"
#include "data/CLanguage.h"
#include "ui/OvuMessages.h"
#include "app/views/CMainFrame.h"
#include "platform/Profile.h"
#include "app/views/CWorkspaceBar.h"
#include "app/views/CWorkspaceBar1.h"
#include "ui/views/CSplashWnd.h"
#include "ui/views/IPaneView.h"
#include "support/GivenPrice.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QApplication>
#include <QWheelEvent>
#include <QSpinBox>
#include <QScrollBar>
#include <QScrollArea>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The popup (and submenu) captions leading to `action`, joined by " > ".
QString MenuPath(QMenu* menu, const QAction* action, const QString& prefix = QString())
{
    // The outermost call has no prefix and starts with its own title; each level below appends
    // one. For 31031 the path grows from "&Elenco sezioni" to "&Elenco sezioni > Batterie".
    const QString path = prefix.isEmpty() ? menu->title() : prefix + " > " + menu->title();
    for (QAction* a : menu->actions()) {
        // The match is by pointer, so two items with the same text are not confused.
        if (a == action)
            return path;
        if (a->menu()) {
            // Depth-first search: an empty result only means that this submenu lacks the action,
            // and the loop goes on with the next sibling.
            if (QString found = MenuPath(a->menu(), action, path); !found.isEmpty())
                return found;
        }
    }
    return {};
}

// Returns the first path found, in menu bar order, or an empty string for an action that sits in
// no menu, which is what the ID_MACHINE_DATA row expects. Each entry of the bar must own a popup,
// since MenuPath reads its title at once.
QString MenuPathOf(const CMainFrame& frame, const QAction* action)
{
    for (QAction* top : frame.menuBar()->actions()) {
        if (QString found = MenuPath(top->menu(), action); !found.isEmpty())
            return found;
    }
    return {};
}

// One expected row of the menu table. Path and text are UTF-8 and keep their ampersands; an empty
// shortcut means no key, an empty path means that the command is in no menu.
struct MenuCase
{
    int command;
    const char* path;
    const char* text;
    const char* shortcut;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to describe the
// parameter of a failing case. Null strings are replaced because streaming a null char pointer is
// undefined.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.command << " " << (c.path ? c.path : "null") << " " << (c.text ? c.text : "null") << " " << (c.shortcut ? c.shortcut : "null"); }

// Builds one frame for all rows instead of one per row. This works because the test only reads
// from the frame; a case that changed it would affect those that run after it.
class MainFrameMenuTest : public ::testing::TestWithParam<MenuCase>
{
protected:
    static void SetUpTestSuite() { s_frame = new CMainFrame; }
    static void TearDownTestSuite()
    {
        delete s_frame;
        s_frame = nullptr;
    }
    static CMainFrame* s_frame;
};

// Starts null and is filled in SetUpTestSuite, because a widget cannot be constructed during
// static initialisation, before a QApplication exists.
CMainFrame* MainFrameMenuTest::s_frame = nullptr;

TEST_P(MainFrameMenuTest, CommandHasItsTextKeyAndPlace)
{
    const MenuCase& c = GetParam();
    QAction* action = s_frame->CommandAction(c.command);
    ASSERT_NE(action, nullptr) << c.command;
    EXPECT_EQ(action->text(), QString::fromUtf8(c.text));
    // PortableText parses "Ctrl+N" the same way in each locale. An empty string gives an empty
    // sequence, which equals the shortcut of an action without one.
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut), QKeySequence::PortableText));
    EXPECT_EQ(MenuPathOf(*s_frame, action), QString::fromUtf8(c.path));
}

// The lambda at the end names each case after its command number, for example Command31031.
// GoogleTest requires unique names, so a command may appear in one row only.
INSTANTIATE_TEST_SUITE_P(ResourceTexts, MainFrameMenuTest, ::testing::Values(
    MenuCase{ID_FILE_NEW, "&File", "&Nuovo", "Ctrl+N"},
    MenuCase{ID_FILE_OPEN, "&File", "&Apri...", "Ctrl+O"},   // the key that works, not the "Ctrl+A" of the old text
    MenuCase{ID_FILE_SAVE, "&File", "&Salva", "Ctrl+S"},
    MenuCase{ID_ARCHIVES, "&File", "Archivi", ""},
    MenuCase{ID_FILE_PRINT, "&File", "Stam&pa...", "Ctrl+P"},
    MenuCase{ID_FILE_PRINT_PREVIEW, "&File", "Antepri&ma di stampa", ""},
    MenuCase{ID_FILE_PRINT_SETUP, "&File", "Imposta s&tampante...", ""},
    MenuCase{ID_APP_EXIT, "&File", "&Esci", ""},
    MenuCase{ID_SELECT_SIZE, "&Macchina", "&Selezione grandezza", ""},
    MenuCase{ID_CALC_PRICE, "&Macchina", "C&alcolo prezzo", "F3"},
    MenuCase{ID_PRINT_COMPLETE_OFFER, "&Macchina", "Stampa offerta completa", ""},
    MenuCase{ID_DELETE_MACHINE, "&Macchina", "Elimina macchina", ""},
    MenuCase{ID_EXPORT_OFFER, "&Macchina", "Esporta offerta", ""},
    MenuCase{ID_IMPORT_OFFER, "&Macchina", "Importa offerta", ""},
    MenuCase{31031, "&Elenco sezioni > Batterie", "Batteria ad acqua calda", ""},
    MenuCase{31035, "&Elenco sezioni > Filtri", "Filtro elettrostatico", ""},
    MenuCase{31007, "&Elenco sezioni > Umidificazione", "Umidificatore a vapore", ""},
    MenuCase{31039, "&Elenco sezioni > Camere di miscela", "Camera di miscela con tre serrande", ""},
    MenuCase{31003, "&Elenco sezioni > Recuperatori", "Recuperatore rotativo", ""},
    MenuCase{31034, "&Elenco sezioni > Altro", "Tunnel germicida UV", ""},
    MenuCase{ID_CONFIGURATION, "&Opzioni", "Confi&gurazione", ""},
    MenuCase{ID_VIEW_TOOLBAR, "&Visualizza", "Barra degli st&rumenti", ""},
    MenuCase{ID_VIEW_STATUS_BAR, "&Visualizza", "Barra di st&ato", ""},
    MenuCase{ID_VIEW_CAD_DRAWING, "&Visualizza", "&Disegno DXF...", ""},
    MenuCase{ID_APP_ABOUT, "&?", "Infor&mazioni su OVU...", ""},
    MenuCase{ID_AUTOTEST, "&Opzioni", "&Test automatico", "F9"},
    MenuCase{ID_MACHINE_DATA, "", "Grandezza successiva", "F4"}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return "Command" + std::to_string(info.param.command); });

// The enabling flag is static and outlives the frames. The first block needs it still off, and the
// last line switches it off again so that frames built by later tests show no picture.
TEST(CMainFrame, ShowsTheStartUpPictureWhileBuiltOnlyWhenTheProgramAllowsIt)
{
    {
        CMainFrame frame;
        EXPECT_EQ(CSplashWnd::Current(), nullptr) << "not enabled";
    }
    CSplashWnd::Enable(true);
    {
        CMainFrame frame;
        EXPECT_NE(CSplashWnd::Current(), nullptr);
        // The picture is still up after the constructor returns, so the test takes it down itself
        // while the frame is alive.
        CSplashWnd::Hide();
    }
    CSplashWnd::Enable(false);
}

TEST(CMainFrame, ApplicationCommandsEmitTheirSignals)
{
    CMainFrame frame;
    QSignalSpy configuration(&frame, &CMainFrame::ConfigurationRequested);
    QSignalSpy archives(&frame, &CMainFrame::ArchivesRequested);
    QSignalSpy about(&frame, &CMainFrame::AboutRequested);
    frame.CommandAction(ID_CONFIGURATION)->trigger();
    frame.CommandAction(ID_ARCHIVES)->trigger();
    frame.CommandAction(ID_APP_ABOUT)->trigger();
    // Relies on About being the last action of the main toolbar. Together with the menu command it
    // brings the count to two.
    frame.Toolbar("MainToolbar")->actions().last()->trigger();   // the About button shares the command
    EXPECT_EQ(configuration.count(), 1);
    EXPECT_EQ(archives.count(), 1);
    EXPECT_EQ(about.count(), 2);
}

TEST(CMainFrame, CommandsWithoutHandlerStayDisabledWhateverTheDocumentSays)
{
    auto offer = std::make_unique<COffer>();
    GivePrice(*offer);
    COvuDoc doc(std::move(offer));
    // Establishes that the document itself would permit printing, so the disabled print command
    // below can only be put down to the lack of a handler.
    ASSERT_TRUE(doc.CanPrint());
    CMainFrame frame;
    frame.SetDocument(&doc);
    for (int command : std::initializer_list<int>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_CALC_PRICE,
                        ID_SELECT_SIZE, ID_START_WIZARD, ID_TOGGLE_PRODUCTION_MODE, ID_OPEN_REMOTE_PROJECT, ID_AUTOTEST})
        EXPECT_FALSE(frame.CommandAction(command)->isEnabled()) << command;
    EXPECT_FALSE(frame.OfferCombo()->isEnabled());
    // The counterpart: this command works in a bare frame, so the frame does not simply disable
    // everything.
    EXPECT_TRUE(frame.CommandAction(ID_CONFIGURATION)->isEnabled());
}

// Takes one command through four states: no document, a unit without price, a priced unit and
// production data in editing. The handler is there from the start, so only the document decides.
TEST(CMainFrame, PrintFollowsTheDocumentOnceItHasAHandler)
{
    COvuDoc doc;
    CMainFrame frame;
    int printed = 0;
    frame.Commands().SetHandler(ID_FILE_PRINT, [&] { ++printed; });
    frame.UpdateCommandStates();
    EXPECT_FALSE(frame.CommandAction(ID_FILE_PRINT)->isEnabled()) << "no document";
    frame.SetDocument(&doc);
    EXPECT_FALSE(frame.CommandAction(ID_FILE_PRINT)->isEnabled()) << "a unit without price";
    GivePrice(*doc.GetOffer());
    // The offer was changed directly, without going through the frame, so the states are refreshed
    // before the action is read. The same holds after m_bProduction is set.
    frame.UpdateCommandStates();
    ASSERT_TRUE(frame.CommandAction(ID_FILE_PRINT)->isEnabled());
    frame.CommandAction(ID_FILE_PRINT)->trigger();
    EXPECT_EQ(printed, 1);
    // The price is still there, so production mode alone has to turn the command off.
    doc.GetOffer()->m_bProduction = true;
    frame.UpdateCommandStates();
    EXPECT_FALSE(frame.CommandAction(ID_FILE_PRINT)->isEnabled()) << "production data being edited";
}

TEST(CMainFrame, SectionItemSendsAddSectionWithItsKindInTheLowWord)
{
    CMainFrame frame;
    std::vector<std::pair<qint64, qint64>> sent;
    // Records both parameters instead of adding a section, so the packing of the message can be
    // checked without a document.
    frame.Dispatcher().SetHandler(WM_OVU_ADD_SECTION, [&](qint64 w, qint64 l) {
        sent.emplace_back(w, l);
        return 1;
    });
    // The items are enabled on refresh once WM_OVU_ADD_SECTION has a handler; trigger() does
    // nothing on a disabled action.
    frame.UpdateCommandStates();
    ASSERT_TRUE(frame.CommandAction(31015)->isEnabled());
    frame.CommandAction(31015)->trigger();   // "Ventilatore": kind 21
    frame.CommandAction(31003)->trigger();   // rotary heat recovery: kind 23
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first & 0xFFFF, 21);
    // The high word is all ones beside the kind in the low word: for kind 21 the lower 32 bits are
    // 0xFFFF0015. The mask after the shift drops whatever lies above them.
    EXPECT_EQ((sent[0].first >> 16) & 0xFFFF, 0xFFFF);
    EXPECT_EQ(sent[0].second, 0);
    EXPECT_EQ(sent[1].first & 0xFFFF, 23);
}

// A pane view that is its own widget and keeps a log of the messages it gets. wParam is not
// recorded, so tests can compare only the message and lParam.
class LoggingView : public QWidget, public IPaneView
{
public:
    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64, qint64 lParam) override
    {
        messages.emplace_back(message, lParam);
        return 0;
    }
    std::vector<std::pair<int, qint64>> messages;
};

TEST(CMainFrame, ShowViewSwitchesTheEditorPaneAndAnswersOne)
{
    CMainFrame frame;
    // Constructing the frame installs it as the receiver of SendFrameMessage, which is how the
    // first switch below reaches it without naming it.
    EXPECT_EQ(IFrameMessages::Installed(), &frame);
    // The views are declared after the frame and so destroyed before it. Qt removes a dying widget
    // from its parent, so the frame never tries to delete these stack objects.
    LoggingView first;
    LoggingView second;
    // The position in this list is the wParam of WM_OVU_SHOW_VIEW: 1 selects second, 0 selects
    // first.
    frame.SectionViews() = {&first, &second};
    EXPECT_EQ(SendFrameMessage(WM_OVU_SHOW_VIEW, 1, 0), 1);
    EXPECT_EQ(frame.Workspace()->CurrentView(), &second);
    EXPECT_EQ(frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0), 1);
    EXPECT_EQ(frame.Workspace()->CurrentView(), &first);
    // Guards the next line, where size() - 1 on an empty vector would wrap round to a huge index.
    ASSERT_FALSE(second.messages.empty());
    EXPECT_EQ(second.messages[second.messages.size() - 1], std::make_pair(int{WM_OVU_VIEW_DEACTIVATE}, qint64{0}));
    // No bill of materials yet: its index shows the blank view.
    EXPECT_EQ(frame.SendMessage(WM_OVU_SHOW_VIEW, VIEW_INDEX_BILL_OF_MATERIALS, 0), 1);
    EXPECT_EQ(frame.Workspace()->CurrentView(), frame.Workspace()->BlankView());
    EXPECT_EQ(frame.Workspace()->windowTitle(), CWorkspaceBar::BlankCaption());
}

// Zero is the answer when nobody handled the message, as opposed to the one that a completed
// WM_OVU_SHOW_VIEW returns.
TEST(CMainFrame, MessagesWaitingForTheirHandlersAnswerZero)
{
    CMainFrame frame;
    for (int message : {WM_OVU_ADD_SECTION, WM_OVU_REMOVE_SECTION, WM_OVU_RECALC, WM_OVU_RECALC_ALL, WM_OVU_SELECT_SIZE})
        EXPECT_EQ(frame.SendMessage(message, 0, 0), 0) << message;
}

TEST(CMainFrame, BarTogglesHideAndShowTheirBars)
{
    CMainFrame frame;
    QAction* toolbar = frame.CommandAction(ID_VIEW_TOOLBAR);
    QAction* status = frame.CommandAction(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(toolbar->isChecked());
    toolbar->trigger();
    status->trigger();
    // isHidden is used because the frame is never shown: isVisible would be false for its bars
    // whatever the toggles did.
    EXPECT_TRUE(frame.Toolbar("MainToolbar")->isHidden());
    EXPECT_TRUE(frame.statusBar()->isHidden());
    EXPECT_FALSE(toolbar->isChecked());
    EXPECT_FALSE(status->isChecked());
    // Only the toolbar is brought back, by a second trigger of the same action.
    toolbar->trigger();
    EXPECT_FALSE(frame.Toolbar("MainToolbar")->isHidden());
}

TEST(CMainFrame, StatusPanesShowTheirModel)
{
    CMainFrame frame;
    frame.StatusPanes().SetCustomer("Bianchi S.p.A.");
    frame.StatusPanes().SetOfferId(42);
    EXPECT_EQ(frame.StatusPane(ID_INDICATOR_CUSTOMER)->text(), "Bianchi S.p.A.");
    EXPECT_EQ(frame.StatusPane(ID_INDICATOR_OFFER_ID)->text(), "42");
    // An id of -1 empties the pane instead of being printed as a number.
    frame.StatusPanes().SetOfferId(-1);
    EXPECT_EQ(frame.StatusPane(ID_INDICATOR_OFFER_ID)->text(), "");
}

TEST(CMainFrame, EveryToolbarButtonHasItsPicture)
{
    CMainFrame frame;
    for (const char* name : {"MainToolbar", "TemplateBar", "CadBar", "CloudBar"}) {
        QToolBar* bar = frame.Toolbar(name);
        ASSERT_NE(bar, nullptr) << name;
        for (QAction* action : bar->actions()) {
            // The action's data holds its command number. Entries without one, such as separators,
            // convert to 0 and need no picture.
            if (action->data().toInt() != 0) {
                EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << action->data().toInt();
            }
        }
    }
}

// The archive is declared first because the language is read from its database, and the frame
// last, so that it is destroyed before both.
class TranslatedFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a frame
        // without its texts.
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_english.Open("English", m_archive.Databases().m_dbLanguage));
        m_frame.ApplyLanguage(m_english);
    }
    TestArchive m_archive;
    CLanguage m_english;
    CMainFrame m_frame;
};

// Commands 31004 and 31003 lie on either side of the end mark: the first takes its English text,
// the second keeps the Italian one. Submenu captions are translated separately, so 31003 still
// sits under "Heat recovery".
TEST_F(TranslatedFrameTest, MenuTakesTheLanguageTextsUpToTheFirstUntranslatedItem)
{
    EXPECT_EQ(m_frame.windowTitle(), "TESSORA - OVU");
    EXPECT_EQ(m_frame.menuBar()->actions().at(0)->text(), "&File");
    EXPECT_EQ(m_frame.menuBar()->actions().at(1)->text(), "&Unit");
    EXPECT_EQ(m_frame.CommandAction(ID_FILE_NEW)->text(), "&New");
    EXPECT_EQ(m_frame.CommandAction(ID_FILE_NEW)->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(m_frame.CommandAction(ID_ARCHIVES)->text(), "Archive management");
    EXPECT_EQ(m_frame.CommandAction(31004)->text(), "Plate heat exchanger");
    EXPECT_EQ(m_frame.CommandAction(31003)->text(), "Recuperatore rotativo") << "the item after the end mark keeps its text";
    EXPECT_EQ(MenuPathOf(m_frame, m_frame.CommandAction(31003)), "&Sections > Heat recovery");
    EXPECT_EQ(MenuPathOf(m_frame, m_frame.CommandAction(ID_APP_ABOUT)), "&?") << "its caption is never translated";
    EXPECT_EQ(m_frame.Palette()->windowTitle(), "Sections");
}

TEST_F(TranslatedFrameTest, TheStatusBarIdlesInTheInterfaceLanguage)
{
    EXPECT_EQ(m_frame.statusBar()->currentMessage(), "Ready");
    CLanguage italian;
    ASSERT_TRUE(italian.Open("Italiano", m_archive.Databases().m_dbLanguage));
    m_frame.ApplyLanguage(italian);
    EXPECT_EQ(m_frame.statusBar()->currentMessage(), "Pronto");
    EXPECT_EQ(m_frame.ToolbarButtonToolTipText(ID_APP_ABOUT, italian), "Informazioni su TESSORA - OVU");
    // Puts the fixture's language back while italian still exists: that object is local to the
    // test, whereas the frame lives until the fixture is destroyed.
    m_frame.ApplyLanguage(m_english);
}

TEST_F(TranslatedFrameTest, ToolbarTooltipsFromTheirTableOrTheButtonText)
{
    // This button and the shared project one answer in Italian even with the English language,
    // while the others return English texts.
    EXPECT_EQ(m_frame.ToolbarButtonToolTipText(ID_RECALC_PRICE_DETAIL, m_english), "Dettaglio prezzi");
    EXPECT_EQ(m_frame.ToolbarButtonToolTipText(ID_APP_ABOUT, m_english), "About TESSORA - OVU");
    EXPECT_EQ(m_frame.ToolbarButtonToolTipText(ID_BILL_OF_MATERIALS, m_english), "Bill of materials");
    EXPECT_EQ(m_frame.ToolbarButtonToolTipText(ID_FILE_SAVE, m_english), "Save");
    EXPECT_EQ(m_frame.ToolbarButtonToolTipText(ID_OPEN_REMOTE_PROJECT, m_english), "Apri progetto condiviso");
    // ApplyLanguage in SetUp has already put the text on the action, so the tooltip is there
    // without asking for it.
    EXPECT_EQ(m_frame.CommandAction(ID_BILL_OF_MATERIALS)->toolTip(), "Bill of materials");
}

} // namespace

namespace {

// Section and key must match those the frame saves under; otherwise Remove clears nothing and a
// placement stored by one test decides how the next one opens.
const QString kPlacementSection = QStringLiteral("Settings");
const QString kPlacementKey = QStringLiteral("MainFramePlacement");

TEST(CMainFrame, FirstShowMaximizesLaterShowsKeepTheRequestedState)
{
    Profile::App().Remove(kPlacementSection, kPlacementKey);   // a first start: nothing saved
    CMainFrame frame;
    // The first show overrides even an explicit request to start minimized.
    frame.showMinimized();
    EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(frame.windowState() & Qt::WindowMinimized);
    frame.hide();
    // Clears the maximized state left by the first show, so that the second show would have to set
    // it again for the check to fail.
    frame.setWindowState(Qt::WindowNoState);
    frame.show();
    EXPECT_FALSE(frame.windowState() & Qt::WindowMaximized);
}

// The frame closed at a placement of the user's opens there again; one saved on a larger
// screen comes back inside this one.
TEST(CMainFrame, ClosingRemembersThePlacementAndTheNextStartKeepsItOnTheScreen)
{
    // Cleared at the start as well as at the end, because a failed ASSERT leaves the test before
    // its last line.
    Profile::App().Remove(kPlacementSection, kPlacementKey);
    const QRect placed(40, 60, 600, 400);   // inside the offscreen platform's 800 x 800 screen
    {
        CMainFrame frame;
        frame.show();
        // The first show has maximized the frame, so it goes back to the normal state before it
        // gets a geometry of its own.
        frame.setWindowState(Qt::WindowNoState);
        frame.setGeometry(placed);
        // Closing is the step that stores the placement; the next frame shares nothing with this
        // one but the profile.
        ASSERT_TRUE(frame.close());
    }
    {
        CMainFrame again;
        again.show();
        EXPECT_FALSE(again.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(again.geometry(), placed);
        // Far larger than the screen in both directions, so restoring it unchanged would fail the
        // check below.
        again.setGeometry(QRect(placed.topLeft(), QSize(20000, 15000)));
        ASSERT_TRUE(again.close());
    }
    CMainFrame large;
    large.show();
    const QRect screen = large.screen()->availableGeometry();
    // frameGeometry includes the window's border and title bar, so these have to fit on the screen
    // as well.
    EXPECT_TRUE(screen.contains(large.frameGeometry()));
    Profile::App().Remove(kPlacementSection, kPlacementKey);
}

} // namespace

namespace {

// The section editor pane can be dragged tall enough for a section's view: it takes well over
// half the window's height when asked to.
TEST(CMainFramePane, TheEditorPaneCanBeMadeTallEnoughForAView)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady());
    CMainFrame frame;
    frame.resize(1600, 1000);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    auto* pane = frame.findChild<CWorkspaceBar*>();
    ASSERT_NE(pane, nullptr);
    // The request is for three quarters and the check accepts three fifths, since the layout may
    // grant less than asked: at a height of 1000 that is 750 asked and 600 enough.
    frame.resizeDocks({pane}, {frame.height() * 3 / 4}, Qt::Vertical);
    QCoreApplication::processEvents();
    EXPECT_GE(pane->height(), frame.height() * 3 / 5) << "pane " << pane->height() << " of " << frame.height();
}

// A frame's first show gives the editor pane its share of the height (well above the 200 px a
// dock gets by itself), and the height the user dragged it to comes back at the next start.
TEST(CMainFramePane, TheEditorPaneStartsWithRoomForAViewAndKeepsItsHeight)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady());
    Profile::App().Remove(kPlacementSection, kPlacementKey);
    // The pane's height is stored under a key of its own, so removing the placement alone would
    // not give a first start.
    Profile::App().Remove(kPlacementSection, QStringLiteral("EditorPaneHeight"));
    int dragged = 0;
    {
        CMainFrame frame;
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        auto* pane = frame.findChild<CWorkspaceBar*>();
        ASSERT_NE(pane, nullptr);
        QCoreApplication::processEvents();
        // Two fifths of the frame: at a height of 800 the pane needs at least 320 px.
        EXPECT_GE(pane->height(), frame.height() * 2 / 5) << "pane " << pane->height() << " of " << frame.height();
        frame.setWindowState(Qt::WindowNoState);
        frame.setGeometry(QRect(40, 60, 700, 700));   // inside the offscreen platform's 800 x 800 screen
        QCoreApplication::processEvents();
        frame.resizeDocks({pane}, {300}, Qt::Vertical);
        QCoreApplication::processEvents();
        // The height is read back instead of assuming 300, because the layout may adjust the
        // request. The next frame is compared with what was really on screen, within 2 px.
        dragged = pane->height();
        ASSERT_TRUE(frame.close());
    }
    CMainFrame again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    QCoreApplication::processEvents();
    EXPECT_NEAR(again.findChild<CWorkspaceBar*>()->height(), dragged, 2);
    Profile::App().Remove(kPlacementSection, kPlacementKey);
    Profile::App().Remove(kPlacementSection, QStringLiteral("EditorPaneHeight"));
}

} // namespace

namespace {

// A tall view with a spin box near its top, as a section's editing view is.
class TallView : public QWidget, public IPaneView
{
public:
    // The minimum height of 2000 exceeds the pane's, which forces it to scroll. The spin box
    // starts mid-range, so a wheel step either way would show in its value.
    TallView()
    {
        setMinimumHeight(2000);
        spin = new QSpinBox(this);
        spin->setRange(0, 100);
        spin->setValue(50);
        spin->move(10, 10);
    }
    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int, qint64, qint64) override { return 0; }
    QSpinBox* spin = nullptr;
};

// Sends one wheel notch towards the user, an angle delta of -120, at a point inside the target.
void Wheel(QWidget* target)
{
    QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivery is synchronous and goes through QApplication, which passes a wheel event that the
    // target ignores on to its parents. That is how the notch can reach the scroll area around the
    // view.
    QApplication::sendEvent(target, &wheel);
}

// The wheel over a spin box the user has not clicked into scrolls the pane and leaves the value;
// a view shown again is where it was left.
TEST(CMainFramePane, TheWheelScrollsThePaneAndEachViewKeepsItsScroll)
{
    CMainFrame frame;
    frame.resize(1200, 800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    TallView first;
    TallView second;
    frame.SectionViews() = {&first, &second};
    ASSERT_EQ(frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0), 1);
    QCoreApplication::processEvents();
    // Both views share this one scroll bar, so a view's position has to be saved and restored when
    // the pane switches.
    auto* bar = frame.Workspace()->findChild<QScrollArea*>()->verticalScrollBar();
    // Without a scroll range the bar could not move, and the wheel checks would fail for the wrong
    // reason.
    ASSERT_GT(bar->maximum(), 0);

    Wheel(first.spin);
    EXPECT_EQ(first.spin->value(), 50) << "an unfocused spin box keeps its value";
    const int scrolled = bar->value();
    EXPECT_GT(scrolled, 0) << "the pane scrolled instead";

    ASSERT_EQ(frame.SendMessage(WM_OVU_SHOW_VIEW, 1, 0), 1);
    QCoreApplication::processEvents();
    // The bar stood at a positive value a moment ago, so zero shows that the first view's position
    // was not carried over.
    EXPECT_EQ(bar->value(), 0) << "the other view starts at its top";
    ASSERT_EQ(frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), scrolled) << "the first view is where it was left";

    first.spin->setFocus();
    // The focus is asserted because the last check depends on it: without focus the spin box would
    // leave the wheel to the pane again.
    ASSERT_TRUE(first.spin->hasFocus());
    Wheel(first.spin);
    EXPECT_NE(first.spin->value(), 50) << "the focused spin box takes the wheel";
}

} // namespace

