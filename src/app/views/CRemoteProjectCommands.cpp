#include "app/views/CRemoteProjectCommands.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "app/WorkingFolders.h"
#include "app/views/CExchangeCommands.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/ParamMaps.h"
#include "exchange/CCloudManager.h"
#include "exchange/CRemoteOfferTable.h"
#include "exchange/CRemoteProjectList.h"
#include "exchange/CRemoteProjectOpen.h"
#include "exchange/CRemoteUpload.h"
#include "exchange/views/CDlgRemoteProject.h"
#include "offer/COffer.h"
#include "offer/OvuHints.h"
#include "offer/storage/COfferStore.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "platform/WorkFeedback.h"
#include "platform/cloud/CloudTableClient.h"
#include "ui/OvuMessages.h"
#include "ui/views/CWaitDialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QStatusBar>
#include <QThread>
#include <atomic>
#include <cstdlib>

namespace {

constexpr int kTextLocalExists = 190170;
constexpr int kTextCloseQuestion = 190200;
constexpr int kTextUploadFailed = 190210;
constexpr int kTextGiveBackQuestion = 190220;
constexpr int kTextReleaseFailed = 190230;
constexpr int kTextUploaded = 190240;
constexpr int kTextUploadFailedStatus = 190250;
constexpr int kTextTalking = 190260;
constexpr int kTextNoPrice = 190270;
constexpr int kStatusMessageMs = 8000;
constexpr int kPollMs = 20;
constexpr double kRemoteProjectsOn = 1.0;
constexpr int kInternalUse = 10;
const char* const kTaken = "Sorry, this project was locked by another user.\nOperation aborted";
const char* const kNotAvailable = "Offerta non disponibile in questo momento";
const char* const kUnpackFailed = "Errore in recupero file da cloud";
const QLatin1String kRemoteFolderName("REMOTE");

} // namespace

CRemoteProjectCommands::CRemoteProjectCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases,
                                               COfferCommands& offers, CExchangeCommands& exchange,
                                               CCloudManager& cloud)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_databases(databases), m_offers(offers), m_exchange(exchange),
      m_cloud(cloud), m_worker(std::make_unique<SerialWorker>())
{
    Register();
}

CRemoteProjectCommands::~CRemoteProjectCommands()
{
    m_worker.reset();   // finishes the uploads queued; their outcome is no longer recorded
}

void CRemoteProjectCommands::Register()
{
    CFrameCommands& c = m_frame.Commands();
    c.SetHandler(ID_OPEN_REMOTE_PROJECT, [this] { OnOpenRemoteProject(); });
    c.SetHandler(ID_CLOSE_REMOTE_PROJECT, [this] { OnCloseRemoteProject(); });
    c.SetHandler(ID_DELETE_LOCAL_COPY, [this] { OnDeleteLocalCopy(); });
    c.SetRule(ID_OPEN_REMOTE_PROJECT, [] { return RemoteProjectsOn(); });
    c.SetRule(ID_CLOSE_REMOTE_PROJECT, [this] { return RemoteProjectsOn() && m_exchange.CanExport(); });
    c.SetRule(ID_DELETE_LOCAL_COPY, [this] {
        const COffer* unit = m_doc.GetOffer();
        return RemoteProjectsOn() && m_exchange.CanExport() && unit->Header().Locked.value_or(-1) >= 0;
    });
    connect(&m_offers, &COfferCommands::UnitSaved, this, &CRemoteProjectCommands::StartRemoteUpload);
    connect(&m_offers, &COfferCommands::UnitDeleted, this, [this](bool unitsRemain) {
        if (unitsRemain)
            StartRemoteUpload();
        else
            RemoveRemoteOffer();
    });
    connect(this, &CRemoteProjectCommands::UploadFinished, this, &CRemoteProjectCommands::OnUploadFinished,
            Qt::QueuedConnection);
    m_frame.UpdateCommandStates();
}

bool CRemoteProjectCommands::RemoteProjectsOn()
{
    return GetParamNumber(QStringLiteral("REMOTEPROJECT")) == kRemoteProjectsOn;
}

int CRemoteProjectCommands::ProfileUser(int fallback)
{
    return Profile::App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("IDUTENTE"), fallback);
}

QString CRemoteProjectCommands::ProfileAgency()
{
    return Profile::App().GetProfileString(QStringLiteral("Options"), QStringLiteral("AGENZIA"), QStringLiteral("0000"));
}

