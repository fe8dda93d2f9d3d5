/*
 * Picks a pulley pair and a belt from the catalogue for a motor and a fan speed. Choose starts
 * from the pulley listed for the motor, looks for a large partner that gives the speed ratio, and
 * steps down to smaller pulleys while none is big enough. Once a pair is found, the belt is fitted
 * to its two diameters. A lookup that finds nothing yields an empty optional, which ends the
 * choice or leads to the next attempt.
 */
#include "sections/fans/BeltDrive.h"

#include "data/KeptCatalogueRow.h"
#include "platform/DbRow.h"

#include <tuple>
#include <utility>


namespace {

constexpr int kLastMotorType = 7;       // the type that takes the column of type 4
constexpr int kStandInMotorType = 4;
const char* const kPulleyColumns = "SELECT IDPULEGGIA, DIAMETRO, DIAMETRO1, GOLE, TIPO, CODICE, BUSSOLA, PESO FROM PULEGGE ";
constexpr double kReferenceSpeedFactor = 1.2;   // the reference diameter serves while the motor turns 1.2 × faster than the fan

// The columns of kPulleyColumns, in the order of the PulleyColumn places.
enum PulleyColumn { kPulleyId, kDiameter, kReferenceDiameter, kGrooves, kSection, kPriceCode, kBush, kWeight };
const QStringList kPulleyNames = {"IDPULEGGIA", "DIAMETRO", "DIAMETRO1", "GOLE", "TIPO", "CODICE", "BUSSOLA", "PESO"};
enum BeltColumn { kBeltCode, kBeltLength };
const QStringList kBeltNames = {"CODICE", "LUNGHEZZA"};

Pulley ReadPulley(const DbQuery& q)
{
    const DbRow r(q, kPulleyNames);
    Pulley p;
    p.id = r.GetInt(kPulleyId);
    p.diameter = r.GetDouble(kDiameter);
    p.referenceDiameter = r.GetDouble(kReferenceDiameter);
    p.grooves = r.GetInt(kGrooves);
    p.section = r.GetString(kSection);
    p.priceCode = r.GetString(kPriceCode);
    p.bush = r.GetString(kBush);
    p.weight = r.GetDouble(kWeight);
    return p;
}

std::optional<Pulley> PulleyFor(const QString& where, const QVariantList& values)
{
    return KeptCatalogueRow::First<Pulley>(CPrezzi::Catalogue, QString::fromLatin1(kPulleyColumns) + where, values,
                                           ReadPulley);
}

// The table has one pulley column per motor type. Ordering by power and taking the first row at or
// above the motor's gives the smallest listed power that covers it; a motor above the whole list
// has no pulley.
std::optional<Pulley> MotorPulley(double motorPower, int motorType)
{
    const int type = motorType == kLastMotorType ? kStandInMotorType : motorType;
    // The type becomes part of a column name in the SQL text, where a bound value cannot stand, so
    // it must be in range before the query is built.
    if (type < 0 || type >= BeltDrive::kMotorTypeColumns)
        return std::nullopt;
    const QString sql = QStringLiteral("SELECT IDPULEGGIA%1 AS IDPULEGGIA FROM PULEGGEPERMOTORE WHERE POTENZA >= ? ORDER BY POTENZA").arg(type);
    const std::optional<int> id = KeptCatalogueRow::First<int>(
        CPrezzi::Catalogue, sql, {motorPower}, [](const DbQuery& q) { return DbRow(q, kPulleyNames).GetInt(kPulleyId); });
    if (!id)
        return std::nullopt;
    return PulleyFor(QStringLiteral("WHERE IDPULEGGIA = ?"), {*id});
}

// The first pulley that serves only as a large one (no reference diameter) of the small
// pulley's section and grooves whose diameter is at least `diameter` mm.
std::optional<Pulley> LargePulley(const Pulley& small, double diameter)
{
    // Both lower limits are needed: with a diameter of 100, a reference diameter of 95 and a ratio
    // of 1, the speed asks for only 95, yet the partner must not be smaller than 100.
    return PulleyFor(QStringLiteral("WHERE TIPO = ? AND GOLE = ? AND DIAMETRO1 = 0 AND DIAMETRO >= ? AND DIAMETRO >= ? "
                                    "ORDER BY DIAMETRO"),
                     {small.section, small.grooves, small.diameter, diameter});
}

// The strict comparison makes every step go down in size, so the same pulley is never tried twice.
std::optional<Pulley> SmallerPulley(const Pulley& small)
{
    // Of two pulleys of one size the one with a reference diameter is the small pulley's.
    return PulleyFor(QStringLiteral("WHERE TIPO = ? AND GOLE = ? AND DIAMETRO < ? ORDER BY DIAMETRO DESC, DIAMETRO1 DESC"),
                     {small.section, small.grooves, small.diameter});
}

// Needs both pulleys set in the drive. Code and length are written only when a belt is found.
bool FitBelt(BeltDrive& drive)
{
    const double length = BeltDrive::BeltLength(drive.motorPulley.diameter, drive.fanPulley.diameter);
    const auto belt = KeptCatalogueRow::First<std::pair<QString, double>>(
        CPrezzi::Catalogue,
        QStringLiteral("SELECT CODICE, LUNGHEZZA FROM CINGHIE WHERE TIPO = ? AND LUNGHEZZA > ? ORDER BY LUNGHEZZA"),
        {drive.motorPulley.section, static_cast<int>(length)}, [](const DbQuery& q) {
            const DbRow row(q, kBeltNames);
            return std::pair(row.GetString(kBeltCode), row.GetDouble(kBeltLength));
        });
    if (!belt)
        return false;
    std::tie(drive.beltCode, drive.beltLength) = *belt;
    return true;
}

} // namespace

