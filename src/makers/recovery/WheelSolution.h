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
    double ExhaustCondensate = 0.0;        // kg/h condensed on the extract side at the design state
    int ExhaustFrost = 0;                  // 1: it freezes there
    double MatrixCondensate = 0.0;         // kg/h a condensation rotor's extract leaves on the matrix

    // Visits every field as v(name, field), in declaration order (storage and copies by name).
    template <class Record, class Visitor>
    static void Fields(Record& r, Visitor&& v)
    {
        v("Price", r.Price);
        v("RecoveryPower", r.RecoveryPower);
        v("SensiblePower", r.SensiblePower);
        v("ExhaustEfficiency", r.ExhaustEfficiency);
        v("ExhaustHumidityEfficiency", r.ExhaustHumidityEfficiency);
        v("TemperatureEfficiency", r.TemperatureEfficiency);
        v("HumidityEfficiency", r.HumidityEfficiency);
        v("SpareFigure", r.SpareFigure);
        v("VariantFlag", r.VariantFlag);
        v("SupplyOutletTemperature", r.SupplyOutletTemperature);
        v("SupplyOutletHumidity", r.SupplyOutletHumidity);
        v("ExhaustOutletTemperature", r.ExhaustOutletTemperature);
        v("ExhaustOutletHumidity", r.ExhaustOutletHumidity);
        v("SolutionCode", r.SolutionCode);
        v("Model", r.Model);
        v("WheelCount", r.WheelCount);
        v("ExhaustPressureDrop", r.ExhaustPressureDrop);
        v("SupplyPressureDrop", r.SupplyPressureDrop);
        v("CasingSize", r.CasingSize);
        v("WheelDepth", r.WheelDepth);
        v("Weight", r.Weight);
        v("WheelDiameter", r.WheelDiameter);
        v("SolutionRotorSpeed", r.SolutionRotorSpeed);
        v("RecoveryValue0", r.RecoveryValue0);
        v("RecoveryValue1", r.RecoveryValue1);
        v("DataSheetFigure", r.DataSheetFigure);
        v("EcodesignEfficiency", r.EcodesignEfficiency);
        v("DrivePower", r.DrivePower);
        v("DriveVoltage", r.DriveVoltage);
        v("DrivePhases", r.DrivePhases);
        v("DriveCurrent", r.DriveCurrent);
        v("SummerRecoveryPower", r.SummerRecoveryPower);
        v("SummerSensiblePower", r.SummerSensiblePower);
        v("SummerExhaustEfficiency", r.SummerExhaustEfficiency);
        v("SummerSupplyOutletTemperature", r.SummerSupplyOutletTemperature);
        v("SummerSupplyOutletHumidity", r.SummerSupplyOutletHumidity);
        v("SummerExhaustOutletTemperature", r.SummerExhaustOutletTemperature);
        v("SummerExhaustOutletHumidity", r.SummerExhaustOutletHumidity);
        v("SummerSupplyPressureDrop", r.SummerSupplyPressureDrop);
        v("SummerExhaustPressureDrop", r.SummerExhaustPressureDrop);
        v("SummerTemperatureEfficiency", r.SummerTemperatureEfficiency);
        v("SummerHumidityEfficiency", r.SummerHumidityEfficiency);
        v("SummerExhaustHumidityEfficiency", r.SummerExhaustHumidityEfficiency);
        v("SummerEfficiency1", r.SummerEfficiency1);
        v("SummerEfficiency2", r.SummerEfficiency2);
        v("ExhaustCondensate", r.ExhaustCondensate);
        v("ExhaustFrost", r.ExhaustFrost);
        v("MatrixCondensate", r.MatrixCondensate);
    }
};
