#include "sections/core/SectionResultStore.h"

#include "platform/CDBCmdBase.h"

#include <QJsonDocument>

namespace {

QString Text(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QJsonObject> Object(const QString& text)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

namespace SectionResultStore {

bool Write(CDBCmdBase& db, int idOfferRighe, int idSezOfferta, const StoredSectionResult& stored)
{
    return db.ExecuteSQL(QStringLiteral("INSERT INTO SEZIONE_RISULTATI (IDOfferRighe, IDSezOfferta, RISULTATO, CATALOGO) "
                                        "VALUES (?, ?, ?, ?)"),
                         {idOfferRighe, idSezOfferta, Text(stored.result), Text(stored.catalogue)});
}

bool Read(CDBCmdBase& db, int idSezOfferta, std::optional<StoredSectionResult>& stored, QString& error)
{
    stored.reset();
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT RISULTATO, CATALOGO FROM SEZIONE_RISULTATI WHERE IDSezOfferta = ? "
                                        "ORDER BY IDRisultato"),
                      {idSezOfferta})) {
        error = QStringLiteral("the stored results cannot be read from SEZIONE_RISULTATI: %1").arg(db.LastError());
        return false;
    }
    if (q.IsEOF())
        return true;
    const std::optional<QJsonObject> result = Object(q.Value(1).toString());
    const std::optional<QJsonObject> catalogue =
        q.IsNull(2) ? std::optional<QJsonObject>(QJsonObject{}) : Object(q.Value(2).toString());
    if (!result || !catalogue) {
        error = QStringLiteral("the stored results of SEZIONE_RISULTATI are not readable");
        return false;
    }
    stored = StoredSectionResult{*result, *catalogue};
    return true;
}

QStringList ChangedFigures(const QJsonObject& stored, const QJsonObject& now)
{
    QStringList changed;
    for (auto it = stored.begin(); it != stored.end(); ++it)
        if (now.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

} // namespace SectionResultStore
