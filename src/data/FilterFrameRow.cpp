#include "data/FilterFrameRow.h"

#include "platform/DbQuery.h"
#include "platform/TextUtil.h"

QVariant FilterFrameRow::Column(const QString& name) const
{
    const QString n = name.toUpper();
    if (n == "IDTELAIO") return IDTELAIO;
    if (n == "DIMBTEL") return DIMBTEL;
    if (n == "DIMATEL") return DIMATEL;
    if (n == "DIMCTEL") return DIMCTEL;
    if (n == "MATERIALE") return MATERIALE;
    if (n == "CODICE") return CODICE;
    if (n == "PESO") return PESO;
    if (n == "NOMEBLOCCOTEL") return NOMEBLOCCOTEL;
    if (n == "IDMATERIALE") return IDMATERIALE;
    return {};
}

QString FilterFrameRow::SourceSql()
{
    return QStringLiteral("SELECT IDTELAIO, DIMBTEL, DIMATEL, DIMCTEL, MATERIALE, CODICE, PESO, NOMEBLOCCOTEL, "
                          "IDMATERIALE FROM [TELAI PER FILTRI] ORDER BY IDTELAIO");
}

FilterFrameRow FilterFrameRow::Read(const DbQuery& q)
{
    FilterFrameRow r;
    r.IDTELAIO = q.GetInt("IDTELAIO");
    r.DIMBTEL = q.GetInt("DIMBTEL");
    r.DIMATEL = q.GetInt("DIMATEL");
    r.DIMCTEL = q.GetInt("DIMCTEL");
    r.MATERIALE = q.GetString("MATERIALE");
    r.CODICE = q.GetString("CODICE");
    r.PESO = q.GetDouble("PESO");
    r.NOMEBLOCCOTEL = q.GetString("NOMEBLOCCOTEL");
    r.IDMATERIALE = q.GetInt("IDMATERIALE");
    return r;
}

void FilterFrameRow::OwnTexts() { ::OwnTexts(MATERIALE, CODICE, NOMEBLOCCOTEL); }
