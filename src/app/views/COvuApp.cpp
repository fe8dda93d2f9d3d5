#include "app/views/COvuApp.h"

#include "app/COvuDoc.h"
#include "app/CStartup.h"
#include "app/views/CDlgCheckVersion.h"
#include "data/CDatabases.h"
#include "exchange/CCloudSetup.h"
#include "platform/Profile.h"
#include "ui/views/CMainFrame.h"
#include "ui/views/CMessageBoxSink.h"

#include <QFileDialog>

COvuApp::COvuApp()
    : m_sink(std::make_unique<CMessageBoxSink>()),
      m_startup(std::make_unique<CStartup>(Profile::App(), WorkingFolders::ForApplication(), CDatabases::App(),
                                           CCloudSetup::App(), *this))
{
    MessageSink::Install(m_sink.get());
}

COvuApp::~COvuApp() { MessageSink::Install(nullptr); }

bool COvuApp::InitInstance()
{
    if (!m_startup->Run())
        return false;
    m_doc = std::make_unique<COvuDoc>();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->show();
    return true;
}

int COvuApp::ExitInstance()
{
    m_frame.reset();
    m_doc.reset();
    m_startup->Shutdown();
    return 0;
}

QString COvuApp::ChooseCatalogueFile(const QString& tried)
{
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
