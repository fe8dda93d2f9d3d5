#pragma once
// One HTTP request to the cloud storage service over libcurl: the body from memory or a file,
// the answer into memory or, when it is a success, into a file that replaces the target only
// once it is complete. Redirects are not followed; only https is spoken, and plain http only
// towards the loopback interface. Network failures become the texts the callers look for:
// "Host not found", "Connection timed out", "Connection refused", "Operation cancelled".
// Stateless between requests: one object may serve any thread, one request at a time per call.
#include "platform/cloud/CloudError.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <atomic>
#include <utility>
#include <vector>

struct CloudHttpRequest
{
    QByteArray method = "GET";
    QString url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;   // sent as given
    QByteArray body;              // sent when uploadFile is empty (PUT/POST/MERGE)
    QString uploadFile;           // sent as the body when set
    QString downloadFile;         // a 2xx answer's body is written here when set
    const std::atomic<bool>* cancel = nullptr;   // set by another thread to abort the transfer
};

struct CloudHttpResponse
{
    long status = 0;
    QHash<QByteArray, QByteArray> headers;   // names in lower case
    QByteArray body;                         // the body (of a failure, when downloading)
};

class CloudHttp
{
public:
    CloudHttp(int connectTimeoutSeconds, int stallTimeoutSeconds);

    // False with `error` when no answer came (network) ; an answer of any status is true.
    bool Perform(const CloudHttpRequest& request, CloudHttpResponse& response, CloudError& error) const;

    // The text of a transfer failure by libcurl code, with libcurl's detail when it adds one.
    static QString TransportText(int curlCode, const QString& detail);

private:
    int m_connectTimeout;
    int m_stallTimeout;
};
