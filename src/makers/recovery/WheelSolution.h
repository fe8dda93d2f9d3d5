#pragma once
// One rotary-wheel solution as the engine answers it, in the program's field names: the wheel,
// its design-state outlets and efficiencies, pressure drops, the Ecodesign reference figures, the
// drive and the check (summer) set. A plain value.
#include <QString>

struct WheelSolution
{
    double Price = 0.0;                    // list price
    double RecoveryPower = 0.0;            // kW, total (enthalpy) on the supply
    double SensiblePower = 0.0;            // kW
    double ExhaustEfficiency = 0.0;        // %, temperature, exhaust side
    double ExhaustHumidityEfficiency = 0.0;
    double TemperatureEfficiency = 0.0;    // %, supply side (EN 308 η_t)
    double HumidityEfficiency = 0.0;       // %, supply side humidity ratio
    int SpareFigure = 0;
    int VariantFlag = 0;                   // 1 variable-speed drive
    double SupplyOutletTemperature = 0.0;  // °C
    double SupplyOutletHumidity = 0.0;     // %
    double ExhaustOutletTemperature = 0.0;
    double ExhaustOutletHumidity = 0.0;
    int SolutionCode = -1;                 // diameter code (D/100 − 4); −1 none
    QString Model;
    int WheelCount = 1;
    double ExhaustPressureDrop = 0.0;      // Pa
    double SupplyPressureDrop = 0.0;
    double CasingSize = 0.0;               // mm, side of one casing
    double WheelDepth = 0.0;               // mm
    double Weight = 0.0;                   // kg
    double WheelDiameter = 0.0;            // mm
    double SolutionRotorSpeed = 0.0;       // rpm
    float RecoveryValue0 = 0.0F;           // Pa, outdoor side at the Ecodesign reference
    float RecoveryValue1 = 0.0F;           // Pa, exhaust side at the Ecodesign reference
    double DataSheetFigure = 0.0;          // m/s, supply face velocity
    double EcodesignEfficiency = 0.0;      // %, balanced dry at 5 °C / 25 °C
    double DrivePower = 0.0;               // W
    double DriveVoltage = 0.0;             // V
    int DrivePhases = 1;
    double DriveCurrent = 0.0;             // A
    double SummerRecoveryPower = 0.0;      // kW
    double SummerSensiblePower = 0.0;      // kW, absolute
    double SummerExhaustEfficiency = 0.0;
    double SummerSupplyOutletTemperature = 0.0;
    double SummerSupplyOutletHumidity = 0.0;
    double SummerExhaustOutletTemperature = 0.0;
    double SummerExhaustOutletHumidity = 0.0;
    double SummerSupplyPressureDrop = 0.0;
    double SummerExhaustPressureDrop = 0.0;
    double SummerTemperatureEfficiency = 0.0;
    double SummerHumidityEfficiency = 0.0;
    double SummerExhaustHumidityEfficiency = 0.0;
    float SummerEfficiency1 = 0.0F;
    float SummerEfficiency2 = 0.0F;
};
