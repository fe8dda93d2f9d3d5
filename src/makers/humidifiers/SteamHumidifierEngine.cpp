#include "makers/humidifiers/SteamHumidifierEngine.h"

#include <algorithm>
#include <cmath>

namespace SteamHumidifierEngine {

namespace {

bool RequestUsable(const SteamRequest& r, int& error)
{
    if (r.steamFlow <= 0.0) {
        error = kNoSteam;
        return false;
    }
    if (r.airFlow <= 0.0 || r.partWidth <= 0.0 || r.partHeight <= 0.0) {
        error = kNoDuct;
        return false;
    }
    if (r.outletRh < 0.0 || r.outletRh > 100.0) {
        error = kBadStates;
        return false;
    }
    error = kOk;
    return true;
}

// The longest catalogue lance that fits `width` mm; 0 when none does.
double LanceLength(double width)
{
    const double room = width - 2.0 * kWidthClearance;
    if (room < kFirstLength)
        return 0.0;
    const double steps = std::floor((std::min(room, kLastLength) - kFirstLength) / kLengthStep);
    return kFirstLength + steps * kLengthStep;
}

} // namespace

double SteamDemand(double dryAirFlow, double deltaX)
{
    return dryAirFlow * deltaX / 1000.0;
}

double ElectricPower(double steam)
{
    return steam * (kWaterHeat * (100.0 - kFeedTemp) + kLatentHeat) / 3600.0 / kHeaterEfficiency;
}

double DuctVelocity(double airFlow, double width, double height)
{
    const double face = width / 1000.0 * height / 1000.0;
    return face > 0.0 ? airFlow / face / 3600.0 : 0.0;
}

double AbsorptionDistance(double steamPerMetre, double velocity, double outletRh)
{
    const double margin = std::max(1.0 - outletRh / 100.0, kMinMargin);
    const double tau = kTau0 * std::sqrt(std::max(steamPerMetre, 0.0) / kLoadRef) * kMarginRef / margin;
    return 1000.0 * std::max(velocity, 0.0) * tau;
}

int LanceDiameter(double steamPerLance)
{
    return steamPerLance <= kThinLanceLoad ? 25 : 40;
}

std::vector<infoproduttore> ProducersFor(double steam, const std::vector<ProducerRow>& rows, int family)
{
    std::vector<infoproduttore> found;
    for (const ProducerRow& row : rows) {
        if (row.family != family || row.output <= 0.0)
            continue;
        const double units = std::ceil(steam / row.output);
        if (units > kMaxUnits)
            continue;
        infoproduttore p;
        p.codice = row.code;
        p.numUnita = units;
        p.potenzaKw = row.electricPower;
        p.lunghezzaTubo = row.hoseLength;
        p.potenza = row.output;
        p.tipoProduttore = family > 10 ? family - 10 : family;
        found.push_back(p);
    }
    std::stable_sort(found.begin(), found.end(), [](const infoproduttore& a, const infoproduttore& b) {
        return a.numUnita * a.potenza < b.numUnita * b.potenza;
    });
    return found;
}

std::vector<infoproduttore> SelectProducers(const SteamRequest& request, const std::vector<ProducerRow>& rows,
                                            int family, int& error)
{
    if (!RequestUsable(request, error))
        return {};
    std::vector<infoproduttore> found = ProducersFor(request.steamFlow, rows, family);
    if (found.empty())
        error = kTooLarge;
    return found;
}

std::vector<infodistributore> DistributorsFor(double steam, double width, double height)
{
    std::vector<infodistributore> found;
    const double length = LanceLength(width);
    const int fewest = std::max(1, static_cast<int>(std::ceil(height / kMaxPitch)) - 1);
    const int most = std::max(fewest, static_cast<int>(std::floor(height / kMinPitch)) - 1);
    for (int lances = fewest; length > 0.0 && lances <= most; ++lances) {
        const double capacity = std::round(lances * length / 1000.0 * kCapacityPerMetre);
        if (capacity < steam)
            continue;
        infodistributore d;
        d.codice = QStringLiteral("DISTRL-%1").arg(static_cast<int>(length));
        d.lunghezza = length;
        d.capacita = capacity;
        d.numLance = lances;
        found.push_back(d);
    }
    return found;
}

std::vector<infodistributore> SelectDistributors(const SteamRequest& request, int& error)
{
    if (!RequestUsable(request, error))
        return {};
    std::vector<infodistributore> found = DistributorsFor(request.steamFlow, request.partWidth, request.partHeight);
    const double velocity = DuctVelocity(request.airFlow, request.partWidth, request.partHeight);
    for (infodistributore& d : found) {
        const double metres = d.numLance * d.lunghezza / 1000.0;
        d.distanzaAssorbimento = std::round(AbsorptionDistance(request.steamFlow / metres, velocity, request.outletRh));
    }
    if (found.empty())
        error = kTooLarge;
    return found;
}

} // namespace SteamHumidifierEngine
