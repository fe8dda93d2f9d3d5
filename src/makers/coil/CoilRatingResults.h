#pragma once
// The answer of a single-coil rating. Every entry starts missing and is set only by a rating
// that produced it; callers test presence instead of reading preset garbage. The comment of each
// entry gives its index in the coil views' 100-entry result array and its unit.
#include <QString>

#include <optional>

struct CoilRatingResults
{
    std::optional<double> capacityKcal;            // 1, kcal/h
    std::optional<double> airOutletTemp;           // 2, °C
    std::optional<double> airOutletRh;             // 3, %
    std::optional<double> liquidOutletTemp;        // 5, °C
    std::optional<double> liquidFlowLh;            // 6, l/h
    std::optional<double> liquidMassFlowKgh;       // 8, kg/h (condensate or refrigerant for two-phase coils)
    std::optional<double> airPressureDrop;         // 10, Pa
    std::optional<double> liquidPressureDrop;      // 11, kPa
    std::optional<double> rowsPercentage;          // 12, % of capacity above the target
    std::optional<double> finnedHeight;            // 13, mm
    std::optional<double> coilDepth;               // 14, mm
    std::optional<double> headerDimension;         // 15, mm
    std::optional<double> liquidVelocity;          // 17, m/s
    std::optional<double> sensibleRatio;           // 22, sensible / total capacity
    std::optional<double> condensate;              // 23, kg/h of water condensed from the air
    std::optional<double> errorCode;               // 24
    std::optional<double> rows;                    // 25
    std::optional<double> circuits;                // 26
    std::optional<double> cost;                    // 27, euro
    std::optional<double> weight;                  // 28, kg
    std::optional<QString> designation;            // 29
    std::optional<double> subcooling;              // 30, K
    std::optional<double> superheat;               // 31, K
    std::optional<QString> connectionSizeInlet;    // 33, two-phase inlet (steam, hot gas)
    std::optional<QString> connectionSize;         // 34
    std::optional<double> distributorDiameter;     // 44, mm
    std::optional<double> condensingTemp;          // 45, °C
    std::optional<double> condensingPressure;      // 46, bar
    std::optional<double> evaporatingPressure;     // 48, bar
    std::optional<double> surfacePerRow;           // 49, m²
    std::optional<double> refrigerantPressureDrop; // 50, kPa
    std::optional<double> inletRh;                 // 51, %
    std::optional<double> internalVolume;          // 52, m³
    std::optional<double> finnedLength;            // 55, mm
    std::optional<double> tubeThicknessUsed;       // 57, mm
    std::optional<double> overallWidth;            // 58, mm
    std::optional<double> overallHeight;           // 59, mm
    std::optional<double> packDepth;               // 65, mm
    std::optional<double> connectionDistance;      // 66, mm
    std::optional<double> warningCode;             // 70
    std::optional<double> finThicknessUsed;        // 71, mm
    std::optional<double> dryAirPressureDrop;      // 73, Pa

    // True when the entries every caller copies are there (capacity, outlet air, rows, cost).
    bool HasRequired() const
    {
        return capacityKcal && airOutletTemp && airOutletRh && rows && circuits && cost && designation;
    }
};