bool CRemoteProjectCommands::PrepareUpload(int job, RemoteUploadTicket& ticket)
{
    // An offer without a price cannot be exported: say so rather than send nothing in silence;
    // after a save in the status bar, as the outcome of that upload would be.
    if (!m_exchange.CanExport()) {
        const QString reason = g_Language.GetText(kTextUploadFailedStatus) + QStringLiteral(": ") + g_Language.GetText(kTextNoPrice);
        if (job == CRemoteUpload::kOwnUpload)
            m_frame.statusBar()->showMessage(reason, kStatusMessageMs);
        else
            ShowError(reason);
        return false;
    }
    if (!m_exchange.OnExportOffer(false))
        return false;   // the export has told why
    CRemoteUpload upload(m_databases.m_dbOfferte);
    QString error;
    if (upload.Prepare(job, *m_doc.GetOffer(), m_exchange.LastExport(), ProfileAgency(), ProfileUser(-1), ticket, error))
        return true;
    if (!error.isEmpty())
        ShowError(error);
    return false;
}

void CRemoteProjectCommands::StartRemoteUpload()
{
    COffer& unit = *m_doc.GetOffer();
    // Without a cloud configuration the cloud functions are inert: nothing to send, nothing to tell.
    if (!m_cloud.IsConfigured() || !CRemoteUpload(m_databases.m_dbOfferte).WantsUploadAfterSave(unit))
        return;
    RemoteUploadTicket ticket;
    if (!PrepareUpload(CRemoteUpload::kOwnUpload, ticket))
        return;
    unit.SetExportState(CRemoteUpload::kExported);
    CCloudManager* cloud = &m_cloud;
    m_worker->Enqueue([this, cloud, ticket] {
        QString error;
        bool unreachable = false;
        const bool sent = CRemoteUpload::Send(*cloud, ticket, error, unreachable);
        emit UploadFinished(ticket.idOffer, sent ? CRemoteUpload::kUploaded : CRemoteUpload::kExportFailed, error);
    });
}

void CRemoteProjectCommands::RemoveRemoteOffer()
{
    const COfferteRowAccessor& h = m_doc.GetOffer()->Header();
    if (!m_cloud.IsConfigured() || !RemoteProjectsOn() || h.IDOffer < 0 || h.Locked.value_or(-1) >= 0 || !h.Export.has_value())
        return;   // never uploaded, or a copy of someone else's project
    RemoteOfferInfo info;
    info.codagenzia = ProfileAgency();
    info.idutente = ProfileUser(-1);
    info.anno = h.ANNO;
    info.progr = h.PROGR;
    info.idofferta = h.IDOffer;
    CCloudManager* cloud = &m_cloud;
    m_worker->Enqueue([this, cloud, info] {
        CRemoteOfferTable table(*cloud);
        if (!table.Delete(info) && table.LastError().code != CloudTableClient::kNotFound)
            emit UploadFinished(-1, CRemoteUpload::kExportFailed, table.LastErrorText());
    });
}

void CRemoteProjectCommands::RecordExport(qint64 idOffer, int exportState)
{
    COffer& unit = *m_doc.GetOffer();
    if (unit.Header().IDOffer == idOffer && exportState != CRemoteUpload::kExportFailed)
        unit.SetExportState(exportState);
}

void CRemoteProjectCommands::OnUploadFinished(qint64 idOffer, int exportState, const QString& error)
{
    RemoteUploadTicket ticket;
    ticket.job = CRemoteUpload::kOwnUpload;
    ticket.idOffer = idOffer;
    QString finishError;
    const int state = idOffer < 0 ? CRemoteUpload::kExportFailed
                                  : CRemoteUpload(m_databases.m_dbOfferte)
                                        .Finish(ticket, exportState != CRemoteUpload::kExportFailed, finishError);
    RecordExport(idOffer, state);
    if (state == CRemoteUpload::kExportFailed)
        m_frame.statusBar()->showMessage(
            g_Language.GetText(kTextUploadFailedStatus) + QStringLiteral(": ") + (error.isEmpty() ? finishError : error).trimmed(),
            kStatusMessageMs);
    else
        m_frame.statusBar()->showMessage(g_Language.GetText(kTextUploaded), kStatusMessageMs);
}

void CRemoteProjectCommands::WaitForUploads()
{
    m_worker->WaitIdle();
    QCoreApplication::sendPostedEvents(this);
}

int CRemoteProjectCommands::UploadNow(int job)
{
    RemoteUploadTicket ticket;
    if (!PrepareUpload(job, ticket))
        return CRemoteUpload::kExportFailed;
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
    bool sent = false;
    QString error;
    {
        WorkFeedback feedback;
        CWaitDialog wait(feedback, QString(), g_Language.GetText(kTextTalking), &m_frame);
        m_worker->Enqueue([&] {
            bool unreachable = false;
            sent = CRemoteUpload::Send(m_cloud, ticket, error, unreachable, &cancel);
            done = true;
        });
        // Earlier uploads queued on the worker run first; Cancel stops this one's transfer.
        while (!done.load()) {
            CWaitDialog::Pump();
            if (!feedback.KeepGoing())
                cancel = true;
            QThread::msleep(kPollMs);
        }
    }
    QString finishError;
    const int state = CRemoteUpload(m_databases.m_dbOfferte).Finish(ticket, sent, finishError);
    RecordExport(ticket.idOffer, state);
    if (state == CRemoteUpload::kExportFailed)
        ShowError(g_Language.GetText(kTextUploadFailed) + QStringLiteral("\n") + (error.isEmpty() ? finishError : error));
    return state;
}

