#include "platform/cloud/CloudHttp.h"

#include "platform/cloud/CloudConfig.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

constexpr long kLowSpeedBytesPerSecond = 1;

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer
{
    CURL* curl = nullptr;
    CloudHttpResponse* response = nullptr;
    QFile* source = nullptr;
    const QByteArray* body = nullptr;
    qint64 bodyOffset = 0;
    QSaveFile* target = nullptr;
    bool targetFailed = false;
    const std::atomic<bool>* cancel = nullptr;

    bool Success() const
    {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        return status >= 200 && status < 300;
    }
};

size_t OnWrite(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t->target && t->Success()) {
        if (t->target->write(data, static_cast<qint64>(bytes)) != static_cast<qint64>(bytes)) {
            t->targetFailed = true;
            return 0;
        }
        return bytes;
    }
    t->response->body.append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

size_t OnRead(char* buffer, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const qint64 room = static_cast<qint64>(size * count);
    if (t->source) {
        const qint64 read = t->source->read(buffer, room);
        return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
    }
    const qint64 n = std::min(room, static_cast<qint64>(t->body->size()) - t->bodyOffset);
    memcpy(buffer, t->body->constData() + t->bodyOffset, static_cast<size_t>(n));
    t->bodyOffset += n;
    return static_cast<size_t>(n);
}

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const QByteArray line(data, static_cast<qsizetype>(bytes));
    const qsizetype colon = line.indexOf(':');
    if (colon > 0)
        t->response->headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

struct CurlDeleter
{
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter
{
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

CloudHttp::CloudHttp(int connectTimeoutSeconds, int stallTimeoutSeconds)
    : m_connectTimeout(connectTimeoutSeconds), m_stallTimeout(stallTimeoutSeconds)
{
    InitCurlOnce();
}

QString CloudHttp::TransportText(int curlCode, const QString& detail)
{
    QString text;
    switch (curlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
        text = QStringLiteral("Host not found");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        text = QStringLiteral("Connection timed out");
        break;
    case CURLE_COULDNT_CONNECT:
        text = QStringLiteral("Connection refused");
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("Operation cancelled");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
        text = QStringLiteral("Secure connection failed");
        break;
    default:
        text = QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    }
    return detail.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, detail);
}

bool CloudHttp::Perform(const CloudHttpRequest& request, CloudHttpResponse& response, CloudError& error) const
{
    response = CloudHttpResponse{};
    const QUrl url(request.url);
    const bool plainAllowed = CloudConfig::IsLoopbackHost(url.host());
    if (url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && plainAllowed)) {
        error = {0, QStringLiteral("Refused to send to %1: only https is spoken outside this machine").arg(url.host()), true};
        return false;
    }
    // One handle per thread, reset between requests: it keeps its connections open, so the
    // requests of one operation do not each pay for a new connection (and TLS handshake).
    static thread_local std::unique_ptr<CURL, CurlDeleter> handle;
    if (handle)
        curl_easy_reset(handle.get());
    else
        handle.reset(curl_easy_init());
    CURL* const curlHandle = handle.get();
    if (!curlHandle) {
        error = {0, QStringLiteral("The transfer library could not start a request"), true};
        return false;
    }
    Transfer t;
    t.curl = curlHandle;
    t.response = &response;
    t.cancel = request.cancel;
    QFile source(request.uploadFile);
    std::unique_ptr<QSaveFile> target;
    const bool sendsBody = request.method == "PUT" || request.method == "POST" || request.method == "MERGE";
    if (!request.uploadFile.isEmpty()) {
        if (!source.open(QIODevice::ReadOnly)) {
            error = {0, QStringLiteral("The file %1 cannot be read: %2").arg(request.uploadFile, source.errorString())};
            return false;
        }
        t.source = &source;
    }
    t.body = &request.body;
    if (!request.downloadFile.isEmpty()) {
        target = std::make_unique<QSaveFile>(request.downloadFile);
        if (!target->open(QIODevice::WriteOnly)) {
            error = {0, QStringLiteral("The file %1 cannot be written: %2").arg(request.downloadFile, target->errorString())};
            return false;
        }
        t.target = target.get();
    }
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers)
        list = curl_slist_append(list, (name + ": " + value).constData());
    list = curl_slist_append(list, "Expect:");
    headers.reset(list);
    char detail[CURL_ERROR_SIZE] = {0};
    const QByteArray urlText = request.url.toUtf8();
    CURL* c = curlHandle;
    curl_easy_setopt(c, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, plainAllowed ? "http,https" : "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_connectTimeout));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_stallTimeout));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    if (sendsBody) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, OnRead);
        curl_easy_setopt(c, CURLOPT_READDATA, &t);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE,
                         static_cast<curl_off_t>(t.source ? source.size() : request.body.size()));
    }
    if (request.method != "GET" && request.method != "PUT")
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData());
    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (t.targetFailed) {
        error = {0, QStringLiteral("The file %1 cannot be written: %2").arg(request.downloadFile, target->errorString())};
        return false;
    }
    if (code != CURLE_OK) {
        error = {static_cast<int>(code), TransportText(code, QString::fromUtf8(detail)), true};
        return false;
    }
    if (target && t.Success() && !target->commit()) {
        error = {0, QStringLiteral("The file %1 cannot be written: %2").arg(request.downloadFile, target->errorString())};
        return false;
    }
    return true;
}
