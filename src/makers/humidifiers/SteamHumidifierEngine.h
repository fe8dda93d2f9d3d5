#pragma once
// Our own steam-humidifier engine, standing in for the makers' selection libraries: it sizes
// steam producers from the catalogue's PRODUTTORI rows and steam distributors (lances across the
// duct) with the absorption distance behind them.
//
// Producers: a model serves when up to kMaxUnits identical units cover the steam flow; the
// solutions are listed by installed output. Electric power of a resistance/electrode producer:
// the water is heated from the feed temperature to 100 °C and evaporated, P = G·(c_w·(100 − t_feed)
// + r)/3600/η with c_w 4.186 kJ/(kg·K), r 2257 kJ/kg (steam tables) and η 0.97.
//
// Distributors: lances are stacked across the duct height at a pitch of kMinPitch to kMaxPitch
// mm; a lance is the longest catalogue length (kFirstLength + k·kLengthStep mm) that fits the
// duct width less kWidthClearance on each side; one metre of lance carries kCapacityPerMetre
// kg/h. Only distributors whose capacity reaches the steam flow are offered, fewest lances first.
//
// Absorption distance (the non-wetting distance behind the lances): the steam plume travels
// with the air for the time it needs to mix into it, so the distance is v·τ with
// τ = kTau0 · sqrt(g / kLoadRef) · kMarginRef / m, where v is the duct velocity (m/s), g the steam
// per metre of lance (kg/h/m) and m = 1 − φ_out the outlet saturation margin. It grows with the
// steam load and the air velocity and falls with the margin, as the non-wetting-distance charts
// of the ASHRAE Handbook—HVAC Systems and Equipment (2020), ch. 22 "Humidifiers", do; the
// constants are ours, chosen so that the distances fall within those charts (0.3 to 1.5 m for
// ordinary duties: 2.5 m/s, 10 kg/h per metre of lance and 60 % at the outlet give 0.63 m). Stateless; any thread.
#include "makers/humidifiers/ProducerRow.h"
#include "makers/humidifiers/SteamRequest.h"
#include "makers/humidifiers/infodistributore.h"
#include "makers/humidifiers/infoproduttore.h"

#include <vector>

namespace SteamHumidifierEngine {

constexpr int kMaxUnits = 4;
constexpr double kMinPitch = 100.0;          // mm between lances
constexpr double kMaxPitch = 300.0;
constexpr double kWidthClearance = 50.0;     // mm each side of a lance
constexpr double kFirstLength = 350.0;       // mm, the shortest catalogue lance
constexpr double kLengthStep = 150.0;
constexpr double kLastLength = 2450.0;
constexpr double kCapacityPerMetre = 30.0;   // kg/h of steam per metre of lance
constexpr double kTau0 = 0.2;                // s
constexpr double kLoadRef = 10.0;            // kg/h/m
constexpr double kMarginRef = 0.5;
constexpr double kMinMargin = 0.02;          // the margin never counts below 2 %
constexpr double kFeedTemp = 10.0;           // °C
constexpr double kWaterHeat = 4.186;         // kJ/(kg·K)
constexpr double kLatentHeat = 2257.0;       // kJ/kg at 100 °C
constexpr double kHeaterEfficiency = 0.97;
constexpr double kThinLanceLoad = 25.0;      // kg/h per lance up to which the 25 mm lance serves

// Error codes, negative as the makers' libraries answer them.
constexpr int kOk = 0;
constexpr int kNoSteam = -1;        // no steam flow asked
constexpr int kNoDuct = -2;         // no air flow or no duct size
constexpr int kBadStates = -3;      // outlet humidity outside 0 to 100 %
constexpr int kTooLarge = -4;       // no producer or distributor is big enough

// kg/h of steam that raise the humidity ratio of `dryAirFlow` kg/h of dry air by `deltaX` g/kg.
double SteamDemand(double dryAirFlow, double deltaX);
// kW taken by a producer making `steam` kg/h.
double ElectricPower(double steam);
// m/s in a duct of `width` x `height` mm carrying `airFlow` m³/h; 0 for a duct without a face.
double DuctVelocity(double airFlow, double width, double height);
// mm behind the lances for `steamPerMetre` kg/h/m at `velocity` m/s and outlet humidity `outletRh` %.
double AbsorptionDistance(double steamPerMetre, double velocity, double outletRh);
// The lance diameter (mm) of a distributor carrying `steamPerLance` kg/h in each lance.
int LanceDiameter(double steamPerLance);

// The producers among `rows` of family `family` whose units, up to kMaxUnits of one model, make
// `steam` kg/h, by installed output.
std::vector<infoproduttore> ProducersFor(double steam, const std::vector<ProducerRow>& rows, int family);
// The producers among `rows` of family `family` that cover the request, by installed output;
// `error` is kOk, or a code above when none can be offered.
std::vector<infoproduttore> SelectProducers(const SteamRequest& request, const std::vector<ProducerRow>& rows,
                                            int family, int& error);
// The distributors whose lances carry `steam` kg/h across a duct of `width` x `height` mm,
// fewest lances first; their absorption distance is left 0.
std::vector<infodistributore> DistributorsFor(double steam, double width, double height);
// The distributors that carry the request's steam across its duct, fewest lances first.
std::vector<infodistributore> SelectDistributors(const SteamRequest& request, int& error);

} // namespace SteamHumidifierEngine
