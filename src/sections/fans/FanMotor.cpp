#include "sections/fans/FanMotor.h"

#include "data/KeptCatalogueRow.h"
#include "data/StartupTables.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kCatalogueMaker = 1;
const char* const kMotorColumns =
    "SELECT M.IDMOTORE AS IDMOTORE, M.DESCR AS DESCR, M.KW AS KW, M.KW2 AS KW2, M.POLI AS POLI, M.GIRI AS GIRI, "
    "M.GIRI2 AS GIRI2, M.TIPO AS TIPO, M.CORRENTE AS CORRENTE, M.RENDIMENTO AS RENDIMENTO, "
    "M.RENDTRASMISSIONE AS RENDTRASMISSIONE, "
    "M.CODICEPREZZO AS CODICEPREZZO, M.VALORE16 AS PRICECLASS, M.PESO AS PESO, M.DIAMETROALBERO AS SHAFT, S.CODICEPREZZO AS RAILCODE, S.PESO AS RAILWEIGHT, "
    "S.LUNGHEZZA AS RAILLENGTH, S.BASE AS RAILBASE, S.ALTEZZA AS RAILHEIGHT, M.ALTEZZAASSE AS AXISHEIGHT, M.COSFI AS VALUE17 FROM MOTORI M LEFT JOIN SLITTE S ON M.IDSLITTA = S.IDSLITTA ";

FanMotor Read(const DbQuery& q)
{
    FanMotor m;
    m.id = q.GetInt(QStringLiteral("IDMOTORE"));
    m.description = q.GetString(QStringLiteral("DESCR"));
    m.power = q.GetDouble(QStringLiteral("KW"));
    m.power2 = q.GetDouble(QStringLiteral("KW2"));
    m.polesText = q.GetString(QStringLiteral("POLI")).trimmed();
    m.poles = m.polesText.section(QLatin1Char('/'), 0, 0).toInt();
    m.speed = q.GetDouble(QStringLiteral("GIRI"));
    m.speed2 = q.GetDouble(QStringLiteral("GIRI2"));
    m.current = q.GetDouble(QStringLiteral("CORRENTE"));
    m.efficiency = q.GetDouble(QStringLiteral("RENDIMENTO"));
    m.driveEfficiency = q.GetDouble(QStringLiteral("RENDTRASMISSIONE"));
    m.type = q.GetInt(QStringLiteral("TIPO"));
    m.priceCode = q.GetString(QStringLiteral("CODICEPREZZO"));
    m.priceClass = q.GetInt(QStringLiteral("PRICECLASS"));
    m.weight = q.GetDouble(QStringLiteral("PESO"));
    m.shaft = q.GetDouble(QStringLiteral("SHAFT"));
    m.railPriceCode = q.GetString(QStringLiteral("RAILCODE"));
    m.railWeight = q.GetDouble(QStringLiteral("RAILWEIGHT"));
    m.railLength = q.GetInt(QStringLiteral("RAILLENGTH"));
    m.railBase = q.GetInt(QStringLiteral("RAILBASE"));
    m.railHeight = q.GetInt(QStringLiteral("RAILHEIGHT"));
    m.axisHeight = static_cast<int>(q.GetDouble(QStringLiteral("AXISHEIGHT")));
    m.value17 = q.GetDouble(QStringLiteral("VALUE17"));
    return m;
}

} // namespace

int FanMotor::TypeForSpeed(double fanSpeed)
{
    if (fanSpeed >= 1751.0)
        return kTwoPoles;
    if (fanSpeed >= 1101.0)
        return kFourPoles;
    return fanSpeed >= 751.0 ? kSixPoles : kEightPoles;
}

bool FanMotor::IsTwoSpeedType(int type)
{
    return std::find(std::begin(kTwoSpeedTypes), std::end(kTwoSpeedTypes), type) != std::end(kTwoSpeedTypes);
}

double FanMotor::Discount() const
{
    constexpr int kPriceClasses = 3;   // classes 1 to 3 take the first three [SCONTI] entries
    return priceClass >= 1 && priceClass <= kPriceClasses ? g_adSconti[static_cast<size_t>(priceClass - 1)] : 0.0;
}

double FanMotor::RequiredPower(double shaftPower, double marginPercent)
{
    return (1.0 + marginPercent / 100.0) * shaftPower;
}

std::optional<FanMotor> FanMotor::Choose(double shaftPower, double marginPercent, int type)
{
    const QString sql = QString::fromLatin1(kMotorColumns)
        + QStringLiteral("WHERE M.DITTA = ? AND M.TIPO = ? AND ((M.POLI LIKE '%/%' AND M.KW2 > ?) "
                         "OR (M.POLI NOT LIKE '%/%' AND M.KW > ?)) ORDER BY M.POLI, M.KW, M.KW2");
    const double required = RequiredPower(shaftPower, marginPercent);
    return KeptCatalogueRow::First<FanMotor>(CPrezzi::Catalogue, sql, {kCatalogueMaker, type, required, required}, Read);
}

std::optional<FanMotor> FanMotor::Find(double power, int poles)
{
    const QString sql = QString::fromLatin1(kMotorColumns) + QStringLiteral("WHERE M.DITTA = ? AND M.POLI = ? AND M.KW = ?");
    return KeptCatalogueRow::First<FanMotor>(CPrezzi::Catalogue, sql, {kCatalogueMaker, QString::number(poles), power},
                                             Read);
}

std::optional<FanMotor> FanMotor::ById(int id)
{
    const QString sql = QString::fromLatin1(kMotorColumns) + QStringLiteral("WHERE M.IDMOTORE = ?");
    return KeptCatalogueRow::First<FanMotor>(CPrezzi::Catalogue, sql, {id}, Read);
}
