#pragma once
// The answer for one coil of a run-around pair. Entries start missing. The comment of each entry
// gives its index in the 200-entry result array of the recovery views for the supply coil and,
// after the slash, for the exhaust coil.
#include <QString>

#include <optional>

struct RecoveryCoilSideResults
{
    std::optional<double> efficiency;          // 0 / 19, fraction
    std::optional<double> capacityKw;          // 1 / 20, kW
    std::optional<double> rows;                // 2 / 21
    std::optional<double> circuits;            // 3 / 22
    std::optional<double> liquidVelocity;      // 4 / 23, m/s
    std::optional<double> liquidPressureDrop;  // 5 / 24, kPa
    std::optional<double> liquidFlowLh;        // 6 / 25, l/h
    std::optional<double> liquidInletTemp;     // 7 / 26, °C
    std::optional<double> liquidOutletTemp;    // 8 / 27, °C
    std::optional<double> airOutletTemp;       // 9 / 28, °C
    std::optional<double> airOutletRh;         // 10 / 29, %
    std::optional<double> airPressureDrop;     // 11 / 30, Pa
    std::optional<double> cost;                // 12 / 31, euro
    std::optional<double> condensate;          // 13 / 32, kg/h
    std::optional<double> surface;             // 14 / 33, m²
    std::optional<double> sensibleRatio;       // 15 / 34
    std::optional<QString> designation;        // 16 / 35
    std::optional<double> overallWidth;        // 17 / 37, mm
    std::optional<double> overallHeight;       // 18 / 38, mm
    std::optional<double> headerDimension;     // 39 / 49, mm
    std::optional<double> packDepth;           // 40 / 50, mm
    std::optional<double> connectionHeight;    // 41 / 51, mm
    std::optional<double> coilDepth;           // 42 / 52, mm
    std::optional<double> finThickness;        // 43 / 53, mm
    std::optional<double> tubeThickness;       // 44 / 54, mm
    std::optional<double> weight;              // 46 / 56, kg
    std::optional<double> internalVolume;      // 47 / 57, m³
    std::optional<QString> connectionSize;     // 48 / 58
    std::optional<double> finnedHeight;        // 63 / 62, mm, chosen with the outer-dimension option
    std::optional<double> finnedLength;        // 65 / 64, mm, chosen with the outer-dimension option
    std::optional<double> dryAirPressureDrop;  // 66 / 67, Pa
};
