#include "data/PanelRow.h"

#include "platform/DbQuery.h"
#include "platform/TextUtil.h"

QString PanelRow::SourceSql()
{
    return QStringLiteral("SELECT IDPANNELLO, DESCRIZIONE, MATERIALE, SPESSORE, SPESSORELAMIERA, CODICEINT, PREZZO, "
                          "PESO, TAGLIOTERMICO, INOX, ATTIVO FROM PANNELLI ORDER BY IDPANNELLO");
}

PanelRow PanelRow::Read(const DbQuery& q)
{
    PanelRow r;
    r.IDPANNELLO = q.GetInt("IDPANNELLO");
    r.DESCRIZIONE = q.GetString("DESCRIZIONE");
    r.MATERIALE = q.GetString("MATERIALE");
    r.SPESSORE = q.GetDouble("SPESSORE");
    r.SPESSORELAMIERA = q.GetDouble("SPESSORELAMIERA");
    r.CODICEINT = q.GetString("CODICEINT");
    r.PREZZO = q.GetCurrency("PREZZO");
    r.PESO = q.GetDouble("PESO");
    r.TAGLIOTERMICO = q.GetInt("TAGLIOTERMICO") != 0;
    r.INOX = q.GetInt("INOX") != 0;
    r.ATTIVO = q.GetInt("ATTIVO") != 0;
    return r;
}

void PanelRow::OwnTexts() { ::OwnTexts(DESCRIZIONE, MATERIALE, CODICEINT); }
