#pragma once
// The moist-air (psychrometric) calculator: from dry-bulb temperature, relative humidity or
// humidity ratio and total pressure to the other properties of moist air.
// Callers build a local object, call what they need and drop it; no operation reads or writes
// object state, so any thread may use its own instance.
// Units: t °C, φ %, x g/kg (kg/kg only as argument of GetEnthalpyFromX), P bar, ps/pv kPa,
// h J/kg dry air, cp J/(kg·K), ρ kg/m³, μ Pa·s, λ W/(m·K).
// Inputs outside the model give markers: −99 (negative φ, undefined constants), −999 (vapour
// pressure at or above the total pressure, density of a negative humidity ratio), −50 (dew
// point of dry air).
#include "platform/MoistAirFormulas.h"

#include <typeinfo>

class CGas
{
public:
    // Humidity ratio (g/kg), enthalpy (J/kg dry air) and density (kg/m³) of one air state, each
    // exactly as its own getter gives it.
    struct MoistAirState
    {
        double x = 0.0;
        double h = 0.0;
        double rho = 0.0;
    };

    CGas() = default;
    virtual ~CGas() = default;
    CGas(const CGas&) = delete;
    CGas& operator=(const CGas&) = delete;

    virtual double GetMolarMass() const;
    virtual double GetThermalConductivity(double t) const;
    virtual double GetSpecificHeat(double t, double phi, double p) const;
    virtual double GetDensity(double t, double phi, double p) const;
    virtual double GetViscosity(double t, double phi) const;
    virtual double GetEnthalpyFromX(double t, double xKgKg, double p) const;
    virtual double GetSaturationPressure(double t) const;
    virtual double GetSaturationTemperature(double pv) const;
    virtual double GetHumidityRatio(double t, double phi, double p) const;
    virtual double GetDewPointFromEnthalpy(double t, double h, double p) const;
    virtual double GetDewPointFromX(double x, double p) const;
    virtual double GetLatentHeat() const;
    virtual double GetRelHumidityFromEnthalpy(double h, double t, double p) const;
    virtual double GetPercentScale() const;
    virtual double GetVapourGasMassRatio() const;

    // x, h and ρ from t, φ and P with one saturation-pressure evaluation: the formulas of the
    // single getters, over this gas's saturation pressure and vapour/gas mass ratio.
    // Inline: the sizing and the coils ask for millions of states.
    MoistAirState GetState(double t, double phi, double p) const
    {
        using namespace MoistAirFormulas;
        // Air itself takes its own formulas directly; a subclass's through its overrides.
        const bool air = typeid(*this) == typeid(CGas);
        const double ratio = air ? kAirVapourGasMassRatio : GetVapourGasMassRatio();
        MoistAirState s;
        if (phi != 0.0)
            s.x = HumidityRatioFromPs(air ? SaturationPressureOverWater(t) : GetSaturationPressure(t), phi, p, ratio);
        s.h = EnthalpyFromX(DrySpecificHeat(t), t, s.x / 1000.0);
        s.rho = DensityFromX(t, phi, s.x / 1000.0, p, ratio);
        return s;
    }
    double GetRelHumidity(double t, double x, double p) const;
    double GetEnthalpy(double t, double phi, double p) const;
    double GetHumidityRatioFromWetBulb(double tWet, double t, double p) const;

private:
    // Humidity ratio in kg/kg of the air of enthalpy h at temperature t.
    double HumidityRatioFromEnthalpy(double h, double t, double p) const;
};
