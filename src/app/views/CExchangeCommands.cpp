/*
 * Runs the offer export, the offer import and the sending of a job order as commands of the main
 * frame. Each command collects a request from the open unit, the profile and a dialog, hands it to
 * a worker object, and turns the outcome into a message and a bool. Long work reports through a
 * WorkFeedback whose changes keep the wait dialog alive. Sending an order takes its steps in a
 * fixed sequence: open the management database, ask for the order data, price the ticked units
 * into the open unit's m_aJobOrders, then transfer that list. The enabling rules and the texts
 * that explain a disabled command test the same conditions and have to change together.
 */
#include "app/views/CExchangeCommands.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "app/WorkingFolders.h"
#include "app/views/CMainFrame.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "exchange/CMailSender.h"
#include "exchange/COfferExport.h"
#include "exchange/CJobOrderTransfer.h"
#include "exchange/COfferImport.h"
#include "exchange/JobOrderUnits.h"
#include "exchange/views/CDlgCommessa.h"
#include "offer/storage/COfferStore.h"
#include "platform/DataSource.h"
#include "offer/UnitRecalculation.h"
#include "pricing/UnitCosting.h"
#include "sizing/UnitSizeReload.h"
#include "exchange/TransferFileReader.h"
#include "exchange/views/CDlgImportOfferta.h"
#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "platform/WorkFeedback.h"
#include "ui/OvuMessages.h"
#include "ui/views/CWaitDialog.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kTextExportFailed = 60000;
constexpr int kTextOfferNotSaved = 195114;
constexpr int kTextPriceFirst = 195115;
constexpr int kTextNoBillOfMaterials = 195116;
constexpr int kTextMailQuestion = 60020;
constexpr int kTextNoTransferFile = 60060;
constexpr int kTextImportUnit = 60070;
constexpr int kTextImporting = 60080;
constexpr int kTextImported = 60090;
const QLatin1String kExportFolderName("EXPORT");
constexpr int kTextOrderWait = 25020;
const QLatin1String kManagementLinkName("gestioneovu.udl");
const char* const kOrderExists = "Commessa già presente. Si desidera aggiungere commesse all'ordine esistente?";
const char* const kNoServer =
    "Impossibile comunicare con il server. Verificare connessione al server Sql e connessione ODBC 'COMMESSEOVU'";

// Lets the wait dialog's Cancel button work while the command runs on the UI thread.
void PumpOnChange(WorkFeedback& feedback)
{
    // The feedback is both sender and context, so the connection ends with it. When the change is
    // emitted on the feedback's own thread, Pump runs inside that call, before the work goes on.
    QObject::connect(&feedback, &WorkFeedback::Changed, &feedback, [] { CWaitDialog::Pump(); });
}

} // namespace

// The frame becomes the QObject parent. The handlers registered on it capture this, so the object
// has to live as long as the frame can still run commands.
CExchangeCommands::CExchangeCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_databases(databases)
{
    Register();
}

void CExchangeCommands::Register()
{
    CFrameCommands& c = m_frame.Commands();
    // The menu exports interactively; a silent export comes from a direct call with false. The
    // import gets neither rule nor reason here, because it does not depend on the open unit.
    c.SetHandler(ID_EXPORT_OFFER, [this] { OnExportOffer(true); });
    c.SetHandler(ID_IMPORT_OFFER, [this] { OnImportOffer(); });
    c.SetHandler(ID_SEND_ORDER, [this] { OnSendOrder(); });
    c.SetRule(ID_EXPORT_OFFER, [this] { return CanExport(); });
    c.SetRule(ID_SEND_ORDER, [this] { return CanSendOrder(); });
    c.SetReason(ID_EXPORT_OFFER, [this] { return UnavailableReason(false); });
    c.SetReason(ID_SEND_ORDER, [this] { return UnavailableReason(true); });
    // Shows the new rules at once instead of at the frame's next timer tick.
    m_frame.UpdateCommandStates();
}

QString CExchangeCommands::ExportFolder()
{
    return WorkingFolders::ForApplication().Resolve(kExportFolderName);
}

bool CExchangeCommands::CanExport() const
{
    // An IDOffer of -1 marks a unit that has not been saved, so there would be no archive record
    // to export.
    const COffer* unit = m_doc.GetOffer();
    return unit && unit->Header().IDOffer != -1 && unit->HasPrice();
}

