#pragma once
// The catalogue motor of a belt-driven fan (MOTORI of maker 1 with its slide rails, SLITTE): the
// motor type (its pole group: two, four, six or eight poles, or one of the two-speed types)
// follows the fan's speed unless the user picks another, and the motor is the first of its type
// whose power is above the shaft power raised by the motor margin (a two-speed motor by the power
// of its high speed). Plain value.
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
    int priceClass = 0;        // VALORE16: the price class 1, 2 or 3 that picks the motor's discount; 0 none
    double weight = 0.0;       // kg
    double shaft = 0.0;        // mm, shaft diameter (the motor pulley's bush bore)
    QString railPriceCode;
    double railWeight = 0.0;   // kg
    int railLength = 0;        // mm
    int railBase = 0;          // mm the slide rails take along the unit
    int railHeight = 0;        // mm of the slide rails under the motor
    int axisHeight = 0;        // mm, the motor's shaft height (its frame size)
    double value17 = 0.0;      // the catalogue's 17th motor column, added to the motor's dimension point

    static constexpr double kLargestBeltMotor = 45.0;   // kW; above it a belt drive is flagged
    // Motor types (the pulley table's columns): one speed, and the two-speed types.
    static constexpr int kTwoPoles = 0, kFourPoles = 1, kSixPoles = 2, kEightPoles = 6;
    static constexpr int kTwoSpeedTypes[] = {3, 4, 5, 7};
    // The types in the order the fan page offers them.
    static constexpr int kOfferedTypes[] = {kTwoPoles, kFourPoles, kSixPoles, kEightPoles, 3, 4, 5, 7};

    // The type for a fan speed: two poles from 1751 rpm, four from 1101, six from 751, eight below.
    static int TypeForSpeed(double fanSpeed);
    static bool IsTwoSpeedType(int type);
    bool IsTwoSpeed() const { return polesText.contains(QLatin1Char('/')); }
    // kW the motor is rated and chosen by: a two-speed motor's high speed.
    double RatedPower() const { return IsTwoSpeed() ? power2 : power; }
    // rpm the belt drive is laid out for: the second speed when the motor has one.
    double DriveSpeed() const { return speed2 > 0.0 ? speed2 : speed; }
    // The purchase discount of the motor's price class ([SCONTI] entries 1 to 3), a fraction; 0
    // for a motor without a class.
    double Discount() const;
    // kW the motor must exceed: (1 + margin / 100) × shaft power.
    static double RequiredPower(double shaftPower, double marginPercent);
    // The motor of `type` for `shaftPower` kW; empty when the catalogue has none.
    static std::optional<FanMotor> Choose(double shaftPower, double marginPercent, int type);
    // The catalogue motor of `power` kW and `poles` (a stored choice); empty when the catalogue
    // no longer has it.
    static std::optional<FanMotor> Find(double power, int poles);
    // The catalogue motor of key `id`; empty when the catalogue no longer has it.
    static std::optional<FanMotor> ById(int id);
};
