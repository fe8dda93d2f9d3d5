#include "makers/recovery/PlateExchangerEngine.h"

#include "makers/recovery/PlatePack.h"
#include "makers/recovery/RecoveryAir.h"
#include "makers/recovery/RecoveryDemoData.h"
#include "makers/recovery/RecoveryStatus.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHpaPerBar = 1000.0;
constexpr int kCodeLength = 36;
constexpr double kFramePerSide = 20.0;   // mm of casing frame at each end of the stack
constexpr double kDripTrayKg = 6.0;      // DEMO, drip-tray frame of a pack
constexpr int kSolutionCodeModel = 100000;

int Truncated(double v) { return static_cast<int>(v); }

PlateStream Outdoor(const PlateExchangerRequest& r) { return {r.OutdoorAirFlow, r.OutdoorTemperature, r.OutdoorHumidity}; }
PlateStream Exhaust(const PlateExchangerRequest& r) { return {r.ExhaustAirFlow, r.ExhaustTemperature, r.ExhaustHumidity}; }

// The plates of a pack `length` mm long: the stack between the casing frames at its two ends,
// the one plated length the rating and the solution both give.
PlateGeometry PlatedGeometry(double side, double length, const PlateModel& model)
{
    return {side, length - 2.0 * kFramePerSide, model.pitch, RecoveryDemoData::kPlateThickness, model.counterflow};
}

} // namespace

int PlateExchangerEngine::Validate(const PlateExchangerRequest& r) const
{
    if (r.OutdoorAirFlow <= 0.0 || r.ExhaustAirFlow <= 0.0)
        return RecoveryStatus::kPlateNoFlow;
    if (r.OutdoorTemperature == r.ExhaustTemperature)
        return RecoveryStatus::kPlateEqualTemperatures;
    return RecoveryStatus::kPlateOk;
}

std::vector<double> PlateExchangerEngine::Series(double asked, double smallest, double step, double largest) const
{
    if (asked > 0.0)
        return {asked};
    const double limit = asked < 0.0 ? std::min(-asked, largest) : largest;
    std::vector<double> values;
    for (double v = smallest; v <= limit + 1e-9; v += step)
        values.push_back(v);
    return values;
}

double PlateExchangerEngine::BypassWidth(const PlateExchangerRequest& r, double length) const
{
    return r.BypassType != 0 ? std::round(length * kBypassShare / 10.0) * 10.0 : 0.0;
}

bool PlateExchangerEngine::Passes(const PlateExchangerRequest& r, const RecoveryAir& air, const PlateGeometry& g,
                                  int& reason) const
{
    const PlatePack pack(g, air);
    // The drops at the mean temperatures of the dry rating, as the solution reports them (a wet
    // rating leaves the exhaust colder, so its drop is not larger).
    const PlatePackRating dry = pack.Rate(Outdoor(r), Exhaust(r), false);
    if (dry.outdoorDrop > r.MaxPressureDrop || dry.exhaustDrop > r.MaxPressureDrop)
        return false;
    reason = std::max(reason, RecoveryStatus::kPlateEfficiency);
    double ratio = 0.0;
    if (r.EfficiencyType == 5) {
        const PlateStream o{r.OutdoorAirFlow, kReferenceOutdoor, 0.0};
        const PlateStream e{r.OutdoorAirFlow, kReferenceExhaust, 0.0};
        ratio = pack.DryTemperatureRatio(o, e);
    } else {
        ratio = pack.DryTemperatureRatio(Outdoor(r), Exhaust(r));
    }
    return ratio * 100.0 >= r.MinEfficiency;
}