bool CExchangeCommands::OnExportOffer(bool interactive)
{
    // Cleared before the first test, so a refused export cannot leave the path of an earlier one
    // in LastExport().
    m_lastExport.clear();
    // Tested again because direct callers do not pass through the command's rule. It also
    // guarantees the non-null unit dereferenced below.
    if (!CanExport())
        return false;
    const COffer& unit = *m_doc.GetOffer();
    OfferExportRequest request;
    request.idOffer = unit.Header().IDOffer;
    request.numberText = unit.Header().PROGRS;
    request.exportFolder = ExportFolder();
    request.release = Profile::App().GetProfileString(QStringLiteral("OPTIONS"), QStringLiteral("RELEASE"),
                                                      QStringLiteral("N.A."));
    request.userName = g_strUserName;
    request.interactive = interactive;
    WorkFeedback feedback;
    COfferExport exporter(m_databases.m_dbOfferte);
    QString error;
    COfferExport::Result result;
    // The wait dialog lives only within this branch, so it is gone before a message or the mail
    // question appears. A silent run passes no feedback and therefore cannot be cancelled through
    // one.
    if (interactive) {
        PumpOnChange(feedback);
        CWaitDialog wait(feedback, g_Language.GetText(12750), QString(), &m_frame);
        result = exporter.Run(request, &feedback, error);
    } else {
        result = exporter.Run(request, nullptr, error);
    }
    // Taken before the result is looked at, so LastExport() repeats what the exporter reports
    // after a failure or a cancel too. Callers should go by the return value first.
    m_lastExport = exporter.WrittenPath();
    if (result == COfferExport::Result::Failed) {
        if (interactive)
            ShowError(g_Language.GetText(kTextExportFailed) + QStringLiteral("\n") + error);
        else
            ShowWarning(error);
        return false;
    }
    if (result == COfferExport::Result::Cancelled)
        return false;
    if (interactive)
        OfferMail(m_lastExport);
    return true;
}

void CExchangeCommands::OfferMail(const QString& path)
{
    // The language text carries a C-style %s, which is replaced by hand since QString::arg would
    // not recognise it.
    if (!MessageSink::Current().Ask(QString(), g_Language.GetText(kTextMailQuestion).replace(QLatin1String("%s"), path),
                                    false))
        return;
    const QString subject = QStringLiteral("Invio offerta n° %1 - Vedere allegato").arg(QFileInfo(path).fileName());
    const QString recipient = Profile::App().GetProfileString(QStringLiteral("Options"), QStringLiteral("DefMail"));
    QString error;
    switch (CMailSender().Send(subject, path, recipient, error)) {
    case CMailSender::Result::Started:
        return;
    // Having no mail program does not undo the export: the file is already written, and the
    // message gives its path so that the user can send it another way.
    case CMailSender::Result::NoMailProgram:
        ShowInfo(QStringLiteral("No mail program is available here. The offer file to send is:\n%1").arg(path));
        return;
    case CMailSender::Result::Failed:
        // Both texts go into one arg call, so a %1 or %2 that happens to stand in the error text
        // is not taken for a place marker.
        ShowError(QStringLiteral("The mail program could not take the file (%1). The offer file to send is:\n%2")
                      .arg(error, path));
        return;
    }
}