bool CRemoteProjectCommands::OnOpenRemoteProject()
{
    if (!RemoteProjectsOn() || !m_offers.MayDropUnit())
        return false;
    m_cloud.SelectCloudCompany(static_cast<int>(GetParamNumber(QStringLiteral("COMPANY"))));
    const bool internalUse =
        std::abs(Profile::App().GetProfileInt(QStringLiteral("OPTIONS"), GetParamText(QStringLiteral("USOINTERNO")), 0)) >=
        kInternalUse;
    QString error;
    std::vector<RemoteAgency> agencies =
        CRemoteProjectList::Agencies(m_databases.m_dbMacchine, internalUse,
                                     static_cast<int>(GetParamNumber(QStringLiteral("COMPANY"))), ProfileAgency(), error);
    if (!error.isEmpty())
        ShowError(error);
    CDlgRemoteProject dialog(m_cloud, std::move(agencies), g_Language, QDate::currentDate().year(), &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    RemoteOpenRequest request;
    request.project = dialog.Selected();
    request.userId = ProfileUser(0);
    request.agency = ProfileAgency();
    request.remoteFolder = WorkingFolders::ForApplication().Resolve(kRemoteFolderName);
    request.userName = g_strUserName;
    request.installationVersion =
        QString::number(Profile::App().GetProfileInt(QStringLiteral("OPTIONS"), QStringLiteral("VERSION"), -1));
    request.year = QDate::currentDate().year();
    RemoteOpenResult result;
    {
        WorkFeedback feedback;
        CWaitDialog wait(feedback, QString(), g_Language.GetText(kTextTalking), &m_frame);
        CWaitDialog::Pump();
        result = CRemoteProjectOpen(m_databases.m_dbOfferte, m_cloud).Run(request);
    }
    if (result.releaseFailed)
        ShowWarning(g_Language.GetText(kTextReleaseFailed));
    switch (result.outcome) {
    case RemoteOpenResult::Outcome::Opened:
        if (result.revisedLocalOffer)
            ShowInfo(g_Language.GetText(kTextLocalExists));
        return m_offers.OnFileOpen(result.newOffer);
    case RemoteOpenResult::Outcome::Taken:
        ShowWarning(QString::fromUtf8(kTaken));
        return false;
    case RemoteOpenResult::Outcome::BlobMissing:
        ShowError(QString::fromUtf8(kNotAvailable));
        return false;
    case RemoteOpenResult::Outcome::UnpackFailed:
        ShowError(QString::fromUtf8(kUnpackFailed) + QStringLiteral("\n") + result.error);
        return false;
    case RemoteOpenResult::Outcome::Failed:
        ShowError(result.error);
        return false;
    }
    return false;
}

bool CRemoteProjectCommands::OnCloseRemoteProject()
{
    if (!RemoteProjectsOn() || !MessageSink::Current().Ask(QString(), g_Language.GetText(kTextCloseQuestion), false))
        return false;
    if (UploadNow(CRemoteUpload::kShareOwn) != CRemoteUpload::kSharedBack)
        return false;
    m_offers.StartEmptyOffer();
    return true;
}

bool CRemoteProjectCommands::OnDeleteLocalCopy()
{
    if (!RemoteProjectsOn() || !MessageSink::Current().Ask(QString(), g_Language.GetText(kTextGiveBackQuestion), false))
        return false;
    COffer& unit = *m_doc.GetOffer();
    m_doc.UpdateAllViews(nullptr, HINT_STORE_VIEWS);
    COfferStore store(m_databases);
    const bool newOffer = unit.m_bNewOffer;
    const bool newUnit = unit.m_bNewUnit;
    unit.m_bNewOffer = false;
    unit.m_bNewUnit = false;
    const bool saved = store.Save(unit);
    unit.m_bNewOffer = newOffer;
    unit.m_bNewUnit = newUnit;
    if (!saved || UploadNow(CRemoteUpload::kGiveBack) == CRemoteUpload::kExportFailed)
        return false;
    const int idOffer = unit.Header().IDOffer;
    while (!unit.m_unitRows.empty()) {
        COffer first;
        first.m_bTemplateMode = false;
        if (!store.LoadUnit(first, idOffer, -1, false) || !store.DeleteUnit(first))
            return false;   // the store has told why
        unit.m_unitRows = first.m_unitRows;
    }
    m_offers.StartEmptyOffer();
    return true;
}
