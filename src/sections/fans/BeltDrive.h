#pragma once
// The belt drive of a housed fan: a pulley pair for the speed ratio of motor and fan and the belt
// that joins them. The small pulley comes from the pulleys per motor power (PULEGGEPERMOTORE,
// one column per motor type); the large one is the first of the same section and grooves
// (PULEGGE) that serves only as a large pulley (no reference diameter, DIAMETRO1 0) and is large
// enough for the ratio from the small one's reference diameter (its DIAMETRO1, while 1.2 times
// the motor speed is above the fan speed), the small one sitting on the faster shaft. When
// none is large enough, the next smaller small pulley is tried, up to four attempts. The belt is
// the shortest of the section (CINGHIE) longer than the computed length, in whole mm. Plain value.
#include <QString>
#include <optional>

struct Pulley
{
    int id = 0;
    double diameter = 0.0;   // mm
    double referenceDiameter = 0.0;   // mm, the small pulley's second diameter the ratio is taken from; 0 none
    int grooves = 0;
    QString section;         // belt section ("SPZ", "SPA", ...)
    QString priceCode;
    QString bush;            // taper bush size the pulley takes ("TB1610"), its bore by the shaft
    double weight = 0.0;     // kg
};

struct BeltDrive
{
    Pulley motorPulley;
    Pulley fanPulley;
    QString beltCode;
    double beltLength = 0.0;     // mm, the catalogue belt's
    double ratio = 1.0;          // motor speed / fan speed

    static constexpr int kAttempts = 4;
    static constexpr int kMotorTypeColumns = 8;

    // mm the large pulley is sized from: the small pulley's reference diameter when it has one
    // and 1.2 times the motor speed is above the fan speed, else its diameter.
    static double ReferenceDiameter(const Pulley& small, double motorSpeed, double fanSpeed);
    // Belt length for two pulley diameters, mm: (D1 − D2)² / 2800 + (D1 + D2) × 1.57 + 1400.
    static double BeltLength(double d1, double d2);
    // The drive for a motor of `motorPower` kW and type `motorType` at `motorSpeed` rpm turning
    // the fan at `fanSpeed` rpm; empty when the catalogue has no pulley pair or belt for it.
    static std::optional<BeltDrive> Choose(double motorPower, int motorType, double motorSpeed, double fanSpeed);
};
