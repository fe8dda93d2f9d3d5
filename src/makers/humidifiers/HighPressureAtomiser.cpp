#include "makers/humidifiers/HighPressureAtomiser.h"

#include "platform/CGas.h"

#include <cmath>

namespace HighPressureAtomiser {

namespace {

AtomiserResult Failed(int code)
{
    AtomiserResult r;
    r.code = code;
    return r;
}

int CheckRequest(const AtomiserRequest& r)
{
    if (r.outerWidth < kMinWidth || r.outerWidth > kMaxWidth || r.outerHeight < kMinHeight || r.outerHeight > kMaxHeight)
        return kSizeOutside;
    if (r.airFlow <= 0.0)
        return kNoAir;
    if (r.circuits < 1 || r.circuits > 4)
        return kBadCircuits;
    if (r.length < kMinLength)
        return kSectionShort;
    if (r.outletRh > 100.0 || r.outletRh < 0.0)
        return kNoHumidification;
    return kOk;
}

} // namespace

double NozzleFlow(int nozzleChoice)
{
    return nozzleChoice == 1 ? 2.8 : 4.0;
}

AtomiserResult Size(const AtomiserRequest& request, const CGas& gas)
{
    if (const int code = CheckRequest(request); code != kOk)
        return Failed(code);
    const CGas::MoistAirState in = gas.GetState(request.inletTemp, request.inletRh, request.pressure);
    const double xOut = gas.GetHumidityRatio(request.outletTemp, request.outletRh, request.pressure);
    if (xOut <= in.x)
        return Failed(kNoHumidification);
    const double dryAir = in.rho * request.airFlow / (1.0 + in.x / 1000.0);   // kg/h
    const double evaporated = dryAir * (xOut - in.x) / 1000.0;
    const double efficiency = 1.0 - std::exp(-request.length / kEvaporationLength);
    const double water = evaporated / efficiency;
    const CapacityClass* fit = nullptr;
    for (const CapacityClass& c : kClasses)
        if (!fit && water <= c.water)
            fit = &c;
    if (!fit)
        return Failed(kBeyondClasses);
    const double perCircuit = std::ceil(water / NozzleFlow(request.nozzleChoice) / request.circuits);
    AtomiserResult r;
    r.efficiency = efficiency;
    r.waterFlow = water;
    r.nozzles = perCircuit * request.circuits;
    r.pumpPower = fit->pumpPower;
    r.code = kOk;
    r.model = QStringLiteral("HPW%1 (demo)").arg(static_cast<int>(fit->water));
    return r;
}

} // namespace HighPressureAtomiser
