#pragma once
// The catalogue motor of a belt-driven fan (MOTORI of maker 1 with its slide rails, SLITTE): the
// pole group follows the fan's speed, and the motor is the first of the group whose power is above
// the shaft power raised by the motor margin. Plain value.
#include <QString>
#include <optional>

struct FanMotor
{
    int id = 0;
    QString description;
    double power = 0.0;        // kW rated (of the low speed of a two-speed motor)
    double power2 = 0.0;       // kW of the high speed of a two-speed motor; 0 for one speed
    int poles = 0;
    QString polesText;         // "4", or the two pole counts of a two-speed motor ("4/8")
    double speed = 0.0;        // rpm
    double speed2 = 0.0;       // rpm of the second speed; 0 for one speed
    double current = 0.0;      // A nominal
    double efficiency = 0.0;   // fraction the catalogue gives; 0 none
    double driveEfficiency = 0.0;   // fraction of the belt drive the catalogue gives; 0 none
    int type = 0;              // motor type column of the pulley table (0 two, 1 four, 2 six, 6 eight poles)
    QString priceCode;
    double weight = 0.0;       // kg
    double shaft = 0.0;        // mm, shaft diameter (the motor pulley's bush bore)
    QString railPriceCode;
    double railWeight = 0.0;   // kg
    int railLength = 0;        // mm

    static constexpr double kLargestBeltMotor = 45.0;   // kW; above it a belt drive is flagged

    // Poles for a fan speed: two from 1751 rpm, four from 1101, six from 751, eight below.
    static int PolesForSpeed(double fanSpeed);
    // kW the motor must exceed: (1 + margin / 100) × shaft power.
    static double RequiredPower(double shaftPower, double marginPercent);
    // The motor for `shaftPower` kW at a fan speed; empty when the catalogue has none.
    static std::optional<FanMotor> Choose(double shaftPower, double marginPercent, double fanSpeed);
    // The catalogue motor of `power` kW and `poles` (a stored choice); empty when the catalogue
    // no longer has it.
    static std::optional<FanMotor> Find(double power, int poles);
    // The catalogue motor of key `id`; empty when the catalogue no longer has it.
    static std::optional<FanMotor> ById(int id);
};