int PlateExchangerEngine::Calculate(const PlateExchangerRequest& request)
{
    m_solutions.clear();
    m_nErrorCode = Validate(request);
    if (m_nErrorCode != RecoveryStatus::kPlateOk)
        return m_nErrorCode;
    const std::vector<double> sides = Series(request.PlateSide, kSmallestSide, kSideStep, kLargestSide);
    if (sides.empty() || sides.front() < kSmallestSide)
        return m_nErrorCode = RecoveryStatus::kPlateSideTooSmall;
    const double lengthLimit = request.PlateLength < 0.0 ? -request.PlateLength : kLargestLength;
    const std::vector<double> lengths = Series(request.PlateLength, kShortestLength, kLengthStep, kLargestLength);
    if (lengths.empty() || lengths.front() + BypassWidth(request, lengths.front()) > lengthLimit + 1e-9)
        return m_nErrorCode = RecoveryStatus::kPlateLengthTooSmall;

    const RecoveryAir air(request.AtmosphericPressure / kHpaPerBar);
    const auto models = RecoveryDemoData::PlateModels();
    std::vector<Candidate> chosen;
    int reason = RecoveryStatus::kPlatePressureDrop;
    for (size_t m = 0; m < models.size(); ++m) {
        Candidate best;
        for (double side : sides) {
            for (double length : lengths) {
                if (request.PlateLength <= 0.0 && length + BypassWidth(request, length) > lengthLimit + 1e-9)
                    break;
                const PlateGeometry g = PlatedGeometry(side, length, models[m]);
                if (!Passes(request, air, g, reason))
                    continue;
                const double factor = models[m].priceFactor * (request.PlateOption == 2 ? RecoveryDemoData::kPlateCoatedFactor : 1.0);
                const double price = RecoveryDemoData::PlatePackPrice(PlatePack(g, air).PlateArea(), side, length, factor,
                                                                      request.BypassType != 0);
                if (!best.model || price < best.price)
                    best = {&models[m], static_cast<int>(m), side, length, price};
                break;   // a longer pack of this side only costs more
            }
        }
        if (best.model)
            chosen.push_back(best);
    }
    if (chosen.empty())
        return m_nErrorCode = reason;
    std::sort(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) { return a.price < b.price; });
    for (const Candidate& c : chosen) {
        if (static_cast<int>(m_solutions.size()) == kMaxSolutions)
            break;
        m_solutions.push_back(Describe(request, air, c));
    }
    return m_nErrorCode;
}

