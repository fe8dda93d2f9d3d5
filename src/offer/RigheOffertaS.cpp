#include "offer/RigheOffertaS.h"

#include "platform/DbRow.h"
#include "platform/RowBinding.h"

QString RigheOffertaS::ListQuery()
{
    return QStringLiteral("SELECT IDOFFERRIGHE, RIFERIMENTO, POSMACCHINA, sigla, NComm FROM OFFERTE_RIGHE "
                          "WHERE IDOFFER = ? ORDER BY POSMACCHINA");
}

void RigheOffertaS::Read(const DbQuery& query)
{
    // The columns of ListQuery, in the order of the ListColumn places.
    enum ListColumn { kId, kReference, kPosition, kSigla, kOrderNumber };
    static const QStringList names = {"IDOFFERRIGHE", "RIFERIMENTO", "POSMACCHINA", "sigla", "NComm"};
    const DbRow row(query, names);
    RowBinding::Read(row.Value(kId), IDOFFERRIGHE);
    RowBinding::Read(row.Value(kReference), Riferimento);
    RowBinding::Read(row.Value(kPosition), POSMACCHINA);
    RowBinding::Read(row.Value(kSigla), Sigla);
    RowBinding::Read(row.Value(kOrderNumber), NComm);
}
