#pragma once
// One fan of the shipped fan data (share/fans/*.json): impeller with its motor, its reference
// curve at its maximum speed and 1.2 kg/m³, installation sizes and the maker's own texts.
// Plain value, loaded once by FanCatalogue and then only read (safe to share between threads).
#include "makers/fans/FanCurve.h"

#include <array>
#include <map>
#include <string>

enum class FanDrive { HousedBelt, PlugAc, PlugEc, PlugPm };

// Fan categories of EU regulation 327/2011, Annex I, as far as this range needs them.
enum class ErpCategory { ForwardCurvedHoused, BackwardCurvedHoused, BackwardCurvedPlug };

struct FanModel
{
    std::string maker;               // "ZA", "GEB" or "EBM"
    std::string code;                // article / product code / designation stem
    std::string type;                // maker's type text (ZA TYPE, Gebhardt series, ebm-papst type)
    FanDrive drive = FanDrive::PlugEc;
    ErpCategory erpCategory = ErpCategory::BackwardCurvedPlug;
    int diameter = 0;                // impeller, mm
    double maxSpeed = 0.0;           // rpm; the reference curve is given at this speed
    double outletArea = 0.0;         // m², for the dynamic pressure
    FanCurve curve;
    std::array<double, 8> spectrumInlet{};   // unweighted octave shape 63 ... 8000 Hz, dB
    std::array<double, 8> spectrumOutlet{};
    double motorPower = 0.0;         // rated shaft power of the motor, kW (0: motor chosen by the caller)
    double motorEfficiency = 0.0;    // %, motor (with its electronics for EC)
    double motorSpeed = 0.0;         // nominal motor speed, rpm
    int poles = 0;
    int voltage = 400;               // V
    int phases = 3;
    double maxFrequency = 0.0;       // Hz (inverter-fed AC motors)
    int width = 0, height = 0, length = 0;   // installation sizes, mm
    double weight = 0.0;             // kg
    double tempMin = -20.0, tempMax = 40.0;  // air temperature range, °C
    double kFactor = 0.0;            // inlet nozzle: q [m³/h] = K √Δp [Pa]
    double price = 0.0;              // list price, for makers that answer with one
    std::map<std::string, std::string> tags;   // maker-specific texts (ranges, series, supply...)

    std::string Tag(const std::string& name) const;
};
