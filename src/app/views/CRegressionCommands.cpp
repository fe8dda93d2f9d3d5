/*
 * Answers the auto-test dialog's requests by driving the main window's open unit and the
 * application's own commands. F9 checks a profile switch, prepares the test archive and runs the
 * dialog modally; the dialog then calls back through the frame interface this class implements.
 * Recalculation always goes through RecalcOpenUnit for the unit on screen, while the other units
 * of an offer are loaded into temporary objects. The unit's m_bAutoTest and m_bAutoSizing flags
 * are shared state: a method that raises one on the open unit lowers it again before it returns.
 * Errors are shown here and come back to the caller as false.
 */
#include "app/views/CRegressionCommands.h"

#include "BuildInfo.h"
#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "app/OffersUpgrade.h"
#include "app/OutputAvailability.h"
#include "app/ReportOutputFolders.h"
#include "app/TestDocumentWriter.h"
#include "app/WorkingFolders.h"
#include "app/views/CExchangeCommands.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/CPrintCommands.h"
#include "app/views/CWorkspaceBar.h"
#include "data/CLanguage.h"
#include "data/MachineSizeRow.h"
#include "offer/OvuHints.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "platform/DiagLog.h"
#include "platform/PowerOffRequest.h"
#include "platform/WorkFeedback.h"
#include "pricing/DetailDumpFile.h"
#include "pricing/UnitCosting.h"
#include "sections/core/PartValueCodes.h"
#include "makers/CMakerEngines.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sizing/MachineSizeReader.h"
#include "sizing/SizeFollowUp.h"
#include "sizing/UnitSizeReload.h"
#include "ui/views/CWaitDialog.h"
#include "data/CDatabases.h"
#include "data/DemoArchive.h"
#include "data/ParamMaps.h"
#include "exchange/COfferImport.h"
#include "exchange/TransferFileReader.h"
#include "offer/COffer.h"
#include "platform/InstallLayout.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "regression/TestDocuments.h"
#include "regression/TestSources.h"
#include "regression/views/CDlgAutoTestCommon.h"
#include "ui/OvuMessages.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kOptions = QStringLiteral("Options");
constexpr int kTextRecalculating = 132780;   // "recalculating the units of the offer"
// The ids stored with each run: installation settings, with the values the test database expects.
constexpr int kDefaultIdCliente = 56;
constexpr int kDefaultIdProgramma = 92;

} // namespace

// The frame is passed as the QObject parent, so it deletes this object. The document, databases
// and commands are held by reference and must outlive it. Registration comes last because the
// handler captures this and needs the members set.
CRegressionCommands::CRegressionCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases,
                                         COfferCommands& offers, CExchangeCommands& exchange, CPrintCommands& print,
                                         QString pictureFolder, int rowHeight)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_databases(databases), m_offers(offers), m_exchange(exchange),
      m_print(print), m_pictureFolder(std::move(pictureFolder)), m_rowHeight(rowHeight)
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
    // The same COMPANY parameter is stored twice, as a number and as text without decimals: a
    // value of 123 gives 123 and "123".
    s.customerNumber = static_cast<int>(GetParamNumber(QStringLiteral("COMPANY")));
    s.customer = QString::asprintf("%.0f", GetParamNumber(QStringLiteral("COMPANY")));
    s.version = profile.GetProfileString(QStringLiteral("Settings"), QStringLiteral("VERSION"), QStringLiteral("N.A."));
    s.userName = g_strUserName;
    // A profile entry replaces the built-in default, so an installation with another results
    // database can set its own ids.
    s.idCliente = profile.GetProfileInt(kOptions, QStringLiteral("TESTIDCLIENTE"), kDefaultIdCliente);
    s.idProgramma = profile.GetProfileInt(kOptions, QStringLiteral("TESTIDPROGRAMMA"), kDefaultIdProgramma);
    return s;
}

