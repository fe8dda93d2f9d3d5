#include "platform/cloud/SharedKeySigner.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

QByteArray HeaderValue(const std::vector<std::pair<QByteArray, QByteArray>>& headers, const char* name)
{
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

} // namespace

SharedKeySigner::SharedKeySigner(QString account, const QString& keyBase64) : m_account(std::move(account))
{
    const auto decoded = QByteArray::fromBase64Encoding(keyBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded)
        m_key = *decoded;
}

QByteArray SharedKeySigner::Hmac(const QByteArray& key, const QByteArray& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.constData()), static_cast<size_t>(text.size()), digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length)).toBase64();
}

QByteArray SharedKeySigner::HttpDate()
{
    return QLocale::c()
        .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

QByteArray SharedKeySigner::BlobAuthorization(const QByteArray& method,
                                              const std::vector<std::pair<QByteArray, QByteArray>>& headers,
                                              const QString& path,
                                              const std::vector<std::pair<QString, QString>>& query) const
{
    QByteArray length = HeaderValue(headers, "Content-Length");
    if (length == "0")
        length.clear();
    QByteArray text = method + "\n" + HeaderValue(headers, "Content-Encoding") + "\n" +
                      HeaderValue(headers, "Content-Language") + "\n" + length + "\n" +
                      HeaderValue(headers, "Content-MD5") + "\n" + HeaderValue(headers, "Content-Type") + "\n" +
                      "\n" /* Date: x-ms-date is used */ + HeaderValue(headers, "If-Modified-Since") + "\n" +
                      HeaderValue(headers, "If-Match") + "\n" + HeaderValue(headers, "If-None-Match") + "\n" +
                      HeaderValue(headers, "If-Unmodified-Since") + "\n" + HeaderValue(headers, "Range") + "\n";
    std::vector<std::pair<QByteArray, QByteArray>> msHeaders;
    for (const auto& [n, v] : headers)
        if (n.toLower().startsWith("x-ms-"))
            msHeaders.emplace_back(n.toLower(), v.trimmed());
    std::sort(msHeaders.begin(), msHeaders.end());
    for (const auto& [n, v] : msHeaders)
        text += n + ":" + v + "\n";
    text += "/" + m_account.toUtf8() + path.toUtf8();
    std::vector<std::pair<QString, QString>> params;
    for (const auto& [n, v] : query)
        params.emplace_back(n.toLower(), v);
    std::sort(params.begin(), params.end());
    for (const auto& [n, v] : params)
        text += "\n" + n.toUtf8() + ":" + v.toUtf8();
    return "SharedKey " + m_account.toUtf8() + ":" + Hmac(m_key, text);
}

QByteArray SharedKeySigner::TableAuthorization(const QByteArray& date, const QString& path) const
{
    const QByteArray text = date + "\n/" + m_account.toUtf8() + path.toUtf8();
    return "SharedKeyLite " + m_account.toUtf8() + ":" + Hmac(m_key, text);
}
