#pragma once
// The storage service's Shared Key authorisation: an HMAC-SHA256 (OpenSSL) of a canonical text
// of the request under the account's access key, sent as "SharedKey <account>:<signature>"
// (blob service) or "SharedKeyLite <account>:<signature>" (table service). Holds the decoded
// key; never exposes it. Immutable after construction; safe on any thread.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

class SharedKeySigner
{
public:
    SharedKeySigner(QString account, const QString& keyBase64);
    bool IsValid() const { return !m_key.isEmpty(); }
    const QString& Account() const { return m_account; }

    // Base64 HMAC-SHA256 of `text` under `key`.
    static QByteArray Hmac(const QByteArray& key, const QByteArray& text);

    // The Authorization value of a blob request. `headers` are those sent (Content-Length,
    // Content-Type, If-Match and every x-ms- header are taken from them); `path` is the URL path
    // as sent, `query` its decoded parameters.
    QByteArray BlobAuthorization(const QByteArray& method, const std::vector<std::pair<QByteArray, QByteArray>>& headers,
                                 const QString& path, const std::vector<std::pair<QString, QString>>& query) const;
    // The Authorization value of a table request dated `date` (the x-ms-date header) at `path`.
    QByteArray TableAuthorization(const QByteArray& date, const QString& path) const;

    // The current time in the form of the x-ms-date header (RFC 1123, GMT).
    static QByteArray HttpDate();

private:
    QString m_account;
    QByteArray m_key;
};