// Makes sure the test offers exist and have the current structure. The upgrade runs on each call,
// not only after the copy, so a file left by an earlier program version is also brought up to date
// before the dialog uses it.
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
        // QFile::copy carries over the permissions of the source, and a demo file installed
        // read-only would give a read-only copy. The upgrade that follows has to write to it.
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
    // The dialog is built before the test offers are checked because its session supplies their
    // path. It stays hidden until exec, so a failed check ends here with only the error message
    // seen.
    CDlgAutoTestCommon dialog(Settings(), m_databases.m_dbMacchine, *this, &m_frame);
    if (!EnsureTestOffers(dialog.Session().TestArchiveFile()))
        return;
    dialog.exec();
}

// Opens one row of the test offers in the main window, using a separate set of database
// connections so that the program's own stay on the working archive.
bool CRegressionCommands::LoadTestUnit(const QString& testArchiveFile, int idOffer, int idRow)
{
    CDatabases source;
    QString error;
    if (!TestSources::Open(source, ArchiveFolder(), testArchiveFile, error)) {
        ShowError(error);
        return false;
    }
    const bool opened = m_offers.OpenDetachedUnit(source, idOffer, idRow);
    // The connections are closed whether or not the unit opened, and source ends with this call,
    // so nothing may read through it afterwards.
    source.CloseAll();
    return opened;
}

// An id of -1 marks an offer or row that has not been stored. Both ids must be real, and having no
// open unit also answers false.
bool CRegressionCommands::HasSavedUnit() const
{
    const COffer* unit = m_doc.GetOffer();
    return unit && unit->Header().IDOffer != -1 && unit->Row().IDOfferRighe != -1;
}

