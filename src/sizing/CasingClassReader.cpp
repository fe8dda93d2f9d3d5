#include "sizing/CasingClassReader.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

namespace CasingClassReader {

bool Read(CDBCmdBase& catalogue, int panelCode, bool thermalBreak, int insulation,
          std::array<QString, 6>& classes, QString& error)
{
    classes.fill(QStringLiteral("//"));
    DbQuery query;
    const QString sql = QStringLiteral(
        "SELECT RESISTENZA, TENUTA, TRASMITTANZA, TAGLIOTERMICO, TRAF400PIU, TRAF400MENO "
        "FROM CARATTERISTICHE_COSTRUTTIVE WHERE PANNELLO = ? AND ISOLANTE = ?");
    if (!catalogue.OpenQuery(query, sql, {panelCode + (thermalBreak ? 10 : 0), insulation})) {
        error = catalogue.LastError();
        return false;
    }
    if (!query.IsEOF())
        for (int i = 0; i < 6; ++i)
            classes[static_cast<size_t>(i)] = query.GetString(i + 1);
    return true;
}

} // namespace CasingClassReader
