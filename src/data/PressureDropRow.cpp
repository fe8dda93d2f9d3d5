#include "data/PressureDropRow.h"

#include "platform/DbQuery.h"

QString PressureDropRow::SourceSql()
{
    return QStringLiteral("SELECT IDSEZIONE, DP15, DP19, DP23, DP27, DP31, DP35 FROM [PERDITE DI CARICO]");
}

PressureDropRow PressureDropRow::Read(const DbQuery& q)
{
    PressureDropRow r;
    r.id = q.GetInt(1);
    for (int i = 0; i < 6; ++i)
        r.dp[static_cast<size_t>(i)] = q.GetDouble(i + 2);
    return r;
}
