#include "sizing/AirTreatmentCalc.h"

#include "platform/CGas.h"

#include <algorithm>

namespace AirTreatmentCalc {

namespace {

constexpr double kTempLow = -60.0;    // °C, bracket of the temperature search
constexpr double kTempHigh = 150.0;
constexpr int kBisections = 60;

struct Air
{
    double t = 0.0;      // °C
    double x = 0.0;      // g/kg
    double flow = 0.0;   // m³/h at the mixture
};

double Saturation(double t, const CGas& gas, double p) { return gas.GetHumidityRatio(t, 100.0, p); }

double Enthalpy(const Air& a, const CGas& gas, double p) { return gas.GetEnthalpyFromX(a.t, a.x / 1000.0, p); }

DesignAirState ToState(const Air& a, const CGas& gas, double p)
{
    return {a.t, std::clamp(gas.GetRelHumidity(a.t, a.x, p), 0.0, 100.0), a.flow};
}

Air FromState(const DesignAirState& s, const CGas& gas, double p)
{
    return {s.dTemp, s.HumidityRatio(gas, p), s.dAirFlow};
}

double MassOf(const Air& a, const CGas& gas, double p)
{
    return DryAirMassFlow(ToState(a, gas, p), gas, p);
}

// A heating coil at constant humidity ratio to `target` °C, or by `power` kW when no target.
Air Heat(const Air& in, double target, double power, double& usedPower, const CGas& gas, double p)
{
    const double m = MassOf(in, gas, p);
    Air out = in;
    if (target != 0.0)
        out.t = std::max(in.t, target);
    else if (power > 0.0 && m > 0.0)
        out.t = TemperatureAt(Enthalpy(in, gas, p) + power * 1000.0 / m, in.x, gas, p);
    usedPower = m * (Enthalpy(out, gas, p) - Enthalpy(in, gas, p)) / 1000.0;
    return out;
}

// A cooling coil to `target` °C, or by `power` kW; the outlet is at most saturated.
Air Cool(const Air& in, double target, double power, double& usedPower, const CGas& gas, double p)
{
    const double m = MassOf(in, gas, p);
    Air out = in;
    if (target != 0.0) {
        out.t = std::min(in.t, target);
        out.x = std::min(in.x, Saturation(out.t, gas, p));
    } else if (power > 0.0 && m > 0.0) {
        out.t = TemperatureAt(Enthalpy(in, gas, p) - power * 1000.0 / m, in.x, gas, p);
        out.x = std::min(in.x, Saturation(out.t, gas, p));
    }
    usedPower = m * (Enthalpy(in, gas, p) - Enthalpy(out, gas, p)) / 1000.0;
    return out;
}

// Steam humidification by `dx` g/kg at constant temperature, at most to saturation.
Air Humidify(const Air& in, double dx, const CGas& gas, double p)
{
    Air out = in;
    out.x = std::min(in.x + std::max(0.0, dx), std::max(in.x, Saturation(in.t, gas, p)));
    return out;
}

void AddPoint(SeasonTreatment& line, const Air& a, bool winter, const CGas& gas, double p)
{
    const DesignAirState s = ToState(a, gas, p);
    pnt point;
    point.temp = s.dTemp;
    point.rh = s.dHumidity;
    point.winter = winter;
    point.penUp = line.points.empty();
    line.points.push_back(point);
    line.outlet = s;
}

SeasonTreatment Start(const DesignAirState& mixture, bool winter, const CGas& gas, double p, Air& air)
{
    SeasonTreatment line;
    line.mixture = mixture;
    air = FromState(line.mixture, gas, p);
    AddPoint(line, air, winter, gas, p);
    return line;
}

bool Given(double temp, double power) { return temp != 0.0 || power > 0.0; }

} // namespace

double DryAirMassFlow(const DesignAirState& s, const CGas& gas, double p)
{
    const CGas::MoistAirState air = gas.GetState(s.dTemp, s.dHumidity, p);
    return air.rho * s.dAirFlow / 3600.0 / (1.0 + air.x / 1000.0);
}

DesignAirState Mix(const DesignAirState& a, const DesignAirState& b, const CGas& gas, double p)
{
    const double ma = a.dAirFlow > 0.0 ? DryAirMassFlow(a, gas, p) : 0.0;
    const double mb = b.dAirFlow > 0.0 ? DryAirMassFlow(b, gas, p) : 0.0;
    const double flow = std::max(0.0, a.dAirFlow) + std::max(0.0, b.dAirFlow);
    if (ma + mb <= 0.0)
        return {a.dTemp, a.dHumidity, flow};
    const double x = (ma * a.HumidityRatio(gas, p) + mb * b.HumidityRatio(gas, p)) / (ma + mb);
    const double h = (ma * a.Enthalpy(gas, p) + mb * b.Enthalpy(gas, p)) / (ma + mb);
    return ToState({TemperatureAt(h, x, gas, p), x, flow}, gas, p);
}

double TemperatureAt(double h, double xGkg, const CGas& gas, double p)
{
    double low = kTempLow;
    double high = kTempHigh;
    for (int i = 0; i < kBisections; ++i) {
        const double t = 0.5 * (low + high);
        const double x = std::min(xGkg, Saturation(t, gas, p));
        (gas.GetEnthalpyFromX(t, x / 1000.0, p) < h ? low : high) = t;
    }
    return 0.5 * (low + high);
}

SeasonTreatment Winter(const AirTreatmentValues& v, const TreatmentSections& s, const CGas& gas, double p)
{
    const TreatmentInput& in = v.states;
    return Winter(v, s, Mix({in.tempInvEsterna, in.umInvEsterna, in.portInvEsterna}, {in.tempInvRicir, in.umInvRicir, in.portInvRicir}, gas, p),
                  gas, p);
}

SeasonTreatment Summer(const AirTreatmentValues& v, const TreatmentSections& s, const CGas& gas, double p)
{
    const TreatmentInput& in = v.states;
    return Summer(v, s, Mix({in.tempEstEsterna, in.umEstEsterna, in.portEstEsterna}, {in.tempEstRicir, in.umEstRicir, in.portEstRicir}, gas, p),
                  gas, p);
}

SeasonTreatment Winter(const AirTreatmentValues& v, const TreatmentSections& s, const DesignAirState& mixture,
                       const CGas& gas, double p)
{
    Air air;
    SeasonTreatment line = Start(mixture, true, gas, p, air);
    if (s.preHeating && Given(v.heatCoilTemp, v.heatCoilPower)) {
        air = Heat(air, v.heatCoilTemp, v.heatCoilPower, line.coilPower, gas, p);
        AddPoint(line, air, true, gas, p);
    }
    if (s.heatingPair && Given(v.heatCoil2Temp, v.heatCoil2Power)) {
        air = Heat(air, v.heatCoil2Temp, v.heatCoil2Power, line.secondCoilPower, gas, p);
        line.coilPower += line.secondCoilPower;
        AddPoint(line, air, true, gas, p);
    }
    if (s.humidifier && v.humidifierX > 0.0) {
        air = Humidify(air, v.humidifierX, gas, p);
        AddPoint(line, air, true, gas, p);
    }
    if (s.postHeating && Given(v.tempPost, v.potPost)) {
        air = Heat(air, v.tempPost, v.potPost, line.postPower, gas, p);
        AddPoint(line, air, true, gas, p);
    }
    return line;
}

SeasonTreatment Summer(const AirTreatmentValues& v, const TreatmentSections& s, const DesignAirState& mixture,
                       const CGas& gas, double p)
{
    Air air;
    SeasonTreatment line = Start(mixture, false, gas, p, air);
    if (s.cooling && Given(v.coolCoilTemp, v.coolCoilPower)) {
        air = Cool(air, v.coolCoilTemp, v.coolCoilPower, line.coilPower, gas, p);
        AddPoint(line, air, false, gas, p);
    }
    if (s.postHeating && Given(v.tempPost, v.potPost)) {
        air = Heat(air, v.tempPost, v.potPost, line.postPower, gas, p);
        AddPoint(line, air, false, gas, p);
    }
    return line;
}

} // namespace AirTreatmentCalc
