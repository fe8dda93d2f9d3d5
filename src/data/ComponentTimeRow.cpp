#include "data/ComponentTimeRow.h"

#include "platform/DbQuery.h"
#include "platform/TextUtil.h"

QString ComponentTimeRow::SourceSql()
{
    return QStringLiteral("SELECT IDTEMPICOMP, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, ESPR, COND, MOLT, "
                          "COSTOORA FROM [TEMPI COMPONENTI] ORDER BY IDTEMPICOMP");
}

ComponentTimeRow ComponentTimeRow::Read(const DbQuery& q)
{
    ComponentTimeRow r;
    r.IDTEMPICOMP = q.GetInt("IDTEMPICOMP");
    r.CODICE = q.GetString("CODICE");
    r.IDCC = q.GetInt("IDCC");
    r.VMIN = q.GetDouble("VMIN");
    r.TMIN = q.GetDouble("TMIN");
    r.VMED = q.GetDouble("VMED");
    r.TMED = q.GetDouble("TMED");
    r.VMAX = q.GetDouble("VMAX");
    r.TMAX = q.GetDouble("TMAX");
    r.ESPR = q.GetString("ESPR");
    r.COND = q.GetString("COND");
    r.MOLT = q.GetDouble("MOLT");
    r.COSTOORA = q.GetDouble("COSTOORA");
    return r;
}

void ComponentTimeRow::OwnTexts() { ::OwnTexts(CODICE, ESPR, COND); }
