#include "data/FilterCellRow.h"

#include "platform/DbQuery.h"
#include "platform/TextUtil.h"

#include <QStringList>

QVariant FilterCellRow::Column(const QString& name) const
{
    const QString n = name.toUpper();
    if (n == "IDFILTRO") return IDFILTRO;
    if (n == "TIPO") return TIPO;
    if (n == "EFFICIENZA") return EFFICIENZA;
    if (n == "DIMB") return DIMB;
    if (n == "DIMA") return DIMA;
    if (n == "DIMC") return DIMC;
    if (n == "IDDIMTELAIO") return IDDIMTELAIO;
    if (n == "PORTATA") return PORTATA;
    if (n == "PESO") return PESO;
    if (n == "CODICEPREZZO") return CODICEPREZZO;
    if (n == "NOMEBLOCCO") return NOMEBLOCCO;
    if (n == "ATTIVO") return 1;
    const QVariant frameValue = FilterFrameRow().Column(name);
    if (!frameValue.isValid())
        return {};
    return frame ? frame->Column(name) : QVariant(frameValue.metaType());
}

QString FilterCellRow::SourceSql()
{
    return QStringLiteral(
        "SELECT INFOFILTRI.IDFILTRO, INFOFILTRI.TIPO, INFOFILTRI.EFFICIENZA, INFOFILTRI.DIMB, INFOFILTRI.DIMA, "
        "INFOFILTRI.DIMC, INFOFILTRI.IDDIMTELAIO, INFOFILTRI.PORTATA, INFOFILTRI.PESO, INFOFILTRI.CODICEPREZZO, "
        "INFOFILTRI.NOMEBLOCCO, [TELAI PER FILTRI].IDTELAIO, [TELAI PER FILTRI].DIMBTEL, "
        "[TELAI PER FILTRI].DIMATEL, [TELAI PER FILTRI].DIMCTEL, [TELAI PER FILTRI].MATERIALE, "
        "[TELAI PER FILTRI].CODICE, [TELAI PER FILTRI].PESO AS PESOTEL, [TELAI PER FILTRI].NOMEBLOCCOTEL, "
        "[TELAI PER FILTRI].IDMATERIALE "
        "FROM INFOFILTRI LEFT JOIN [TELAI PER FILTRI] ON INFOFILTRI.IDDIMTELAIO = [TELAI PER FILTRI].IDTELAIO "
        "WHERE INFOFILTRI.ATTIVO <> 0 ORDER BY INFOFILTRI.IDFILTRO");
}

QStringList FilterCellRow::SourceTables()
{
    return {QStringLiteral("INFOFILTRI"), QStringLiteral("TELAI PER FILTRI")};
}

FilterCellRow FilterCellRow::Read(const DbQuery& q)
{
    FilterCellRow r;
    r.IDFILTRO = q.GetInt("IDFILTRO");
    r.TIPO = q.GetInt("TIPO");
    r.EFFICIENZA = q.GetInt("EFFICIENZA");
    r.DIMB = q.GetInt("DIMB");
    r.DIMA = q.GetInt("DIMA");
    r.DIMC = q.GetInt("DIMC");
    r.IDDIMTELAIO = q.GetInt("IDDIMTELAIO");
    r.PORTATA = q.GetInt("PORTATA");
    r.PESO = q.GetDouble("PESO");
    r.CODICEPREZZO = q.GetString("CODICEPREZZO");
    r.NOMEBLOCCO = q.GetString("NOMEBLOCCO");
    if (!q.Value("IDTELAIO").isNull()) {
        FilterFrameRow f;
        f.IDTELAIO = q.GetInt("IDTELAIO");
        f.DIMBTEL = q.GetInt("DIMBTEL");
        f.DIMATEL = q.GetInt("DIMATEL");
        f.DIMCTEL = q.GetInt("DIMCTEL");
        f.MATERIALE = q.GetString("MATERIALE");
        f.CODICE = q.GetString("CODICE");
        f.PESO = q.GetDouble("PESOTEL");
        f.NOMEBLOCCOTEL = q.GetString("NOMEBLOCCOTEL");
        f.IDMATERIALE = q.GetInt("IDMATERIALE");
        r.frame = f;
    }
    return r;
}

void FilterCellRow::OwnTexts() { ::OwnTexts(CODICEPREZZO, NOMEBLOCCO); }
