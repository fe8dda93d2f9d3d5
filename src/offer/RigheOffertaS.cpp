#include "offer/RigheOffertaS.h"

#include "platform/RowBinding.h"

QString RigheOffertaS::ListQuery()
{
    return QStringLiteral("SELECT IDOFFERRIGHE, RIFERIMENTO, POSMACCHINA, sigla, NComm FROM OFFERTE_RIGHE "
                          "WHERE IDOFFER = ? ORDER BY POSMACCHINA");
}

void RigheOffertaS::Read(const DbQuery& query)
{
    RowBinding::Read(query.Value(QStringLiteral("IDOFFERRIGHE")), IDOFFERRIGHE);
    RowBinding::Read(query.Value(QStringLiteral("RIFERIMENTO")), Riferimento);
    RowBinding::Read(query.Value(QStringLiteral("POSMACCHINA")), POSMACCHINA);
    RowBinding::Read(query.Value(QStringLiteral("sigla")), Sigla);
    RowBinding::Read(query.Value(QStringLiteral("NComm")), NComm);
}
