#include "sections/fans/FanMotor.h"

#include "data/KeptCatalogueRow.h"
#include "data/StartupTables.h"
#include "platform/DbRow.h"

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

// The columns the motor reader takes from kMotorColumns, in the order of the Motor places.
enum MotorColumn {
    kId, kDescription, kPower, kPower2, kPoles, kSpeed, kSpeed2, kCurrent, kEfficiency, kDriveEfficiency, kType,
    kPriceCode, kPriceClass, kWeight, kShaft, kRailCode, kRailWeight, kRailLength, kRailBase, kRailHeight,
    kAxisHeight, kValue17
};
const QStringList kMotorNames = {
    "IDMOTORE", "DESCR", "KW", "KW2", "POLI", "GIRI", "GIRI2", "CORRENTE", "RENDIMENTO", "RENDTRASMISSIONE", "TIPO",
    "CODICEPREZZO", "PRICECLASS", "PESO", "SHAFT", "RAILCODE", "RAILWEIGHT", "RAILLENGTH", "RAILBASE", "RAILHEIGHT",
    "AXISHEIGHT", "VALUE17"};

FanMotor Read(const DbQuery& q)
{
    const DbRow r(q, kMotorNames);
    FanMotor m;
    m.id = r.GetInt(kId);
    m.description = r.GetString(kDescription);
    m.power = r.GetDouble(kPower);
    m.power2 = r.GetDouble(kPower2);
    m.polesText = r.GetString(kPoles).trimmed();
    m.poles = m.polesText.section(QLatin1Char('/'), 0, 0).toInt();
    m.speed = r.GetDouble(kSpeed);
    m.speed2 = r.GetDouble(kSpeed2);
    m.current = r.GetDouble(kCurrent);
    m.efficiency = r.GetDouble(kEfficiency);
    m.driveEfficiency = r.GetDouble(kDriveEfficiency);
    m.type = r.GetInt(kType);
    m.priceCode = r.GetString(kPriceCode);
    m.priceClass = r.GetInt(kPriceClass);
    m.weight = r.GetDouble(kWeight);
    m.shaft = r.GetDouble(kShaft);
    m.railPriceCode = r.GetString(kRailCode);
    m.railWeight = r.GetDouble(kRailWeight);
    m.railLength = r.GetInt(kRailLength);
    m.railBase = r.GetInt(kRailBase);
    m.railHeight = r.GetInt(kRailHeight);
    m.axisHeight = static_cast<int>(r.GetDouble(kAxisHeight));
    m.value17 = r.GetDouble(kValue17);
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
