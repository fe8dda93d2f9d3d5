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
        error = ReadError(db);
        return false;
    }
    return q.IsEOF() || FromTexts(q.Value(1), q.Value(2), stored, error);
}

bool FromTexts(const QVariant& result, const QVariant& catalogue, std::optional<StoredSectionResult>& stored,
               QString& error)
{
    stored.reset();
    const std::optional<QJsonObject> figures = Object(result.toString());
    const std::optional<QJsonObject> used = catalogue.isNull() ? std::optional<QJsonObject>(QJsonObject{})
                                                               : Object(catalogue.toString());
    if (!figures || !used) {
        error = QStringLiteral("the stored results of SEZIONE_RISULTATI are not readable");
        return false;
    }
    stored = StoredSectionResult{*figures, *used};
    return true;
}

QString ReadError(const CDBCmdBase& db)
{
    return QStringLiteral("the stored results cannot be read from SEZIONE_RISULTATI: %1").arg(db.LastError());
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
