#pragma once
// One plate-exchanger solution as the engine answers it, in the program's field names: the pack
// (plate side, pack length, model code), the two outlets at the design state, pressure drops,
// power, efficiencies, the Ecodesign reference figures, the frost figures and the summer set.
// Integer fields are truncated as the caller reads them. A plain value.
#include <QString>

struct PlateExchangerSolution
{
    int rSINGDOPP = 1;            // 1 one pack, 2 two packs side by side
    double rTESPULSA = 0.0;       // °C, exhaust outlet
    int rURESPULSA = 0;           // %, exhaust outlet
    double rTESTERNA = 0.0;       // °C, outdoor-air outlet (to the supply)
    int rURESTERNA = 0;           // %, outdoor-air outlet
    double rVESPULSA = 0.0;       // m/s, exhaust face velocity
    int rDPESPULSA = 0;           // Pa
    double rVESTERNA = 0.0;       // m/s, outdoor face velocity
    int rDPESTERNA = 0;           // Pa
    int rPESO = 0;                // kg
    int rLUNGHEZZA = 0;           // mm, pack length across the unit (by-pass included)
    int rALTEZZA = 0;             // mm, plate side
    int rLUNGHALETTATA = 0;       // mm, finned (plated) length
    int rLUNGHBYPASS = 0;         // mm, by-pass width; 0 without
    double rPOTENZA = 0.0;        // kW recovered
    int PassIndicator1 = 0;       // 1: the exhaust side condenses; ask again with SecondPass = 1
    int PassIndicator2 = 0;       // 1: frost risk at the design outdoor temperature
    double rPREZZO = 0.0;         // list price
    QString rCODICE;              // model code
    int PieceCount = 0;           // packs; 0 no solution
    double rRENDIMENTO = 0.0;     // %, heat recovered over the dry maximum of the smaller stream
    double rRAPPTEMP = 0.0;       // %, temperature ratio of the outdoor stream
    double Aux1 = 0.0;            // %, exhaust-side humidity ratio efficiency (condensed water)
    double Aux2 = 0.0;            // %, supply-side humidity efficiency (0: plates pass no water)
    double EcoEfficiency = 0.0;   // %, dry balanced temperature ratio at 5 °C / 25 °C (EN 308)
    double EcoEfficiencyAlt = 0.0;   // %, dry balanced temperature ratio at the design temperatures
    int Aux3 = 0;                 // engine's solution code (model index × 100000 + side × 10 + length / 100)
    double EcoPressureDropOutdoor = 0.0;   // Pa at balanced nominal flows
    double EcoPressureDropExhaust = 0.0;
    double Aux4 = -99.0;          // °C, outdoor temperature of frost onset on the exhaust side
    double Aux5 = 0.0;            // kg/h, condensate on the exhaust side
    double OutdoorCondensate = 0.0;   // kg/h, condensate on the outdoor (supply) side: humid outdoor air
    double Aux6 = 0.0;            // m³/h, outdoor air through the by-pass against frost
    double Aux7 = 0.0;            // °C, supply temperature with that by-pass
    double Aux8 = 0.0;            // m, hydraulic diameter of a channel
    double Aux9 = 0.0;            // m², plate area
    // Summer (check) set.
    double SummerExhaustTemperature = 0.0;
    double SummerSupplyTemperature = 0.0;
    int SummerExhaustHumidity = 0;
    int SummerSupplyHumidity = 0;
    double SummerExhaustVelocity = 0.0;
    double SummerOutdoorVelocity = 0.0;
    int SummerExhaustPressureDrop = 0;
    int SummerOutdoorPressureDrop = 0;
    double SummerPower = 0.0;
    double SummerEfficiency = 0.0;
    double SummerTemperatureRatio = 0.0;
    double SummerPassIndicator1 = 0.0;
    double SummerPassIndicator2 = 0.0;
    double SummerAux1 = 0.0;
    double SummerAux2 = 0.0;
    double SummerOutdoorCondensate = 0.0;   // kg/h at the check states, outdoor side
    double SummerExhaustCondensate = 0.0;   // kg/h at the check states, exhaust side

    // Visits every field as v(name, field), in declaration order (storage and copies by name).
    template <class Record, class Visitor>
    static void Fields(Record& r, Visitor&& v)
    {
        v("rSINGDOPP", r.rSINGDOPP);
        v("rTESPULSA", r.rTESPULSA);
        v("rURESPULSA", r.rURESPULSA);
        v("rTESTERNA", r.rTESTERNA);
        v("rURESTERNA", r.rURESTERNA);
        v("rVESPULSA", r.rVESPULSA);
        v("rDPESPULSA", r.rDPESPULSA);
        v("rVESTERNA", r.rVESTERNA);
        v("rDPESTERNA", r.rDPESTERNA);
        v("rPESO", r.rPESO);
        v("rLUNGHEZZA", r.rLUNGHEZZA);
        v("rALTEZZA", r.rALTEZZA);
        v("rLUNGHALETTATA", r.rLUNGHALETTATA);
        v("rLUNGHBYPASS", r.rLUNGHBYPASS);
        v("rPOTENZA", r.rPOTENZA);
        v("PassIndicator1", r.PassIndicator1);
        v("PassIndicator2", r.PassIndicator2);
        v("rPREZZO", r.rPREZZO);
        v("rCODICE", r.rCODICE);
        v("PieceCount", r.PieceCount);
        v("rRENDIMENTO", r.rRENDIMENTO);
        v("rRAPPTEMP", r.rRAPPTEMP);
        v("Aux1", r.Aux1);
        v("Aux2", r.Aux2);
        v("EcoEfficiency", r.EcoEfficiency);
        v("EcoEfficiencyAlt", r.EcoEfficiencyAlt);
        v("Aux3", r.Aux3);
        v("EcoPressureDropOutdoor", r.EcoPressureDropOutdoor);
        v("EcoPressureDropExhaust", r.EcoPressureDropExhaust);
        v("Aux4", r.Aux4);
        v("Aux5", r.Aux5);
        v("OutdoorCondensate", r.OutdoorCondensate);
        v("Aux6", r.Aux6);
        v("Aux7", r.Aux7);
        v("Aux8", r.Aux8);
        v("Aux9", r.Aux9);
        v("SummerExhaustTemperature", r.SummerExhaustTemperature);
        v("SummerSupplyTemperature", r.SummerSupplyTemperature);
        v("SummerExhaustHumidity", r.SummerExhaustHumidity);
        v("SummerSupplyHumidity", r.SummerSupplyHumidity);
        v("SummerExhaustVelocity", r.SummerExhaustVelocity);
        v("SummerOutdoorVelocity", r.SummerOutdoorVelocity);
        v("SummerExhaustPressureDrop", r.SummerExhaustPressureDrop);
        v("SummerOutdoorPressureDrop", r.SummerOutdoorPressureDrop);
        v("SummerPower", r.SummerPower);
        v("SummerEfficiency", r.SummerEfficiency);
        v("SummerTemperatureRatio", r.SummerTemperatureRatio);
        v("SummerPassIndicator1", r.SummerPassIndicator1);
        v("SummerPassIndicator2", r.SummerPassIndicator2);
        v("SummerAux1", r.SummerAux1);
        v("SummerAux2", r.SummerAux2);
        v("SummerOutdoorCondensate", r.SummerOutdoorCondensate);
        v("SummerExhaustCondensate", r.SummerExhaustCondensate);
    }
};
