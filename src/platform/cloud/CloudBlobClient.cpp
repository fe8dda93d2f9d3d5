#include "platform/cloud/CloudBlobClient.h"

#include "platform/cloud/SharedKeySigner.h"

#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const QByteArray kVersion = "2019-02-02";
const QByteArray kOctets = "application/octet-stream";

QString XmlMessage(const QByteArray& body)
{
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Message"))
            return xml.readElementText();
    }
    return {};
}

} // namespace

CloudBlobClient::CloudBlobClient(const CloudHttp& http, const SharedKeySigner& signer, QString endpoint)
    : m_http(http), m_signer(signer), m_endpoint(std::move(endpoint))
{
    while (m_endpoint.endsWith(QLatin1Char('/')))
        m_endpoint.chop(1);
    m_basePath = QUrl(m_endpoint).path();
}

bool CloudBlobClient::ServiceError(const CloudHttpResponse& response, CloudError& error)
{
    if (response.status >= 200 && response.status < 300)
        return false;
    QString text = XmlMessage(response.body);
    if (text.isEmpty())
        text = QString::fromUtf8(response.headers.value("x-ms-error-code"));
    if (text.isEmpty())
        text = QStringLiteral("The blob service answered HTTP %1").arg(response.status);
    error = {static_cast<int>(response.status), text.section(QLatin1Char('\n'), 0, 0).trimmed(), false};
    return true;
}

bool CloudBlobClient::Send(CloudHttpRequest& request, const QString& resource,
                           const std::vector<std::pair<QString, QString>>& query, CloudHttpResponse& response,
                           CloudError& error) const
{
    const QString path = m_basePath + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(resource, "/"));
    QString queryText;
    for (const auto& [name, value] : query)
        queryText += (queryText.isEmpty() ? QStringLiteral("?") : QStringLiteral("&")) + name + QLatin1Char('=') +
                     QString::fromLatin1(QUrl::toPercentEncoding(value));
    request.url = QUrl(m_endpoint).adjusted(QUrl::RemovePath).toString() + path + queryText;
    request.headers.push_back({"x-ms-date", SharedKeySigner::HttpDate()});
    request.headers.push_back({"x-ms-version", kVersion});
    request.headers.push_back({"Authorization", m_signer.BlobAuthorization(request.method, request.headers, path, query)});
    return m_http.Perform(request, response, error) && !ServiceError(response, error);
}

bool CloudBlobClient::CreateContainer(const QString& container, CloudError& error) const
{
    CloudHttpRequest request;
    request.method = "PUT";
    request.headers.push_back({"Content-Length", "0"});
    CloudHttpResponse response;
    if (Send(request, container, {{QStringLiteral("restype"), QStringLiteral("container")}}, response, error))
        return true;
    return error.code == kConflict && !error.transport;
}

bool CloudBlobClient::PutOnce(const QString& container, const QString& blob, const QString& file, CloudError& error,
                              const std::atomic<bool>* cancel) const
{
    CloudHttpRequest request;
    request.method = "PUT";
    request.uploadFile = file;
    request.cancel = cancel;
    request.headers = {{"Content-Length", QByteArray::number(QFileInfo(file).size())},
                       {"Content-Type", kOctets},
                       {"x-ms-blob-type", "BlockBlob"}};
    CloudHttpResponse response;
    return Send(request, container + QLatin1Char('/') + blob, {}, response, error);
}

bool CloudBlobClient::PutBlob(const QString& container, const QString& blob, const QString& file, CloudError& error,
                              const std::atomic<bool>* cancel) const
{
    if (!QFileInfo(file).isFile()) {
        error = {0, QStringLiteral("The file %1 does not exist").arg(file)};
        return false;
    }
    if (PutOnce(container, blob, file, error, cancel))
        return true;
    if (error.transport || error.code != kNotFound)
        return false;
    return CreateContainer(container, error) && PutOnce(container, blob, file, error, cancel);
}

bool CloudBlobClient::GetBlob(const QString& container, const QString& blob, const QString& file, CloudError& error,
                              const std::atomic<bool>* cancel) const
{
    CloudHttpRequest request;
    request.method = "GET";
    request.downloadFile = file;
    request.cancel = cancel;
    CloudHttpResponse response;
    return Send(request, container + QLatin1Char('/') + blob, {}, response, error);
}

bool CloudBlobClient::DeleteBlob(const QString& container, const QString& blob, CloudError& error) const
{
    CloudHttpRequest request;
    request.method = "DELETE";
    CloudHttpResponse response;
    return Send(request, container + QLatin1Char('/') + blob, {}, response, error);
}
