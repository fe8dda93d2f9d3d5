#include "sections/core/GermicidalLamp.h"

#include "platform/TextUtil.h"

#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/KeptSessionReads.h"

namespace {
const QString kLampsOfSize = QStringLiteral("SELECT NUMLAMPADE, CODICELAMPADA, LUNGHEZZA, POTENZA, PESOLAMPADA "
                                            "FROM SEZIONI_GERMICIDE WHERE IDMACCHINA = ? AND TIPO = ? "
                                            "AND BACINO = ? ORDER BY IDGERMICIDA");
}

std::optional<GermicidalLamp> GermicidalLamp::Find(CDatabases& databases, int machineId, int type, QString& error, bool basin)
{
    if (machineId < 1 || machineId > kLastLampSize) {
        error = QStringLiteral("Germicidal lamps are not offered for unit size %1.").arg(machineId);
        return std::nullopt;
    }
    CDBCmdBase& catalogue = databases.m_dbMacchineReadOnly;
    const int basinFlag = basin ? 1 : 0;
    return KeptSessionReads<GermicidalLamp>::Get(
        catalogue, CCatalogue::Instance().Revision(), KeptSessionReads<GermicidalLamp>::Key(kLampsOfSize, {machineId, type, basinFlag}),
        [&] { return Read(catalogue, machineId, type, basinFlag, error); });
}

std::optional<GermicidalLamp> GermicidalLamp::Read(CDBCmdBase& catalogue, int machineId, int type, int basin, QString& error)
{
    DbQuery q;
    if (!catalogue.OpenQuery(q, kLampsOfSize, {machineId, type, basin})) {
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

QString GermicidalLamp::Describe(QString text) const
{
    ReplaceFirst(text, QStringLiteral("(V1)"), QString::number(count));
    ReplaceFirst(text, QStringLiteral("(V2)"), code);
    ReplaceFirst(text, QStringLiteral("(V3)"), QString::number(size1, 'f', 0));
    ReplaceFirst(text, QStringLiteral("(V4)"), QString::number(size2, 'f', 0));
    return text;
}