// The comparison also lets in a fan somewhat faster than the motor: at 1450 rpm the limit is 1740,
// so a fan at 1700 still uses the reference diameter and one at 1800 the plain one. A pulley
// without a reference diameter always uses the plain one.
double BeltDrive::ReferenceDiameter(const Pulley& small, double motorSpeed, double fanSpeed)
{
    return small.referenceDiameter > 0.0 && motorSpeed * kReferenceSpeedFactor > fanSpeed ? small.referenceDiameter
                                                                                            : small.diameter;
}

// The order of the diameters does not matter. For 100 and 200: 10000 / 2800 + 300 × 1.57 + 1400 =
// about 1874.6.
double BeltDrive::BeltLength(double d1, double d2)
{
    return (d1 - d2) * (d1 - d2) / 2800.0 + (d1 + d2) * 1.57 + 1400.0;
}

std::optional<BeltDrive> BeltDrive::Choose(double motorPower, int motorType, double motorSpeed, double fanSpeed)
{
    // Both speeds are divisors below, in the ratio or its inverse.
    if (motorSpeed <= 0.0 || fanSpeed <= 0.0)
        return std::nullopt;
    std::optional<Pulley> small = MotorPulley(motorPower, motorType);
    BeltDrive drive;
    drive.ratio = motorSpeed / fanSpeed;
    // The small pulley sits on the faster shaft; the other one is larger by the speed ratio.
    const double factor = drive.ratio >= 1.0 ? drive.ratio : 1.0 / drive.ratio;
    for (int attempt = 0; small && attempt < kAttempts; ++attempt) {
        if (const auto large = LargePulley(*small, ReferenceDiameter(*small, motorSpeed, fanSpeed) * factor)) {
            // Motor 1450 with fan 725 gives ratio 2 and the small pulley on the motor; with fan
            // 2900 the ratio is 0.5, the factor again 2, and the small pulley goes on the fan.
            drive.motorPulley = drive.ratio >= 1.0 ? *small : *large;
            drive.fanPulley = drive.ratio >= 1.0 ? *large : *small;
            if (FitBelt(drive))
                return drive;
            // A pair without a belt ends the search; smaller pulleys are tried only when no large
            // partner exists.
            return std::nullopt;
        }
        small = SmallerPulley(*small);
    }
    return std::nullopt;
}