// Copies the open offer into the test offers by way of an exchange file: it is exported, read back
// and imported into the other database. A unit must be open, since the pointer is used untested.
bool CRegressionCommands::AddOpenOffer(const QString& testArchiveFile)
{
    COffer& unit = *m_doc.GetOffer();
    unit.m_bAutoTest = true;
    const bool exported = m_exchange.OnExportOffer(true);
    // The flag is lowered before the result is looked at, so a failed export cannot leave the unit
    // in test mode.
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
        // When the data source fails, error holds the reason; when only the session fails it is
        // empty and the session's own last error is shown.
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

// WriteTestDocuments and PrintCurrentOffer both take their folder from here, so the documents of a
// run and those of a full print of the same offer end up together.
QString CRegressionCommands::TestFolderOf(int idOffer)
{
    const WorkingFolders folders = WorkingFolders::ForApplication();
    const QString installation = Profile::App().GetProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"));
    const QString base = installation.isEmpty() ? folders.DataFolder() : folders.Resolve(installation);
    return TestDocuments::TestFolder(base, GetParamNumber(QStringLiteral("COMPANY")), idOffer);
}

TestDocumentWriter CRegressionCommands::DocumentWriter() const
{
    const QString language =
        Profile::App().GetProfileString(kOptions, QStringLiteral("StampaLang"), QStringLiteral("Italiano"));
    return TestDocumentWriter(ReportOutputFolders::Resolve(Profile::App(), WorkingFolders::ForApplication()),
                              m_pictureFolder, m_rowHeight, g_strUserName, language, DetailDumpFile::DefaultFolder());
}

// A document that cannot be written only raises a warning, so a run over many sizes carries on.
void CRegressionCommands::WriteTestDocuments(COffer& unit, const RegressionOptions& options)
{
    unit.m_strTestFolder = TestFolderOf(unit.Header().IDOffer);
    TestDocumentWriter writer = DocumentWriter();
    if (!writer.Write(unit, {options.makeDwg, options.makeOfferPdf, options.makeDetailPdf}))
        ShowWarning(writer.Problems().join(u'\n'));
}

// The open unit as it stands: the open view stores what it holds, the unit is recalculated and
// priced, and the views show the new state.
bool CRegressionCommands::RecalcOpenUnit()
{
    // What the open view still holds must reach the unit before anything is calculated; otherwise
    // the results would rest on the old input and the reload below would discard the user's
    // entries.
    m_frame.Workspace()->StoreCurrentView();
    // Without a registered handler this step is skipped, and the air states and the price are
    // still worked out.
    if (m_frame.Dispatcher().HasHandler(WM_OVU_RECALC_ALL))
        m_frame.SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    COffer& unit = *m_doc.GetOffer();
    unit.UpdateAirStates();
    m_doc.UpdateAllViews(nullptr, HINT_PRICE_CALCULATED);
    const bool priced = UnitCosting::PriceUnit(unit);
    m_frame.Workspace()->ReloadCurrentView();
    m_frame.SendMessage(WM_OVU_UNIT_CHANGED, 0, 0);
    return priced;
}

bool CRegressionCommands::RecalcAllUnits()
{
    COffer& current = *m_doc.GetOffer();
    TestDocumentWriter writer = DocumentWriter();
    // The three switches are drawing, offer PDF and detail PDF, in the order WriteTestDocuments
    // fills them; only the detail is wanted here.
    const TestDocumentWriter::Which detail{false, false, true};
    WorkFeedback feedback;
    CWaitDialog wait(feedback, g_Language.GetText(kTextRecalculating), QString(), &m_frame);
    std::vector<RigheOffertaS> rows = current.m_unitRows;
    // With no list of rows, the open unit stands in as the single row. Its id then equals the
    // current one, so the loop below takes the branch for the open unit and loads nothing.
    if (rows.empty()) {
        RigheOffertaS own;
        own.Riferimento = current.Row().Riferimento;
        own.IDOFFERRIGHE = current.Row().IDOfferRighe;
        own.POSMACCHINA = current.Row().POSMACCHINA;
        rows.push_back(own);
    }
    COfferStore store(m_databases);
    for (size_t i = 0; i < rows.size(); ++i) {
        feedback.SetMessageText(rows[i].Riferimento);
        // The share counts the units already finished: three rows show 0, 33 and 66 percent.
        feedback.SetPercentComplete(static_cast<int>(100 * i / rows.size()), 0);
        CWaitDialog::Pump();
        // Events are pumped just before this test so that a click on cancel is noticed. Cancelling
        // takes effect between units, never in the middle of one.
        if (!feedback.KeepGoing())
            return false;
        std::unique_ptr<COffer> other;
        COffer* unit = &current;
        bool priced = false;
        if (rows[i].IDOFFERRIGHE == current.Row().IDOfferRighe) {
            priced = RecalcOpenUnit();
        } else {
            other = std::make_unique<COffer>();
            QString error;
            // The sizes are read only if the unit loaded; when the load itself fails, error is
            // empty and the message shows just the row's reference.
            if (!store.LoadUnit(*other, current.Header().IDOffer, rows[i].IDOFFERRIGHE, true) ||
                !UnitSizeReload::Read(m_databases.m_dbMacchine, *other, error)) {
                ShowError(QStringLiteral("Errore nel caricamento dell'offerta\n") + rows[i].Riferimento + QLatin1Char('\n') + error);
                return false;
            }
            unit = other.get();
            // A loaded unit starts without the test state of the open one, so the flag is set here
            // and the test folder is copied over below, before the writer needs it.
            unit->m_bAutoTest = true;
            unit->RemeasureUnit();
            UnitRecalculation(*unit).RecalculateUnit();
            priced = UnitCosting::PriceUnit(*unit);
        }
        unit->m_strTestFolder = current.m_strTestFolder;
        if (!writer.Write(*unit, detail))
            ShowWarning(writer.Problems().join(u'\n'));
        // The detail of the unpriced unit has been written by now. The result is still true, so
        // PrintCurrentOffer goes on to print.
        if (!priced)
            break;   // a unit without a price is the last one
    }
    return true;
}

// Recalculates the whole offer, then prints it. A unit without sections, a missing PDF export or a
// folder that cannot be made ends the call before any recalculation.
bool CRegressionCommands::PrintCurrentOffer()
{
    COffer& unit = *m_doc.GetOffer();
    if (unit.GetSectionCount() == 0)
        return false;
    if (!g_bPdfExportAvailable) {
        ShowError(QStringLiteral("PDF printer not active. Operation aborted"));
        return false;
    }
    unit.m_bAutoTest = true;
    unit.m_strTestFolder = TestFolderOf(unit.Header().IDOffer);
    if (!TestDocuments::MakeTestFolders(unit.m_strTestFolder)) {
        unit.m_bAutoTest = false;
        ShowError(QStringLiteral("The test folder %1 cannot be made").arg(QDir::toNativeSeparators(unit.m_strTestFolder)));
        return false;
    }
    // Test mode stays on through both steps. After a cancel or an unreadable unit the print is not
    // started.
    const bool printed = RecalcAllUnits() && m_print.PrintAllOffer(false);
    unit.m_bAutoTest = false;
    return printed;
}

void CRegressionCommands::ApplySize(const MachineSizeRow& size, double velocity)
{
    COffer& unit = *m_doc.GetOffer();
    // The views store before the size changes and reload after it. RecalcOpenUnit later stores the
    // current view again, so a view still holding the former size could write it back over the new
    // one.
    m_doc.UpdateAllViews(nullptr, HINT_STORE_VIEWS);
    RegressionRun::ApplySize(unit, size, velocity, -1);
    m_doc.UpdateAllViews(nullptr, HINT_RELOAD_VIEWS);
    unit.CalcLength();
    unit.CalcMachineHeight();
}

// Must run after ApplySize and before RecalcOpenUnit, so that the price is worked out with the
// coils and fans of the new size.
void CRegressionCommands::FollowTestSize(bool defaultTargets, bool sizeChanged)
{
    COffer& unit = *m_doc.GetOffer();
    if (!unit.m_bAutoSizing)
        return;
    const QStringList problems =
        SizeFollowUp::Run(unit, AppCoilRatingEngine::Instance(), CMakerEngines::App(), {defaultTargets, sizeChanged});
    m_doc.UpdateAllViews(nullptr, HINT_TEST_SIZE_SET);
    for (const QString& problem : problems)
        WriteDiagLog(problem);
}

// Runs one pass on the unit as it stands, or one for each machine size. Returns false for a unit
// without sections, unreadable sizes or a stop from the progress callback; a pass without a price
// does not make it false.
bool CRegressionCommands::RunCurrentUnit(const RegressionOptions& options, const RegressionRun::Progress& progress)
{
    COffer& unit = *m_doc.GetOffer();
    if (unit.GetSectionCount() == 0)
        return false;
    std::vector<MachineSizeRow> sizes;
    QString error;
    if (options.allSizes && !MachineSizeReader::Read(m_databases.m_dbMacchine, sizes, error)) {
        ShowError(error);
        return false;
    }
    // In a plain run both options are off, FollowTestSize returns at once and the pass only
    // recalculates and prices.
    unit.m_bAutoSizing = options.flowFromCoil || options.allSizes;
    unit.m_bAutoTest = true;
    // Taken once before the loop, so every size is tried at the velocity the unit began with and
    // not at one left by the previous size.
    const double velocity = unit.GetGeometry().GetPartValue(PartValue::kFaceVelocity, PartValue::kSupplyPart);
    // An empty size table gives no passes, and the run counts as completed.
    const int passes = options.allSizes ? static_cast<int>(sizes.size()) : 1;
    bool completed = true;
    for (int pass = 0; pass < passes; ++pass) {
        if (progress && !progress(pass, passes, options.allSizes ? sizes[static_cast<size_t>(pass)].sigla : QString())) {
            completed = false;
            break;
        }
        if (options.allSizes)
            ApplySize(sizes[static_cast<size_t>(pass)], velocity);
        FollowTestSize(options.flowFromCoil, options.allSizes);
        const bool priced = RecalcOpenUnit();
        // A single pass ends here without a price. Over all sizes the loop moves on, and the test
        // below leaves out the documents of the unpriced size.
        if (!priced && !options.allSizes)
            break;
        if (priced && unit.AllSectionsValid() && options.MakesDocuments())
            WriteTestDocuments(unit, options);
    }
    unit.m_bAutoTest = false;
    unit.m_bAutoSizing = false;
    return completed;
}

void CRegressionCommands::PowerOff()
{
    QString error;
    if (!PowerOffRequest::Send(error))
        ShowError(error);
}
