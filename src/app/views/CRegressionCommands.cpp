#include "app/views/CRegressionCommands.h"

#include "BuildInfo.h"
#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "app/OffersUpgrade.h"
#include "app/WorkingFolders.h"
#include "app/views/CExchangeCommands.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "data/CDatabases.h"
#include "data/DemoArchive.h"
#include "data/ParamMaps.h"
#include "exchange/COfferImport.h"
#include "exchange/TransferFileReader.h"
#include "offer/COffer.h"
#include "platform/InstallLayout.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "regression/TestSources.h"
#include "regression/views/CDlgAutoTestCommon.h"
#include "ui/OvuMessages.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kOptions = QStringLiteral("Options");
// The ids stored with each run: installation settings, with the values the test database expects.
constexpr int kDefaultIdCliente = 56;
constexpr int kDefaultIdProgramma = 92;

} // namespace

CRegressionCommands::CRegressionCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases,
                                         COfferCommands& offers, CExchangeCommands& exchange)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_databases(databases), m_offers(offers), m_exchange(exchange)
{
    Register();
}

void CRegressionCommands::Register()
{
    m_frame.Commands().SetHandler(ID_AUTOTEST, [this] { OnAutoTest(); });
}

QString CRegressionCommands::ArchiveFolder() const { return TestSources::ArchiveFolderOf(m_databases); }

AutoTestSession::Settings CRegressionCommands::Settings() const
{
    Profile& profile = Profile::App();
    AutoTestSession::Settings s;
    s.archiveFolder = ArchiveFolder();
    s.emptyResults = QDir(InstallLayout::DemoArchiveFolder(WorkingFolders::ForApplication().InstallationFolder()))
                         .filePath(DemoArchive::TestResultsFile());
    s.customerNumber = static_cast<int>(GetParamNumber(QStringLiteral("COMPANY")));
    s.customer = QString::asprintf("%.0f", GetParamNumber(QStringLiteral("COMPANY")));
    s.version = profile.GetProfileString(QStringLiteral("Settings"), QStringLiteral("VERSION"), QStringLiteral("N.A."));
    s.userName = g_strUserName;
    s.idCliente = profile.GetProfileInt(kOptions, QStringLiteral("TESTIDCLIENTE"), kDefaultIdCliente);
    s.idProgramma = profile.GetProfileInt(kOptions, QStringLiteral("TESTIDPROGRAMMA"), kDefaultIdProgramma);
    return s;
}

bool CRegressionCommands::EnsureTestOffers(const QString& file) const
{
    if (!QFile::exists(file)) {
        const QString demo =
            QDir(InstallLayout::DemoArchiveFolder(WorkingFolders::ForApplication().InstallationFolder()))
                .filePath(DemoArchive::SampleOffersFile());
        if (!QFile::copy(demo, file)) {
            ShowError(QStringLiteral("Unable to open OFFERTE TEST MDB\n%1").arg(file));
            return false;
        }
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const OffersUpgrade::Result upgraded =
        OffersUpgrade(file, g_strLanguage, QStringLiteral(OVU_DB_VERSION_TEXT)).Run();
    if (!upgraded.ok) {
        ShowError(QStringLiteral("Unable to open OFFERTE TEST MDB\n") + upgraded.error);
        return false;
    }
    return true;
}

void CRegressionCommands::OnAutoTest()
{
    if (Profile::App().GetProfileInt(kOptions, QStringLiteral("KEYTEST"), 0) == 0)
        return;
    CDlgAutoTestCommon dialog(Settings(), m_databases.m_dbMacchine, *this, &m_frame);
    if (!EnsureTestOffers(dialog.Session().TestArchiveFile()))
        return;
    dialog.exec();
}

bool CRegressionCommands::LoadTestUnit(const QString& testArchiveFile, int idOffer, int idRow)
{
    CDatabases source;
    QString error;
    if (!TestSources::Open(source, ArchiveFolder(), testArchiveFile, error)) {
        ShowError(error);
        return false;
    }
    const bool opened = m_offers.OpenDetachedUnit(source, idOffer, idRow);
    source.CloseAll();
    return opened;
}

bool CRegressionCommands::HasSavedUnit() const
{
    const COffer* unit = m_doc.GetOffer();
    return unit && unit->Header().IDOffer != -1 && unit->Row().IDOfferRighe != -1;
}

bool CRegressionCommands::AddOpenOffer(const QString& testArchiveFile)
{
    COffer& unit = *m_doc.GetOffer();
    unit.m_bAutoTest = true;
    const bool exported = m_exchange.OnExportOffer(true);
    unit.m_bAutoTest = false;
    if (!exported)
        return false;
    TransferDocument document;
    QString error;
    if (TransferFileReader::ReadFile(m_exchange.LastExport(), document, error) != TransferFileReader::Outcome::Read) {
        ShowError(QStringLiteral("Errore in importazione offerta\n") + error);
        return false;
    }
    CDBCmdBase tests(QStringLiteral("offertetest"));
    DataSource source;
    if (!OpenDataSource(testArchiveFile, source, error) || !tests.OpenSession(source)) {
        ShowError(QStringLiteral("Unable to open OFFERTE TEST MDB\n") + (error.isEmpty() ? tests.LastError() : error));
        return false;
    }
    OfferImportRequest request;
    request.userName = g_strUserName;
    request.filePath = QFileInfo(m_exchange.LastExport()).absoluteFilePath();
    request.year = QDate::currentDate().year();
    if (COfferImport(tests).Import(document, request, nullptr, error) != COfferImport::Result::Imported) {
        ShowError(QStringLiteral("Errore in importazione offerta\n") + error);
        return false;
    }
    return true;
}
