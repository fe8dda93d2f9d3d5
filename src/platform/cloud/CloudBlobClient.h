#pragma once
// The client of the storage service's blob service (REST, Shared Key): block blobs put from a
// file, got into a file (which is replaced only once the whole blob has arrived) and deleted;
// a container missing at the first upload is created. Failures are the service's own message
// ("The specified blob does not exist." for a missing blob) with its HTTP status, or the
// network failure. Borrows the HTTP layer and the signer; holds no per-request state.
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudHttp.h"

#include <QString>
#include <atomic>
#include <utility>
#include <vector>

class SharedKeySigner;

class CloudBlobClient
{
public:
    static constexpr int kNotFound = 404;
    static constexpr int kConflict = 409;

    CloudBlobClient(const CloudHttp& http, const SharedKeySigner& signer, QString endpoint);

    // True also when the container exists already.
    bool CreateContainer(const QString& container, CloudError& error) const;
    bool PutBlob(const QString& container, const QString& blob, const QString& file, CloudError& error,
                 const std::atomic<bool>* cancel = nullptr) const;
    bool GetBlob(const QString& container, const QString& blob, const QString& file, CloudError& error,
                 const std::atomic<bool>* cancel = nullptr) const;
    bool DeleteBlob(const QString& container, const QString& blob, CloudError& error) const;

private:
    bool Send(CloudHttpRequest& request, const QString& resource, const std::vector<std::pair<QString, QString>>& query,
              CloudHttpResponse& response, CloudError& error) const;
    bool PutOnce(const QString& container, const QString& blob, const QString& file, CloudError& error,
                 const std::atomic<bool>* cancel) const;
    static bool ServiceError(const CloudHttpResponse& response, CloudError& error);

    const CloudHttp& m_http;
    const SharedKeySigner& m_signer;
    QString m_endpoint;
    QString m_basePath;
};