bool CExchangeCommands::OnImportOffer()
{
    // Read once, so the dialog and the request agree on the year even if it changes while the
    // dialog is open.
    const int year = QDate::currentDate().year();
    CDlgImportOfferta dialog(m_databases.m_dbOfferte, g_Language, year, &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    TransferDocument document;
    QString error;
    // The file is read completely before the import into the archive starts. Only Read goes on
    // from here; the other two outcomes show their error and end the command.
    switch (TransferFileReader::ReadFile(dialog.File(), document, error)) {
    case TransferFileReader::Outcome::Read:
        break;
    case TransferFileReader::Outcome::NotTransferFile:
        ShowError(g_Language.GetText(kTextNoTransferFile) + QStringLiteral("\n") + error);
        return false;
    case TransferFileReader::Outcome::Invalid:
        ShowError(error);
        return false;
    }
    OfferImportRequest request;
    // The agency comes from the m_dbMacchine session, while the import itself works on
    // m_dbOfferte. Without an agency the import is not started.
    if (!COfferImport::OwnAgency(m_databases.m_dbMacchine, request.idAgency, error)) {
        ShowError(error);
        return false;
    }
    request.numberText = dialog.Number();
    request.userName = g_strUserName;
    request.filePath = QFileInfo(dialog.File()).absoluteFilePath();
    request.installationVersion =
        QString::number(Profile::App().GetProfileInt(QStringLiteral("OPTIONS"), QStringLiteral("VERSION"), -1));
    request.year = year;
    // Turns the C-style %d of the language text into Qt's %1, so that a number can be filled in
    // with arg.
    request.unitCaption = g_Language.GetText(kTextImportUnit).replace(QLatin1String("%d"), QLatin1String("%1"));
    WorkFeedback feedback;
    PumpOnChange(feedback);
    COfferImport importer(m_databases.m_dbOfferte);
    COfferImport::Result result;
    {
        CWaitDialog wait(feedback, g_Language.GetText(60030), g_Language.GetText(kTextImporting), &m_frame);
        // The enclosing block closes the wait dialog as soon as the import returns, ahead of the
        // messages below.
        result = importer.Import(document, request, &feedback, error);
    }
    if (result == COfferImport::Result::Failed)
        ShowError(error);
    // A cancelled import ends here without a message; a failed one has just shown its error.
    if (result != COfferImport::Result::Imported)
        return false;
    ShowInfo(g_Language.GetText(kTextImported));
    return true;
}

// Why the export (or the order) cannot be made of the unit now: it is not saved, not priced, or
// (the order) has no bill of materials yet.
QString CExchangeCommands::UnavailableReason(bool order) const
{
    const COffer* unit = m_doc.GetOffer();
    if (!unit)
        return QString();
    // The first condition that is missing gives the text: a unit neither saved nor priced is
    // reported as not saved. An empty string means there is nothing to explain.
    if (unit->Header().IDOffer == -1)
        return g_Language.GetText(kTextOfferNotSaved);
    if (!unit->HasPrice())
        return g_Language.GetText(kTextPriceFirst);
    return order && unit->m_aBillOfMaterials.empty() ? g_Language.GetText(kTextNoBillOfMaterials) : QString();
}

bool CExchangeCommands::CanSendOrder() const
{
    const COffer* unit = m_doc.GetOffer();
    // The conditions of CanExport plus a bill of materials that is not empty.
    return unit && unit->Header().IDOffer != -1 && unit->HasPrice() && !unit->m_aBillOfMaterials.empty();
}

QString CExchangeCommands::ManagementLink()
{
    const QString link = Profile::App().GetProfileString(QStringLiteral("Options"), QStringLiteral("GESTIONELINK"));
    return link.isEmpty() ? QDir(WorkingFolders::ForApplication().DataFolder()).filePath(kManagementLinkName) : link;
}

std::vector<std::pair<int, QString>> CExchangeCommands::Destinations() const
{
    std::vector<std::pair<int, QString>> destinations;
    DbQuery q;
    // A failed query gives an empty list and no message, so the order dialog still opens, without
    // destinations to choose from. The result columns are counted from 1.
    if (!m_databases.m_dbMacchine.OpenQuery(q, QStringLiteral("SELECT IDDESTINAZIONE, DESCRIZIONE FROM DESTINAZIONE "
                                                                 "ORDER BY IDDESTINAZIONE")))
        return destinations;
    for (; !q.IsEOF(); q.MoveNext())
        destinations.emplace_back(q.GetInt(1), q.GetString(2));
    return destinations;
}

bool CExchangeCommands::CollectUnits(int destination)
{
    COffer& current = *m_doc.GetOffer();
    WorkFeedback feedback;
    PumpOnChange(feedback);
    CWaitDialog wait(feedback, QString(), g_Language.GetText(kTextOrderWait), &m_frame);
    COfferStore store(m_databases);
    // The loop walks a copy, so a change to the unit's own rows during loading or pricing cannot
    // disturb it.
    const std::vector<RigheOffertaS> units = current.m_unitRows;
    // Without this the records of an earlier order would be sent again. A run that stops halfway
    // leaves a partial list, which OnSendOrder does not transfer because it gets false.
    current.m_aJobOrders.clear();
    for (size_t i = 0; i < units.size(); ++i) {
        if (!units[i].Flag)
            continue;
        feedback.SetMessageText(QString(), units[i].Riferimento);
        if (!feedback.KeepGoing())
            return false;
        std::unique_ptr<COffer> loaded;
        // The open unit is ordered as it stands in memory, including edits not saved yet; the
        // others are read from the archive.
        COffer* unit = &current;
        if (units[i].IDOFFERRIGHE != current.Row().IDOfferRighe) {
            // A unit that is not open is ordered as it would open: loaded and recalculated, as
            // the whole-offer print prices it.
            loaded = std::make_unique<COffer>();
            QString error;
            if (!store.LoadUnit(*loaded, current.Header().IDOffer, units[i].IDOFFERRIGHE, true))
                return false;
            if (!UnitSizeReload::Read(m_databases.m_dbMacchine, *loaded, error)) {
                ShowError(error);
                return false;
            }
            loaded->RemeasureUnit();
            UnitRecalculation(*loaded).RecalculateUnit();
            unit = loaded.get();
        }
        // A pricing run that succeeds can still leave an invalid total, hence the second test. The
        // number shown counts all rows, ticked or not: if only the third is ticked, a failure
        // names machine 3.
        if (!UnitCosting::PriceUnit(*unit) || unit->GetUnitPrice().total.IsInvalidPrice()) {
            ShowError(QStringLiteral("Errore nel calcolo del prezzo macchina n. %1").arg(i + 1));
            return false;
        }
        current.m_aJobOrders.push_back(JobOrderUnits::FromUnit(*unit, units[i].NComm, destination));
    }
    // Catches a Cancel pressed during the last unit, while nothing has been written yet.
    return feedback.KeepGoing();
}

bool CExchangeCommands::OnSendOrder()
{
    if (!CanSendOrder())
        return false;
    // The session is opened before the dialog because the proposed order number comes from this
    // database. Being declared before transfer, it also outlives it.
    CDBCmdBase management(QStringLiteral("gestioneovu"));
    if (!OpenManagement(management))
        return false;
    CJobOrderTransfer transfer(management);
    JobOrder order;
    qint64 existing = 0;
    int destination = 0;
    if (!AskOrder(transfer, order, existing, destination) || !CollectUnits(destination))
        return false;
    const std::vector<ord>& records = m_doc.GetOffer()->m_aJobOrders;
    // No unit was ticked: the command ends without a message and without writing.
    if (records.empty())
        return false;
    JobOrderResult result;
    QString error;
    if (!transfer.Transfer(order, records, existing, result, error)) {
        ShowError(QStringLiteral("Errore nell'inserimento\n") + error);
        return false;
    }
    ShowInfo(CompletionText(order, result));
    return true;
}

bool CExchangeCommands::OpenManagement(CDBCmdBase& management)
{
    DataSource source;
    QString error;
    if (OpenDataSource(ManagementLink(), source, error) && management.OpenSession(source))
        return true;
    // If the link file could not be opened, error holds the cause; if it opened but the session
    // failed, error may be empty and the session's own text is shown.
    ShowError(QString::fromUtf8(kNoServer) + QStringLiteral("\n") + (error.isEmpty() ? management.LastError() : error));
    return false;
}

bool CExchangeCommands::AskOrder(CJobOrderTransfer& transfer, JobOrder& order, qint64& existing, int& destination)
{
    COffer& unit = *m_doc.GetOffer();
    QString error;
    const int year = QDate::currentDate().year();
    const int proposed = transfer.ProposeNumber(year, error);
    if (proposed < 0) {
        ShowError(QString::fromUtf8(kNoServer) + QStringLiteral("\n") + error);
        return false;
    }
    // The year offered is the unit's AComm when it is above zero, else the current year, whereas
    // the proposed number belongs to the current year.
    CDlgCommessa dialog(unit.m_unitRows, unit.Header().IDOffer, unit.Header().PROGRS, unit.Header().ANNO,
                        unit.Header().AComm > 0 ? unit.Header().AComm : year, proposed, Destinations(),
                        unit.Header().CComm, &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A negative value means the lookup failed, zero that no such order exists, and a positive one
    // identifies the header to which the units are added once the user agrees.
    existing = transfer.FindHeader(dialog.Year(), dialog.Number(), error);
    if (existing < 0) {
        ShowError(QString::fromUtf8(kNoServer) + QStringLiteral("\n") + error);
        return false;
    }
    if (existing > 0 && !MessageSink::Current().Ask(QString(), QString::fromUtf8(kOrderExists), false))
        return false;
    // With 120 proposed, leaving 120 and the current year untouched and finding no header sets
    // numberFromDatabase. Typing 121 or choosing another year clears it, and the number given is
    // then used.
    order.year = dialog.Year();
    order.number = dialog.Number();
    // A proposed number left as it was is taken by the database when the order is written.
    order.numberFromDatabase = existing == 0 && dialog.Number() == proposed && dialog.Year() == year;
    order.customer = unit.Header().Cliente;
    order.customerReference = unit.Header().Riferimento;
    order.user = g_strUserName;
    destination = dialog.Destination();
    return true;
}

QString CExchangeCommands::CompletionText(const JobOrder& order, const JobOrderResult& result)
{
    // The number is taken from the result, since the database may have assigned another one than
    // the dialog showed.
    QString done = QStringLiteral("Inserimento completato: commessa %1/%2").arg(result.number).arg(order.year);
    if (result.newArticles || result.articlesWithoutCode || result.articlesWithoutCategory)
        done += QStringLiteral("\nArticoli nuovi inseriti: %1.  Articoli non codificati inseriti: %2. Articoli senza categoria %3.")
                    .arg(result.newArticles)
                    .arg(result.articlesWithoutCode)
                    .arg(result.articlesWithoutCategory);
    return done;
}
