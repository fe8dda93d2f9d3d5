#pragma once
// Opening a shared project of the company as a local offer: a free shared project is taken
// first (a conditional write: if another user took it first, nothing is downloaded); then its
// current blob is downloaded, unpacked, checked and imported as a new offer, and the new offer
// is marked in one transaction (the owner's key in BLOBNAME and LOCKED for a taken copy; a
// revision of the older local offer for the owner's own). Every failure after taking the
// project gives it back (private to its owner, as a failed download always did), so no project
// stays taken by a copy that was never made. SQL is bound. Borrows session and cloud; UI thread.
#include "exchange/RemoteOfferInfo.h"

#include <QString>

class CCloudManager;
class CDBCmdBase;

struct RemoteOpenRequest
{
    RemoteOfferInfo project;    // as chosen in the remote-project dialog
    int userId = 0;             // the profile's user id
    QString agency;             // the profile's agency code
    QString remoteFolder;       // where RemoteTXP.zip is downloaded to
    QString userName;           // OPER of the new offer
    QString installationVersion;
    int year = 0;               // ANNO of the new offer
};

struct RemoteOpenResult
{
    enum class Outcome { Opened, Taken, BlobMissing, Failed, UnpackFailed };
    Outcome outcome = Outcome::Failed;
    qint64 newOffer = -1;
    bool revisedLocalOffer = false;   // the owner's older local offer exists: the new one is its revision
    bool releaseFailed = false;       // the project could not be given back after a failure, or made private
    QString error;
};

class CRemoteProjectOpen
{
public:
    static constexpr const char* kZipName = "RemoteTXP.zip";
    static constexpr const char* kTransferName = "RemoteTXP.txp";

    CRemoteProjectOpen(CDBCmdBase& offers, CCloudManager& cloud) : m_offers(offers), m_cloud(cloud) {}

    RemoteOpenResult Run(const RemoteOpenRequest& request);

private:
    struct LocalOffer
    {
        bool exists = false;
        QString progrs;
    };

    bool Download(const RemoteOpenRequest& request, const QString& zip, RemoteOpenResult& result);
    bool Import(const RemoteOpenRequest& request, const QString& zip, RemoteOpenResult& result);
    bool Mark(const RemoteOpenRequest& request, const LocalOffer& local, RemoteOpenResult& result);
    LocalOffer FindLocal(const RemoteOpenRequest& request);
    void Release(const RemoteOpenRequest& request, bool taken, RemoteOpenResult& result);
    // The number text of a revision: the older one's up to its "-rev", then "-rev" and the new key.
    static QString RevisionNumber(const QString& older, qint64 newOffer);

    CDBCmdBase& m_offers;
    CCloudManager& m_cloud;
};
