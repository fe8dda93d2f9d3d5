#pragma once
// The shared offers of the company in the cloud: one entity of the table of remote offers per
// offer (its key, the figures of the remote-project list, the sharing state, the name of its
// blob) plus one blob with the zipped transfer file.
// A save never destroys what is shared already: the file goes up under a new blob name, the
// entity is written (conditionally, on the ETag read before, so a project taken meanwhile is
// not overwritten), and only then is the old blob deleted; a failure removes just the new blob.
// Taking a project is a conditional write on the ETag as well: of two users taking it at once,
// exactly one succeeds. Dates are stored in UTC. Filters are built from checked keys with
// quoted literals. Each object keeps its own last error; one object per thread.
#include "exchange/RemoteOfferInfo.h"
#include "platform/cloud/CloudEntity.h"
#include "platform/cloud/CloudError.h"

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

class CCloudManager;

class CRemoteOfferTable
{
public:
    enum class LockResult { Locked, Taken, Failed };
    enum class SaveStep { BlobUploaded, EntityWritten };

    explicit CRemoteOfferTable(CCloudManager& cloud) : m_cloud(cloud) {}

    // Told after each step of a save (progress; the test of the safe order).
    void SetStepObserver(std::function<void(SaveStep)> observer) { m_observer = std::move(observer); }

    // Writes the entity of `info` with `file` as its blob; `cancel` (may be null), set by another
    // thread, stops the blob's transfer (nothing is changed then).
    bool Save(const RemoteOfferInfo& info, const QString& file, const std::atomic<bool>* cancel = nullptr);
    // The offers of `agency` ("-1": every agency), `user` (-1: every user) and `year` (-1: every
    // year), only the shared ones with `sharedOnly`; the count, 0 without partition, -1 on failure.
    int Query(const QString& agency, int user, int year, bool sharedOnly);
    const std::vector<RemoteOfferInfo>& Results() const { return m_results; }
    bool Read(int index, RemoteOfferInfo& info) const;
    // The offer's entity as it is now.
    bool Current(const QString& rowKey, RemoteOfferInfo& info);
    bool Delete(const RemoteOfferInfo& info);
    // Takes the shared offer for `user`: Taken when someone holds it or took it first.
    LockResult Lock(const QString& rowKey, int user);
    // Makes the offer private to its owner again (state -1).
    bool Unshare(const QString& rowKey);

    const CloudError& LastError() const { return m_error; }
    QString LastErrorText() const { return m_error.text.isEmpty() ? QString() : m_error.Formatted(); }

    // The query's filter (exposed for its test).
    static QString Filter(const QString& partition, const QString& agency, int user, int year, bool sharedOnly);
    static RemoteOfferInfo FromEntity(const CloudEntity& entity);

private:
    bool Ready(QString& partition);
    bool Fail(const QString& text);
    CloudEntity ToEntity(const RemoteOfferInfo& info, const QString& partition, const QString& rowKey,
                         const QString& blob) const;
    bool WriteEntity(CloudEntity& entity, bool exists, const QString& etag);
    bool WriteShared(const QString& rowKey, int shared, bool onlyWhenFree, LockResult& result);
    void Step(SaveStep step) const;

    CCloudManager& m_cloud;
    CloudError m_error;
    std::vector<RemoteOfferInfo> m_results;
    std::function<void(SaveStep)> m_observer;
};
