#include "regression/FilterFrameCheck.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

namespace FilterFrameCheck {

bool Run(CDBCmdBase& catalogue, QStringList& lines, QString& error)
{
    DbQuery q;
    const QString sql = QStringLiteral(
        "SELECT f.IDFILTRO, f.TIPO, f.EFFICIENZA, f.DIMA, f.DIMB, f.DIMC, f.CODICEPREZZO "
        "FROM INFOFILTRI f INNER JOIN [TELAI PER FILTRI] t ON f.IDDIMTELAIO = t.IDTELAIO "
        "WHERE f.ATTIVO <> 0 AND (t.DIMBTEL - f.DIMB < ? OR t.DIMBTEL - f.DIMB > ? OR t.DIMATEL - f.DIMA > ? "
        "OR t.DIMATEL - f.DIMA < ?) ORDER BY f.IDFILTRO");
    if (!catalogue.OpenQuery(q, sql, {kMinClearance, kMaxClearance, kMaxClearance, kMinClearance})) {
        error = catalogue.LastError();
        return false;
    }
    for (; !q.IsEOF(); q.MoveNext()) {
        lines << QStringLiteral("IDFILTRO: %1 - TIPO: %2 - EFFICIENZA: %3 - DIMAxDIMBxDIMC: %4x%5x%6 - CODICE: %7")
                     .arg(q.GetInt(1))
                     .arg(q.GetInt(2))
                     .arg(q.GetInt(3))
                     .arg(q.GetInt(4))
                     .arg(q.GetInt(5))
                     .arg(q.GetInt(6))
                     .arg(q.GetString(7));
    }
    return true;
}

} // namespace FilterFrameCheck
