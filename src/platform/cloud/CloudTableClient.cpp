#include "platform/cloud/CloudTableClient.h"

#include "platform/cloud/SharedKeySigner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

const QByteArray kVersion = "2019-02-02";
const QByteArray kAccept = "application/json;odata=minimalmetadata";
const QByteArray kJson = "application/json";
const QLatin1String kTypeSuffix("@odata.type");
const QLatin1String kString("Edm.String");
const QLatin1String kInt32("Edm.Int32");
const QLatin1String kDouble("Edm.Double");
const QLatin1String kBoolean("Edm.Boolean");

QString ValueText(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

QString InferredType(const QJsonValue& value)
{
    if (value.isBool())
        return kBoolean;
    if (value.isDouble()) {
        const double d = value.toDouble();
        return d == static_cast<double>(static_cast<qint32>(d)) ? QString(kInt32) : QString(kDouble);
    }
    return kString;
}

} // namespace

CloudTableClient::CloudTableClient(const CloudHttp& http, const SharedKeySigner& signer, QString endpoint)
    : m_http(http), m_signer(signer), m_endpoint(std::move(endpoint))
{
    while (m_endpoint.endsWith(QLatin1Char('/')))
        m_endpoint.chop(1);
    m_basePath = QUrl(m_endpoint).path();
}

QString CloudTableClient::Literal(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString CloudTableClient::EntityResource(const QString& table, const QString& partitionKey, const QString& rowKey) const
{
    // Keys are put into the address percent-encoded (quotes and brackets kept), and the same
    // encoded path is signed.
    const QByteArray keep = "'()=,";
    return table + QStringLiteral("(PartitionKey=%1,RowKey=%2)")
                       .arg(QString::fromLatin1(QUrl::toPercentEncoding(Literal(partitionKey), keep)),
                            QString::fromLatin1(QUrl::toPercentEncoding(Literal(rowKey), keep)));
}

bool CloudTableClient::ServiceError(const CloudHttpResponse& response, CloudError& error)
{
    if (response.status >= 200 && response.status < 300)
        return false;
    QString text;
    const QJsonObject root = QJsonDocument::fromJson(response.body).object();
    const QJsonObject odataError = root.value(QStringLiteral("odata.error")).toObject();
    text = odataError.value(QStringLiteral("message")).toObject().value(QStringLiteral("value")).toString();
    if (text.isEmpty())
        text = QString::fromUtf8(response.headers.value("x-ms-error-code"));
    if (text.isEmpty())
        text = QStringLiteral("The table service answered HTTP %1").arg(response.status);
    error = {static_cast<int>(response.status), text.section(QLatin1Char('\n'), 0, 0).trimmed(), false};
    return true;
}

bool CloudTableClient::Send(const QByteArray& method, const QString& resource, const QString& query,
                            const QByteArray& body, const QByteArray& ifMatch, CloudHttpResponse& response,
                            CloudError& error, const std::atomic<bool>* cancel) const
{
    CloudHttpRequest request;
    request.method = method;
    request.url = m_endpoint + QLatin1Char('/') + resource + (query.isEmpty() ? QString() : QLatin1Char('?') + query);
    request.cancel = cancel;
    const QByteArray date = SharedKeySigner::HttpDate();
    request.headers = {{"x-ms-date", date},
                       {"x-ms-version", kVersion},
                       {"Accept", kAccept},
                       {"DataServiceVersion", "3.0;NetFx"},
                       {"MaxDataServiceVersion", "3.0;NetFx"},
                       {"Authorization", m_signer.TableAuthorization(date, m_basePath + QLatin1Char('/') + resource)}};
    if (!body.isEmpty() || method == "PUT" || method == "POST")
        request.headers.push_back({"Content-Type", kJson});
    if (!ifMatch.isEmpty())
        request.headers.push_back({"If-Match", ifMatch});
    if (method == "POST")
        request.headers.push_back({"Prefer", "return-no-content"});
    request.body = body;
    return m_http.Perform(request, response, error) && !ServiceError(response, error);
}

bool CloudTableClient::ListTables(QStringList& names, CloudError& error) const
{
    names.clear();
    QString next;
    do {
        CloudHttpResponse response;
        const QString query = next.isEmpty() ? QString()
                                             : QStringLiteral("NextTableName=") + QUrl::toPercentEncoding(next);
        if (!Send("GET", QStringLiteral("Tables"), query, {}, {}, response, error))
            return false;
        const QJsonArray tables = QJsonDocument::fromJson(response.body).object().value(QStringLiteral("value")).toArray();
        for (const QJsonValue& t : tables)
            names << t.toObject().value(QStringLiteral("TableName")).toString();
        next = QString::fromUtf8(response.headers.value("x-ms-continuation-nexttablename"));
    } while (!next.isEmpty());
    return true;
}

bool CloudTableClient::CreateTable(const QString& table, CloudError& error) const
{
    CloudHttpResponse response;
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("TableName"), table}}).toJson(QJsonDocument::Compact);
    if (Send("POST", QStringLiteral("Tables"), {}, body, {}, response, error))
        return true;
    return error.code == kConflict;
}

