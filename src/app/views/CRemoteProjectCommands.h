#pragma once
// The frame's commands of the shared cloud projects (the cloud bar): "Apri progetto condiviso"
// chooses a project in the remote-project dialog, takes it and opens it as a local offer;
// "Chiudi progetto condiviso" gives the open offer back to the company as shared and starts an
// empty offer; "Elimina copia locale" saves a taken copy, gives it back to its owner and deletes
// it here. After every save of an own offer (and a unit deletion that leaves units) the offer is
// uploaded as a private remote offer: exported and set aside on the UI thread, sent by the one
// upload worker, and the outcome recorded on the UI thread again (a failure is shown in the
// status bar); deleting the last unit of an own offer removes its remote offer. The give-back
// commands wait for their upload with a wait dialog. Every cloud command does nothing unless
// cloud projects are switched on (REMOTEPROJECT 1).
// Registers itself on the frame it is built for; borrows frame, document, sessions and commands.
#include "exchange/RemoteUploadTicket.h"
#include "platform/SerialWorker.h"

#include <QObject>
#include <QString>
#include <memory>

class CCloudManager;
class CDatabases;
class CExchangeCommands;
class CMainFrame;
class COfferCommands;
class COvuDoc;

class CRemoteProjectCommands : public QObject
{
    Q_OBJECT
public:
    CRemoteProjectCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases, COfferCommands& offers,
                           CExchangeCommands& exchange, CCloudManager& cloud);
    ~CRemoteProjectCommands() override;

    bool OnOpenRemoteProject();
    bool OnCloseRemoteProject();
    bool OnDeleteLocalCopy();
    // The upload after a save, when the offer is one to upload; queued on the worker.
    void StartRemoteUpload();
    // Waits for the queued uploads and records their outcome (tests, closing the program).
    void WaitForUploads();

    static bool RemoteProjectsOn();

signals:
    // An upload finished on the worker; its outcome is recorded on the UI thread.
    void UploadFinished(qint64 idOffer, int exportState, QString error);

private:
    void Register();
    // Exports the open offer silently and prepares the upload of `job`; false when there is
    // nothing to send (told when it failed).
    bool PrepareUpload(int job, RemoteUploadTicket& ticket);
    // Runs job 4 or 5 now, under a wait dialog; the offer's new upload state.
    int UploadNow(int job);
    // The last unit of an own offer was deleted: its remote offer goes too (on the worker).
    void RemoveRemoteOffer();
    // An upload (or, with idOffer -1, a removal) finished; its outcome on the UI thread.
    void OnUploadFinished(qint64 idOffer, int exportState, const QString& error);
    void RecordExport(qint64 idOffer, int exportState);
    static int ProfileUser(int fallback);
    static QString ProfileAgency();

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    CDatabases& m_databases;
    COfferCommands& m_offers;
    CExchangeCommands& m_exchange;
    CCloudManager& m_cloud;
    std::unique_ptr<SerialWorker> m_worker;
};
