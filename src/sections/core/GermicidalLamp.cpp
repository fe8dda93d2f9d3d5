#include "sections/core/GermicidalLamp.h"

#include "platform/CDBCmdBase.h"

std::optional<GermicidalLamp> GermicidalLamp::Find(CDBCmdBase& catalogue, int machineId, int type, QString& error, bool basin)
{
    if (machineId < 1 || machineId > kLastLampSize) {
        error = QStringLiteral("Germicidal lamps are not offered for unit size %1.").arg(machineId);
        return std::nullopt;
    }
    DbQuery q;
    if (!catalogue.OpenQuery(q, QStringLiteral("SELECT NUMLAMPADE, CODICELAMPADA, LUNGHEZZA, POTENZA, PESOLAMPADA "
                                               "FROM SEZIONI_GERMICIDE WHERE IDMACCHINA = ? AND TIPO = ? "
                                               "AND BACINO = ? ORDER BY IDGERMICIDA"),
                             {machineId, type, basin ? 1 : 0})) {
        error = QStringLiteral("The germicidal lamps of unit size %1 cannot be read.").arg(machineId);
        return std::nullopt;
    }
    if (q.IsEOF()) {
        error = QStringLiteral("The catalogue holds no germicidal lamps for unit size %1.").arg(machineId);
        return std::nullopt;
    }
    GermicidalLamp lamp;
    lamp.count = q.GetInt(1);
    lamp.code = q.GetString(2);
    lamp.size1 = q.GetDouble(3);
    lamp.size2 = q.GetDouble(4);
    lamp.weight = q.GetDouble(5);
    return lamp;
}

double GermicidalLamp::PriceClass(const QString& code)
{
    constexpr double kEl25 = 25.0;
    constexpr double kOther = 48.0;
    return code == QLatin1String("EL25") ? kEl25 : kOther;
}