QByteArray CloudTableClient::EntityJson(const CloudEntity& entity)
{
    QJsonObject object{{QStringLiteral("PartitionKey"), entity.partitionKey}, {QStringLiteral("RowKey"), entity.rowKey}};
    for (const CloudProperty& p : entity.properties) {
        if (p.type == kInt32)
            object.insert(p.name, p.value.toInt());
        else if (p.type == kDouble) {
            object.insert(p.name, p.value.toDouble());
            object.insert(p.name + kTypeSuffix, p.type);
        } else if (p.type == kBoolean)
            object.insert(p.name, p.value == QLatin1String("true"));
        else {
            object.insert(p.name, p.value);
            if (p.type != kString)
                object.insert(p.name + kTypeSuffix, p.type);
        }
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

CloudEntity CloudTableClient::EntityFromJson(const QJsonObject& object)
{
    CloudEntity entity;
    entity.etag = object.value(QStringLiteral("odata.etag")).toString();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString& name = it.key();
        if (name == QLatin1String("PartitionKey"))
            entity.partitionKey = it.value().toString();
        else if (name == QLatin1String("RowKey"))
            entity.rowKey = it.value().toString();
        else if (!name.startsWith(QLatin1String("odata.")) && !name.endsWith(kTypeSuffix) &&
                 name != QLatin1String("Timestamp")) {
            const QString annotated = object.value(name + kTypeSuffix).toString();
            entity.properties.push_back(
                {name, annotated.isEmpty() ? InferredType(it.value()) : annotated, ValueText(it.value())});
        }
    }
    return entity;
}

bool CloudTableClient::GetEntity(const QString& table, const QString& partitionKey, const QString& rowKey,
                                 CloudEntity& out, CloudError& error) const
{
    CloudHttpResponse response;
    if (!Send("GET", EntityResource(table, partitionKey, rowKey), {}, {}, {}, response, error))
        return false;
    out = EntityFromJson(QJsonDocument::fromJson(response.body).object());
    const QByteArray etag = response.headers.value("etag");
    if (!etag.isEmpty())
        out.etag = QString::fromUtf8(etag);
    return true;
}

bool CloudTableClient::InsertEntity(const QString& table, CloudEntity& entity, CloudError& error) const
{
    CloudHttpResponse response;
    if (!Send("POST", table, {}, EntityJson(entity), {}, response, error))
        return false;
    entity.etag = QString::fromUtf8(response.headers.value("etag"));
    return true;
}

bool CloudTableClient::ReplaceEntity(const QString& table, CloudEntity& entity, const QString& ifMatch,
                                     CloudError& error) const
{
    CloudHttpResponse response;
    if (!Send("PUT", EntityResource(table, entity.partitionKey, entity.rowKey), {}, EntityJson(entity),
              ifMatch.toUtf8(), response, error))
        return false;
    entity.etag = QString::fromUtf8(response.headers.value("etag"));
    return true;
}

bool CloudTableClient::DeleteEntity(const QString& table, const QString& partitionKey, const QString& rowKey,
                                    CloudError& error) const
{
    CloudHttpResponse response;
    return Send("DELETE", EntityResource(table, partitionKey, rowKey), {}, {}, "*", response, error);
}

bool CloudTableClient::QueryEntities(const QString& table, const QString& filter, std::vector<CloudEntity>& out,
                                     CloudError& error, const std::atomic<bool>* cancel) const
{
    out.clear();
    QByteArray nextPartition;
    QByteArray nextRow;
    do {
        QString query = QStringLiteral("$filter=") + QString::fromLatin1(QUrl::toPercentEncoding(filter));
        if (!nextPartition.isEmpty())
            query += QStringLiteral("&NextPartitionKey=%1&NextRowKey=%2")
                         .arg(QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(nextPartition))),
                              QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(nextRow))));
        CloudHttpResponse response;
        if (!Send("GET", table + QStringLiteral("()"), query, {}, {}, response, error, cancel))
            return false;
        const QJsonArray rows = QJsonDocument::fromJson(response.body).object().value(QStringLiteral("value")).toArray();
        for (const QJsonValue& row : rows)
            out.push_back(EntityFromJson(row.toObject()));
        nextPartition = response.headers.value("x-ms-continuation-nextpartitionkey");
        nextRow = response.headers.value("x-ms-continuation-nextrowkey");
    } while (!nextPartition.isEmpty());
    return true;
}