PlateExchangerSolution PlateExchangerEngine::Describe(const PlateExchangerRequest& r, const RecoveryAir& air,
                                                      const Candidate& c) const
{
    const PlateGeometry g = PlatedGeometry(c.side, c.length, *c.model);
    const PlatePack pack(g, air);
    const PlatePackRating d = pack.Rate(Outdoor(r), Exhaust(r), r.SecondPass == 1);
    PlateExchangerSolution s;
    const bool twoPacks = c.length > kLargestSinglePack;
    s.rSINGDOPP = twoPacks ? 2 : 1;
    s.PieceCount = twoPacks ? 2 : 1;
    s.rTESTERNA = d.outdoorOut.temp;
    s.rURESTERNA = Truncated(d.outdoorOut.humidity);
    s.rTESPULSA = d.exhaustOut.temp;
    s.rURESPULSA = Truncated(d.exhaustOut.humidity);
    s.rVESTERNA = d.outdoorFaceVelocity;
    s.rVESPULSA = d.exhaustFaceVelocity;
    s.rDPESTERNA = Truncated(d.outdoorDrop);
    s.rDPESPULSA = Truncated(d.exhaustDrop);
    s.rALTEZZA = Truncated(c.side);
    s.rLUNGHBYPASS = Truncated(BypassWidth(r, c.length));
    s.rLUNGHALETTATA = Truncated(g.length);
    s.rLUNGHEZZA = Truncated(c.length) + s.rLUNGHBYPASS;
    const double plates = d.plateArea * RecoveryDemoData::kPlateKgPerM2;
    s.rPESO = Truncated(plates + RecoveryDemoData::PlateCasingWeight(c.side, c.length) + (r.AccessoryFlag284 == 1 ? kDripTrayKg : 0.0));
    s.rPOTENZA = d.power / 1000.0;
    s.PassIndicator1 = d.condenses && r.SecondPass != 1 ? 1 : 0;
    s.rPREZZO = c.price;
    s.rCODICE = QStringLiteral("DEMO PX-%1 %2x%3").arg(QLatin1String(c.model->code)).arg(c.side, 0, 'f', 0).arg(c.length, 0, 'f', 0).left(kCodeLength);
    s.rRAPPTEMP = d.temperatureRatio * 100.0;
    s.rRENDIMENTO = d.dryMaximum != 0.0 ? d.power / d.dryMaximum * 100.0 : 0.0;
    const RecoveryAirState eIn = air.FromHumidity(r.ExhaustTemperature, r.ExhaustHumidity);
    s.Aux1 = eIn.x != 0.0 ? (eIn.x - d.exhaustOut.x) / eIn.x * 100.0 : 0.0;
    // The warm stream condenses: the exhaust in winter, humid outdoor air in summer.
    s.Aux5 = d.outdoorCondenses ? 0.0 : d.condensate;
    s.OutdoorCondensate = d.outdoorCondenses ? d.condensate : 0.0;
    s.Aux8 = d.hydraulicDiameter;
    s.Aux9 = d.plateArea;
    s.Aux3 = c.modelIndex * kSolutionCodeModel + Truncated(c.side) * 10 + Truncated(c.length / kLengthStep);

    const PlatePackRating eco = pack.Rate({r.OutdoorAirFlow, kReferenceOutdoor, 0.0}, {r.OutdoorAirFlow, kReferenceExhaust, 0.0}, false);
    s.EcoEfficiency = eco.temperatureRatio * 100.0;
    s.EcoEfficiencyAlt = pack.DryTemperatureRatio({r.OutdoorAirFlow, r.OutdoorTemperature, 0.0},
                                                  {r.OutdoorAirFlow, r.ExhaustTemperature, 0.0}) * 100.0;
    s.EcoPressureDropOutdoor = eco.outdoorDrop;
    s.EcoPressureDropExhaust = eco.exhaustDrop;

    s.Aux4 = pack.FrostOnset(r.OutdoorAirFlow, r.OutdoorHumidity, Exhaust(r));
    s.PassIndicator2 = s.Aux4 > PlatePack::kNoFrost && r.OutdoorTemperature < s.Aux4 ? 1 : 0;
    if (s.PassIndicator2 && r.BypassType != 0) {
        // Share of the outdoor air led round the pack so that the coldest corner stays at 0 °C.
        double lo = 0.0, hi = 1.0;
        for (int i = 0; i < 30; ++i) {
            const double share = (lo + hi) / 2.0;
            const PlatePackRating b = pack.Rate({r.OutdoorAirFlow * (1.0 - share), r.OutdoorTemperature, r.OutdoorHumidity}, Exhaust(r), false);
            (b.coldCorner < 0.0 ? lo : hi) = share;
        }
        const PlatePackRating b = pack.Rate({r.OutdoorAirFlow * (1.0 - hi), r.OutdoorTemperature, r.OutdoorHumidity}, Exhaust(r), false);
        s.Aux6 = r.OutdoorAirFlow * hi;
        s.Aux7 = (1.0 - hi) * b.outdoorOut.temp + hi * r.OutdoorTemperature;
    }

    if (r.CheckOutdoorAirFlow > 0.0 && r.CheckExhaustAirFlow > 0.0 && r.CheckOutdoorTemperature != r.CheckExhaustTemperature) {
        const PlatePackRating w = pack.Rate({r.CheckOutdoorAirFlow, r.CheckOutdoorTemperature, r.CheckOutdoorHumidity},
                                            {r.CheckExhaustAirFlow, r.CheckExhaustTemperature, r.CheckExhaustHumidity}, true);
        s.SummerSupplyTemperature = w.outdoorOut.temp;
        s.SummerSupplyHumidity = Truncated(w.outdoorOut.humidity);
        s.SummerExhaustTemperature = w.exhaustOut.temp;
        s.SummerExhaustHumidity = Truncated(w.exhaustOut.humidity);
        s.SummerOutdoorVelocity = w.outdoorFaceVelocity;
        s.SummerExhaustVelocity = w.exhaustFaceVelocity;
        s.SummerOutdoorPressureDrop = Truncated(w.outdoorDrop);
        s.SummerExhaustPressureDrop = Truncated(w.exhaustDrop);
        s.SummerPower = std::abs(w.power) / 1000.0;
        s.SummerEfficiency = w.dryMaximum != 0.0 ? w.power / w.dryMaximum * 100.0 : 0.0;
        s.SummerTemperatureRatio = w.temperatureRatio * 100.0;
        s.SummerPassIndicator1 = w.condenses ? 1.0 : 0.0;
        s.SummerOutdoorCondensate = w.outdoorCondenses ? w.condensate : 0.0;
        s.SummerExhaustCondensate = w.outdoorCondenses ? 0.0 : w.condensate;
    }
    return s;
}

int PlateExchangerEngine::GetPieceCount(int rank) const
{
    return rank >= 1 && rank <= static_cast<int>(m_solutions.size()) ? m_solutions[rank - 1].PieceCount : 0;
}
