#include "sections/core/CSectionAccessoryRecord.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

QString CSectionAccessoryRecord::SourceSql()
{
    return QStringLiteral(
        "SELECT SEZIONE_ACCESSORI.IDAccessorio, SEZIONE_ACCESSORI.IDValAccessorio, OFFERTA_SEZIONI.IDSezOfferta "
        "FROM OFFERTA_SEZIONI INNER JOIN SEZIONE_ACCESSORI ON OFFERTA_SEZIONI.IDSezOfferta = SEZIONE_ACCESSORI.IDSezOfferta "
        "WHERE OFFERTA_SEZIONI.IDOfferRighe = ? ORDER BY OFFERTA_SEZIONI.IDSezOfferta, OFFERTA_SEZIONI.Posizione");
}

bool CSectionAccessoryRecord::ReadUnit(CDBCmdBase& db, int idOfferRighe, std::vector<CSectionAccessoryRecord>& rows)
{
    rows.clear();
    DbQuery q;
    if (!db.OpenQuery(q, SourceSql(), {idOfferRighe}))
        return false;
    for (; !q.IsEOF(); q.MoveNext())
        rows.push_back({q.GetInt(1), q.GetInt(2), q.GetInt(3)});
    return true;
}
