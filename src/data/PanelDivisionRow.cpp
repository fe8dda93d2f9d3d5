#include "data/PanelDivisionRow.h"

#include "platform/DbQuery.h"
#include "platform/TextUtil.h"

QString PanelDivisionRow::SourceSql()
{
    return QStringLiteral("SELECT * FROM [INFO DIVISIONI PANNELLI] ORDER BY IDSEZIONE, [ORDER]");
}

PanelDivisionRow PanelDivisionRow::Read(const DbQuery& q)
{
    PanelDivisionRow r;
    r.IDSEZIONE = q.GetInt("IDSEZIONE");
    r.FACCIA = q.GetDouble("FACCIA");
    r.POSIZIONE = q.GetString("POSIZIONE");
    r.CONDIZIONE = q.GetString("CONDIZIONE");
    r.ORDER = q.GetInt("ORDER");
    r.ORIZZONTALE = q.GetInt("ORIZZONTALE");
    r.LUNGHEZZA = q.GetString("LUNGHEZZA");
    r.ALTEZZA = q.GetString("ALTEZZA");
    r.TIPOPROFILO = q.GetInt("TIPOPROFILO");
    r.NOTE = q.GetString("NOTE");
    return r;
}

void PanelDivisionRow::OwnTexts() { ::OwnTexts(POSIZIONE, CONDIZIONE, LUNGHEZZA, ALTEZZA, NOTE); }
