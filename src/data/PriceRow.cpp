#include "data/PriceRow.h"

#include "platform/DbQuery.h"
#include "platform/TextUtil.h"

QString PriceRow::SourceSql()
{
    return QStringLiteral("SELECT IDPREZZO, CODINTERNO, DESCRIZIONE, PREZZO, UM, PESO, VAL1, VAL2, CODARTICOLO, "
                          "TIPODISTINTA, TESTOEXTRA, IDSOTTOGRUPPO FROM PREZZI ORDER BY IDPREZZO");
}

PriceRow PriceRow::Read(const DbQuery& q)
{
    PriceRow r;
    r.IDPREZZO = q.GetInt("IDPREZZO");
    r.CODINTERNO = q.GetString("CODINTERNO");
    r.DESCRIZIONE = q.GetString("DESCRIZIONE");
    r.PREZZO = q.GetCurrency("PREZZO");
    r.UM = q.GetString("UM");
    r.PESO = q.GetDouble("PESO");
    r.VAL1 = q.GetDouble("VAL1");
    r.VAL2 = q.GetDouble("VAL2");
    r.CODARTICOLO = q.GetString("CODARTICOLO");
    r.TIPODISTINTA = q.GetInt64("TIPODISTINTA");
    r.TESTOEXTRA = q.GetString("TESTOEXTRA");
    r.IDSOTTOGRUPPO = q.GetInt64("IDSOTTOGRUPPO");
    return r;
}

void PriceRow::OwnTexts() { ::OwnTexts(CODINTERNO, DESCRIZIONE, UM, CODARTICOLO, TESTOEXTRA); }
