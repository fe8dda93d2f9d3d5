#include "sections/core/StoredSectionResults.h"

#include "platform/CDBCmdBase.h"

#include <utility>

bool StoredSectionResults::ReadUnit(CDBCmdBase& db, int idOfferRighe, QString& error)
{
    m_unit.reset();
    // Unsorted, so that the long texts do not pass through a sort: the first row of a section,
    // as a read of its own takes it, is the one of the lowest IDRisultato.
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT SEZIONE_RISULTATI.IDSezOfferta, IDRisultato, RISULTATO, CATALOGO "
                                        "FROM OFFERTA_SEZIONI INNER JOIN SEZIONE_RISULTATI ON OFFERTA_SEZIONI.IDSezOfferta = "
                                        "SEZIONE_RISULTATI.IDSezOfferta WHERE OFFERTA_SEZIONI.IDOfferRighe = ?"),
                      {idOfferRighe})) {
        error = SectionResultStore::ReadError(db);
        return false;
    }
    QHash<int, Texts> rows;
    for (; !q.IsEOF(); q.MoveNext()) {
        const auto kept = rows.constFind(q.GetInt(1));
        if (kept == rows.cend() || q.GetInt64(2) < kept->id)
            rows.insert(q.GetInt(1), Texts{q.GetInt64(2), q.Value(3), q.Value(4)});
    }
    m_unit = std::move(rows);
    return true;
}

bool StoredSectionResults::Find(CDBCmdBase& db, int idSezOfferta, std::optional<StoredSectionResult>& stored,
                                QString& error) const
{
    if (!m_unit)
        return SectionResultStore::Read(db, idSezOfferta, stored, error);
    stored.reset();
    const auto found = m_unit->constFind(idSezOfferta);
    return found == m_unit->cend() || SectionResultStore::FromTexts(found->result, found->catalogue, stored, error);
}
