/*
 * Builds the program in a fixed order and takes it down in reverse. The application object hands
 * itself to the start-up object as its user interface, so start-up can ask for a catalogue file or
 * a version dialog through the overrides here. Only when start-up succeeds are the document, the
 * frame and the frame's commands created, each relying on the one before. The frame's signals then
 * lead back here to open the options, archives and about dialogs.
 */
#include "app/views/COvuApp.h"

#include "app/COvuDoc.h"
#include "app/CStartup.h"
#include "app/AppGlobals.h"
#include "app/OptionsTargets.h"
#include "app/views/CAboutDlg.h"
#include "app/views/CArchiviSheet.h"
#include "app/views/CConfigDlg.h"
#include "app/views/CDlgCheckVersion.h"
#include "app/views/FrameWiring.h"
#include "app/QtTranslations.h"
#include <QApplication>
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/OvuHints.h"
#include "data/CDatabases.h"
#include "exchange/CCloudSetup.h"
#include "offer/wizard/views/CDlgStart.h"
#include "platform/Profile.h"
#include "sections/core/SectionPictureNames.h"
#include "app/views/CMainFrame.h"
#include "ui/views/COvuView.h"
#include "app/views/COfferCommands.h"
#include "ui/views/CMessageBoxSink.h"
#include "ui/views/CSplashWnd.h"

#include <QCoreApplication>
#include <QFileDialog>

COvuApp::COvuApp()
    : m_sink(std::make_unique<CMessageBoxSink>()),
      m_startup(std::make_unique<CStartup>(Profile::App(), WorkingFolders::ForApplication(), CDatabases::App(),
                                           CCloudSetup::App(), *this))
{
    // The sink is installed as a raw pointer; ownership stays with m_sink.
    MessageSink::Install(m_sink.get());
}

// The body runs before the members are destroyed, so the sink is uninstalled while it still
// exists.
COvuApp::~COvuApp() { MessageSink::Install(nullptr); }

// After a failed start-up the document and frame are still null, and so are the pointers that
// Document() and MainFrame() return.
bool COvuApp::InitInstance()
{
    CSplashWnd::Enable(true);   // the main window shows the start-up picture while it is built
    if (!m_startup->Run())
        return false;
    // Read only after Run has succeeded; the options dialog later gets this same member.
    m_nSkipDefaultValues = m_startup->Values().skipDefaultValues;
    QtTranslations::Install(g_strLanguage);
    QApplication::instance()->installEventFilter(&m_spinBoxGuard);
    m_doc = std::make_unique<COvuDoc>();
    m_frame = std::make_unique<CMainFrame>();
    const int rowHeight = Profile::App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("Alt"),
                                                       COvuView::kDefaultRowHeight);
    m_offerCommands = FrameWiring::Wire(*m_frame, *m_doc, CDatabases::App(),
                                        SectionPictureNames::DefaultFolder(QCoreApplication::applicationDirPath()),
                                        rowHeight);
    m_offerCommands->SetStartSheet(&CDlgStart::RunNewOffer);
    m_offerCommands->SetFurtherUnitSheet(&CDlgStart::RunFurtherUnit);
    // These connections have no context object, so they last until the frame, their sender, is
    // destroyed; this object must live that long.
    QObject::connect(m_frame.get(), &CMainFrame::ConfigurationRequested, [this] { OnConfiguration(); });
    QObject::connect(m_frame.get(), &CMainFrame::ArchivesRequested, [this] { OnArchives(); });
    QObject::connect(m_frame.get(), &CMainFrame::AboutRequested, [this] { OnAppAbout(); });
    m_frame->show();
    return true;
}

int COvuApp::ExitInstance()
{
    // The commands borrow the frame and the document, so they must go first.
    m_offerCommands.reset();
    m_frame.reset();
    m_doc.reset();
    m_startup->Shutdown();
    return 0;
}

QString COvuApp::ChooseCatalogueFile(const QString& tried)
{
    // The variable counts as set even when its value is empty. The empty path returned equals that
    // of a cancelled file dialog.
    if (qEnvironmentVariableIsSet("OVU_NONINTERACTIVE"))
        return {};
    return QFileDialog::getOpenFileName(nullptr, QStringLiteral("OVU"), tried,
                                        QStringLiteral("macchine.db (*.db)"));
}

VersionCheck::DialogRunner COvuApp::VersionDialog()
{
    if (qEnvironmentVariableIsSet("OVU_NONINTERACTIVE")) {
        // Without a user the dialog ends as if closed: a database behind its version ends start-up.
        return [](VersionCheck& check, bool viewOnly) {
            check.Open(viewOnly);
            check.OnClose();
        };
    }
    return CDlgCheckVersion::Runner(nullptr);
}

void COvuApp::OnConfiguration()
{
    // A unit not saved yet takes the default terms of a new print language; a saved unit keeps
    // the terms of its offer.
    const auto replaceTerms = [this](const QStringList& terms) {
        // An IDOfferRighe of -1 marks a unit not saved yet: it takes the terms and becomes
        // modified, while a unit with row 57, say, is left alone.
        COffer* unit = m_doc->GetOffer();
        if (!unit || unit->Row().IDOfferRighe != -1)
            return;
        unit->SetDefaultTerms(terms);
        m_doc->SetModifiedFlag();
    };
    OptionsTargets run{g_strUserName, g_strUserEMail, g_strLanguage, g_Language, m_nSkipDefaultValues,
                       CDatabases::App().m_dbLanguage, replaceTerms};
    CConfigDlg dialog(Profile::App(), g_Language, run, WorkingFolders::ForApplication(), m_frame.get());
    if (dialog.exec() == QDialog::Accepted)
        m_doc->UpdateAllViews(nullptr, HINT_OPTIONS_CHANGED);
}

void COvuApp::OnArchives()
{
    CArchiviSheet sheet(CDatabases::App().m_dbLanguage, g_Language, g_strLanguage, m_frame.get());
    sheet.exec();
}

void COvuApp::OnAppAbout()
{
    // An open cloud session is not enough: with the cloud switched off at start-up, the dialog is
    // told there is no connection.
    const bool connected = CCloudSetup::App().IsConnected() && !m_startup->IsCloudOff();
    CAboutDlg about(Profile::App(), g_Language, connected,
                    [this](QWidget* parent, const QString&) { ShowVersions(parent); }, m_frame.get());
    about.exec();
}

void COvuApp::ShowVersions(QWidget* parent)
{
    // Uses the dialog runner directly rather than VersionDialog(), so OVU_NONINTERACTIVE has no
    // effect here and the dialog gets the caller's window as parent.
    VersionCheck check(m_startup->VersionSetup());
    check.CheckVersion(false, true, CDlgCheckVersion::Runner(parent));
}
