#pragma once
// The client of the storage service's table service (REST, JSON with minimal metadata, Shared
// Key Lite): list and create tables, read, insert, replace (optionally only while the entity
// still has a given ETag) and delete entities, and query with an OData $filter, following the
// service's continuation headers until every page is read. Failures are the service's own
// message with its HTTP status, or the network failure. Borrows the HTTP layer and the signer;
// holds no per-request state, so one client may serve several threads.
#include "platform/cloud/CloudEntity.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudHttp.h"

#include <QStringList>
#include <atomic>
#include <vector>

class QJsonObject;
class SharedKeySigner;

class CloudTableClient
{
public:
    // The service answers 412 when a conditional write meets a changed entity.
    static constexpr int kPreconditionFailed = 412;
    static constexpr int kNotFound = 404;
    static constexpr int kConflict = 409;

    CloudTableClient(const CloudHttp& http, const SharedKeySigner& signer, QString endpoint);

    bool ListTables(QStringList& names, CloudError& error) const;
    // True also when the table exists already.
    bool CreateTable(const QString& table, CloudError& error) const;
    bool GetEntity(const QString& table, const QString& partitionKey, const QString& rowKey, CloudEntity& out,
                   CloudError& error) const;
    // Creates the entity; its new ETag goes into `entity.etag`. 409 when it exists.
    bool InsertEntity(const QString& table, CloudEntity& entity, CloudError& error) const;
    // Replaces the entity's properties. With `ifMatch` set only while the stored entity still has
    // that ETag (else 412); "*" for any existing one. The new ETag goes into `entity.etag`.
    bool ReplaceEntity(const QString& table, CloudEntity& entity, const QString& ifMatch, CloudError& error) const;
    bool DeleteEntity(const QString& table, const QString& partitionKey, const QString& rowKey, CloudError& error) const;
    bool QueryEntities(const QString& table, const QString& filter, std::vector<CloudEntity>& out,
                       CloudError& error, const std::atomic<bool>* cancel = nullptr) const;

    // `text` as an OData string literal: in single quotes, each single quote doubled.
    static QString Literal(const QString& text);

private:
    bool Send(const QByteArray& method, const QString& resource, const QString& query, const QByteArray& body,
              const QByteArray& ifMatch, CloudHttpResponse& response, CloudError& error,
              const std::atomic<bool>* cancel = nullptr) const;
    QString EntityResource(const QString& table, const QString& partitionKey, const QString& rowKey) const;
    static bool ServiceError(const CloudHttpResponse& response, CloudError& error);
    static QByteArray EntityJson(const CloudEntity& entity);
    static CloudEntity EntityFromJson(const QJsonObject& object);

    const CloudHttp& m_http;
    const SharedKeySigner& m_signer;
    QString m_endpoint;
    QString m_basePath;
};
