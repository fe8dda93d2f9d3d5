#include "data/LabourTimeRow.h"

#include "data/OptionalColumn.h"
#include "platform/TextUtil.h"

QString LabourTimeRow::SourceSql()
{
    return QStringLiteral("SELECT IDSEZIONE, IDCC, ESPR, COND FROM [TEMPI MANODOPERA] ORDER BY IDSEZIONE, ORDINE");
}

LabourTimeRow LabourTimeRow::Read(const DbQuery& q)
{
    LabourTimeRow r;
    r.IDSEZIONE = q.GetInt("IDSEZIONE");
    r.IDCC = q.GetInt("IDCC");
    r.ESPR = OptionalText(q, "ESPR");
    r.COND = OptionalText(q, "COND");
    return r;
}

void LabourTimeRow::OwnTexts() { ::OwnTexts(ESPR, COND); }
