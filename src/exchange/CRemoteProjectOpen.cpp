#include "exchange/CRemoteProjectOpen.h"

#include "exchange/CCloudManager.h"
#include "exchange/CRemoteOfferTable.h"
#include "exchange/COfferImport.h"
#include "exchange/SingleFileZip.h"
#include "exchange/TransferFileReader.h"
#include "platform/CDBCmdBase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {
const QLatin1String kBlobMissing("The specified blob does not exist");
const QLatin1String kRevision("-rev");
} // namespace

QString CRemoteProjectOpen::RevisionNumber(const QString& older, qint64 newOffer)
{
    const qsizetype at = older.indexOf(kRevision);
    return (at > 0 ? older.left(at) : older) + kRevision + QString::number(newOffer);
}

void CRemoteProjectOpen::Release(const RemoteOpenRequest& request, bool taken, RemoteOpenResult& result)
{
    if (!taken)
        return;
    CRemoteOfferTable table(m_cloud);
    if (!table.Unshare(request.project.rowkey))
        result.releaseFailed = true;
}

CRemoteProjectOpen::LocalOffer CRemoteProjectOpen::FindLocal(const RemoteOpenRequest& request)
{
    LocalOffer local;
    const RemoteOfferInfo& p = request.project;
    if (p.idutente != request.userId || p.codagenzia != request.agency || p.idofferta == -1)
        return local;
    DbQuery q;
    if (m_offers.OpenQuery(q, QStringLiteral("SELECT IDOFFER, PROGRS FROM OFFERTE WHERE IDOFFER = ?"), {p.idofferta}) &&
        !q.IsEOF()) {
        local.exists = true;
        local.progrs = q.GetString(2);
    }
    return local;
}

bool CRemoteProjectOpen::Download(const RemoteOpenRequest& request, const QString& zip, RemoteOpenResult& result)
{
    // The blob named by the entity as it is now: a re-save since the list was read has replaced it.
    CRemoteOfferTable table(m_cloud);
    RemoteOfferInfo current;
    const QString blob = table.Current(request.project.rowkey, current) ? current.blobname : request.project.blobname;
    CloudError error;
    if (m_cloud.DownloadBlob(zip, blob, m_cloud.Container(), error))
        return true;
    result.outcome = error.text.contains(kBlobMissing) || blob.isEmpty() ? RemoteOpenResult::Outcome::BlobMissing
                                                                         : RemoteOpenResult::Outcome::Failed;
    result.error = error.Formatted();
    return false;
}

bool CRemoteProjectOpen::Import(const RemoteOpenRequest& request, const QString& zip, RemoteOpenResult& result)
{
    const QString transfer = QDir(request.remoteFolder).filePath(QString::fromLatin1(kTransferName));
    QString error;
    TransferDocument document;
    if (!SingleFileZip::UnzipSingleFile(zip, transfer, error) ||
        TransferFileReader::ReadFile(transfer, document, error) != TransferFileReader::Outcome::Read) {
        result.outcome = RemoteOpenResult::Outcome::UnpackFailed;
        result.error = error;
        return false;
    }
    OfferImportRequest import;
    // A number of its own until the offer is marked (the cloud's number may be in use here).
    import.numberText = QStringLiteral("R%1").arg(QDateTime::currentMSecsSinceEpoch());
    import.userName = request.userName;
    import.filePath = transfer;
    import.installationVersion = request.installationVersion;
    import.year = request.year;
    COfferImport importer(m_offers);
    if (importer.Import(document, import, nullptr, error) != COfferImport::Result::Imported) {
        result.outcome = RemoteOpenResult::Outcome::Failed;
        result.error = error;
        return false;
    }
    result.newOffer = importer.NewOfferKey();
    return true;
}

bool CRemoteProjectOpen::Mark(const RemoteOpenRequest& request, const LocalOffer& local, RemoteOpenResult& result)
{
    const RemoteOfferInfo& p = request.project;
    const bool taken = p.shared == RemoteOfferInfo::kSharedFree;
    int locked = taken ? p.idutente : -1;
    if (taken && request.userId == p.idutente) {
        CRemoteOfferTable table(m_cloud);
        if (table.Unshare(p.rowkey))
            locked = -1;
        else
            result.releaseFailed = true;
    }
    const qint64 k = result.newOffer;
    if (!m_offers.BeginTransaction()) {
        result.error = m_offers.LastError();
        return false;
    }
    bool ok = true;
    if (!local.exists) {
        ok = taken ? m_offers.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET LOCKED = ?, BLOBNAME = ?, PROGRS = ? WHERE IDOFFER = ?"),
                                         {locked, p.rowkey, p.OffertaS, k})
                   : m_offers.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET PROGRS = ? WHERE IDOFFER = ?"), {p.OffertaS, k});
    } else {
        result.revisedLocalOffer = true;
        const QString number = RevisionNumber(local.progrs, k);
        const int revision = p.revisione.toInt();
        if (taken)
            ok = m_offers.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET LOCKED = ?, EXPORT = 1 WHERE IDOFFER = ?"),
                                     {locked, p.idofferta}) &&
                 m_offers.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET PROGRS = ?, LOCKED = ?, EXPORT = 1, BLOBNAME = ?, "
                                                    "REVISIONE = ? WHERE IDOFFER = ?"),
                                     {number, locked, p.rowkey, revision, k});
        else
            ok = m_offers.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET PROGRS = ?, REVISIONE = ? WHERE IDOFFER = ?"),
                                     {number, revision, k});
    }
    if (ok && m_offers.CommitTransaction())
        return true;
    result.error = m_offers.LastError();
    m_offers.AbortTransaction();
    return false;
}

RemoteOpenResult CRemoteProjectOpen::Run(const RemoteOpenRequest& request)
{
    RemoteOpenResult result;
    QDir().mkpath(request.remoteFolder);
    const QString zip = QDir(request.remoteFolder).filePath(QString::fromLatin1(kZipName));
    QFile::remove(zip);
    const bool take = request.project.shared == RemoteOfferInfo::kSharedFree;
    if (take) {
        CRemoteOfferTable table(m_cloud);
        switch (table.Lock(request.project.rowkey, request.userId)) {
        case CRemoteOfferTable::LockResult::Locked:
            break;
        case CRemoteOfferTable::LockResult::Taken:
            result.outcome = RemoteOpenResult::Outcome::Taken;
            return result;
        case CRemoteOfferTable::LockResult::Failed:
            result.error = table.LastErrorText();
            return result;
        }
    }
    const LocalOffer local = FindLocal(request);
    if (!Download(request, zip, result) || !Import(request, zip, result)) {
        Release(request, take, result);
        return result;
    }
    if (!Mark(request, local, result)) {
        Release(request, take, result);
        result.outcome = RemoteOpenResult::Outcome::Failed;
        return result;
    }
    result.outcome = RemoteOpenResult::Outcome::Opened;
    return result;
}
