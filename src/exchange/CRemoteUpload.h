#pragma once
// The upload of an offer to the company's cloud storage, in three steps so that only the middle
// one touches the network and may run on a worker: Prepare (UI thread: the rules of the upload,
// EXPORT 0 in the offers archive, the remote-offer record from the offer and its unit rows, a
// snapshot of the exported zip), Send (any thread: the remote-offer save, then the snapshot is
// deleted) and Finish (UI thread: EXPORT 1, or 2 for a shared own offer; a failure leaves 0).
// The key of a give-back (job 5) is the owner's, read from the copy's BLOBNAME in full, so it
// always addresses the owner's entity. SQL is bound. Borrows the offers session.
#include "exchange/RemoteUploadTicket.h"

#include <QString>
#include <atomic>

class CCloudManager;
class CDBCmdBase;
class COffer;

class CRemoteUpload
{
public:
    enum Job { kOwnUpload = 2, kShareOwn = 4, kGiveBack = 5 };
    enum ExportState { kExportFailed = -1, kExported = 0, kUploaded = 1, kSharedBack = 2 };

    explicit CRemoteUpload(CDBCmdBase& offers) : m_offers(offers) {}

    // Whether a save of `unit` is followed by an upload: cloud projects switched on
    // (REMOTEPROJECT 1), the unit not computed by a regression test, the offer not imported
    // from another installation, the user's own (LOCKED below 0) and not already given back
    // as shared.
    bool WantsUploadAfterSave(const COffer& unit) const;
    // False with an empty `error` when the job has nothing to do (an own offer already shared).
    bool Prepare(int job, const COffer& unit, const QString& exportedZip, const QString& agency, int user,
                 RemoteUploadTicket& ticket, QString& error);
    // The cloud save; `unreachable` when the service could not be reached (the manager is then
    // marked not ready). `cancel` (may be null) stops the transfer. Deletes the snapshot.
    static bool Send(CCloudManager& cloud, const RemoteUploadTicket& ticket, QString& error, bool& unreachable,
                     const std::atomic<bool>* cancel = nullptr);
    // Records the outcome in the offers archive; the offer's new upload state.
    int Finish(const RemoteUploadTicket& ticket, bool sent, QString& error);

private:
    bool FillGiveBack(RemoteUploadTicket& ticket, QString& error);
    void FillTotals(RemoteUploadTicket& ticket);
    bool SetExport(qint64 idOffer, int state, QString& error);

    CDBCmdBase& m_offers;
};
