#pragma once
// Rating of one rotary heat-recovery wheel as a regenerator: an aluminium foil matrix of
// sinusoidal channels (laminar, Nu 2.47, Fanning f·Re 13; Shah & London) turning between the
// outdoor and the exhaust half. Sensible effectiveness by the counter-flow ε-NTU relation with the
// Kays–London rotation correction ε = ε_cf(NTU₀, C*) · (1 − 1 / (9 · Cr*^1.93)), Cr* the matrix
// capacity rate M·c·N over the smaller stream's (Kays & London, Compact Heat Exchangers, ch. 2).
// Moisture by rotor type: a condensation rotor carries only the water the exhaust condenses on
// the cold matrix; a hygroscopic rotor 0.7, sorption rotors 0.9 (type 5) and 1.0 (type 7) of the
// temperature efficiency. Outlets close the energy and moisture balances of the two streams: water
// the extract air cannot hold at its outlet condenses (or freezes below 0 °C) and is reported,
// leaving as liquid with its enthalpy.
// Pure computation on plain values.
#include "makers/recovery/RecoveryAir.h"

struct WheelStream
{
    double flow = 0.0;       // m³/h at standard density
    double temp = 0.0;       // °C
    double humidity = 0.0;   // %
};

struct WheelRating
{
    double effectiveness = 0.0;          // sensible ε on the smaller stream, 0…1
    double temperatureEfficiency = 0.0;  // supply side, 0…1
    double humidityEfficiency = 0.0;     // supply side, 0…1
    double exhaustEfficiency = 0.0;      // exhaust side temperature, 0…1
    double exhaustHumidityEfficiency = 0.0;
    RecoveryAirState supplyOut;
    RecoveryAirState exhaustOut;
    double supplyPower = 0.0;            // W, total, ṁ_s · (h_out − h_in)
    double sensiblePower = 0.0;          // W
    double supplyDrop = 0.0;             // Pa
    double exhaustDrop = 0.0;            // Pa
    double supplyFaceVelocity = 0.0;     // m/s
    double exhaustCondensate = 0.0;      // kg/h the extract side cannot carry on (condensed)
    // kg/h the extract condenses on the cold matrix of a condensation rotor, which the supply
    // then takes up: it stands on the matrix and freezes there when the extract leaves below 0 °C.
    double matrixCondensate = 0.0;
    bool exhaustFrost = false;           // water on the extract side freezes (extract outlet below 0 °C)
};

class WheelMatrix
{
public:
    static constexpr double kHydraulicDiameter = 1.3e-3;   // m, DEMO matrix
    static constexpr double kPorosity = 0.84;
    static constexpr double kFoilDensity = 2700.0;         // kg/m³, aluminium
    static constexpr double kFoilSpecificHeat = 900.0;     // J/(kg·K)
    static constexpr double kHubShare = 0.1;               // hub diameter over wheel diameter

    // `diameter` and `depth` in mm; `purgeAngle` in degrees taken from the outdoor half.
    WheelMatrix(double diameter, double depth, double purgeAngle, const RecoveryAir& air);

    WheelRating Rate(const WheelStream& outdoor, const WheelStream& exhaust, int rotorType, double rpm) const;
    // The Kays–London rotation factor for the matrix capacity ratio `crStar`; 0 below its range.
    static double RotationFactor(double crStar);
    // The moisture share of the temperature efficiency of a rotor type (0 for condensation rotors).
    static double MoistureShare(int rotorType);
    double MatrixMass() const;   // kg

private:
    double FaceArea() const;     // m², matrix face less the hub
    double DropOf(double flow, double temp, double humidity, double faceShare) const;

    double m_dDiameter;   // m
    double m_dDepth;      // m
    double m_dPurge;      // degrees
    const RecoveryAir& m_air;
};
