#pragma once
// Rating of one plate pack, both streams unmixed: square plates of side S stacked at a pitch over
// the pack length, the two streams in alternate gaps, crossing each other or, in a counterflow
// pack, led against each other. Heat transfer by ε-NTU with the exact series of Mason for
// cross-flow or the counterflow relation (Incropera, Table 11.3), laminar parallel-plate channels
// (Nu 7.54) on both sides; pressure drop of fully developed laminar flow (Darcy f = 96/Re) over
// the plate side plus entry and exit. When the plates are colder than the exhaust dew point and a
// wet rating is asked, the exhaust side is rated on the enthalpy potential (Threlkeld's method)
// and condenses. Frost onset: the outdoor temperature at which the coldest plate corner, where
// the outdoor air enters and the exhaust leaves, reaches 0 °C while the exhaust condenses.
// Whichever stream is the warm one condenses (the exhaust in winter, humid outdoor air in
// summer); its condensate leaves as liquid at the outlet temperature, so that the energy of the
// two streams and of the condensate balances.
// Pure computation on plain values.
#include "makers/recovery/RecoveryAir.h"

struct PlateStream
{
    double flow = 0.0;       // m³/h at standard density
    double temp = 0.0;       // °C
    double humidity = 0.0;   // %
};

struct PlateGeometry
{
    double side = 0.0;       // mm, plate side (flow length of both streams)
    double length = 0.0;     // mm, plated length of the stack
    double pitch = 0.0;      // mm, plate to plate
    double thickness = 0.0;  // mm, plate
    bool counterflow = false;   // the streams run against each other over the plate side
};

struct PlatePackRating
{
    double power = 0.0;           // W recovered
    double effectiveness = 0.0;   // ε of the dry rating, 0…1
    double temperatureRatio = 0.0;   // (t outdoor out − t outdoor in)/(t exhaust in − t outdoor in)
    double dryMaximum = 0.0;      // W, Cmin·Δt of the dry streams
    RecoveryAirState outdoorOut;
    RecoveryAirState exhaustOut;
    double outdoorDrop = 0.0;     // Pa
    double exhaustDrop = 0.0;     // Pa
    double outdoorFaceVelocity = 0.0;   // m/s through the pack face (side × length)
    double exhaustFaceVelocity = 0.0;
    double coldCorner = 0.0;      // °C, plate at the outdoor inlet / exhaust outlet corner
    bool condenses = false;       // the plates are below the warm stream's dew point
    bool outdoorCondenses = false;   // the warm stream is the outdoor air and it condenses
    double condensate = 0.0;      // kg/h of the warm stream
    double plateArea = 0.0;       // m², of all plates
    double hydraulicDiameter = 0.0;   // m
};

class PlatePack
{
public:
    PlatePack(const PlateGeometry& geometry, const RecoveryAir& air);

    PlatePackRating Rate(const PlateStream& outdoor, const PlateStream& exhaust, bool wet) const;
    // Pressure drop of one stream, Pa (for the selection's screening).
    double PressureDrop(double flow, double temp, double humidity) const;
    // Temperature ratio of the outdoor stream of the dry rating (for the screening), 0…1.
    double DryTemperatureRatio(const PlateStream& outdoor, const PlateStream& exhaust) const;
    // The outdoor temperature below which the coldest corner freezes with `exhaust` (°C);
    // -99 when it does not freeze down to -40 °C.
    double FrostOnset(double outdoorFlow, double outdoorHumidity, const PlateStream& exhaust) const;
    double PlateArea() const;   // m²

    static constexpr double kNoFrost = -99.0;

private:
    int ChannelsPerStream() const;
    double Gap() const;                       // m
    double HydraulicDiameter() const { return 2.0 * Gap(); }
    double ExchangeArea() const;              // m² between the streams
    double ChannelVelocity(double flow, double temp, double humidity) const;   // m/s
    double FilmCoefficient(double temp) const;   // W/(m²·K)
    // The warm stream's outlet after giving up `q` W (m kg/s), its condensate's enthalpy counted.
    RecoveryAirState WarmOutlet(const RecoveryAirState& in, double m, double q) const;
    // ε of the dry rating with the two capacity rates (W/K).
    double DryEffectiveness(double co, double ce, double outdoorTemp, double exhaustTemp) const;
    // ε of the pack's flow arrangement.
    double Effectiveness(double ntu, double cr) const;

    PlateGeometry m_geometry;
    const RecoveryAir& m_air;
};
