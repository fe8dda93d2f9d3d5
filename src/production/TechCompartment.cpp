#include "production/TechCompartment.h"

#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBayCode = 1;                 // VanoTecnico modulo 10
constexpr double kTallInnerHeight = 1260.0;
constexpr double kTallBay = 1260.0;
constexpr double kLowBay = 2480.0;
constexpr double kServiceStrip = 305.0;

double ShortBay(int serie)
{
    switch (serie) {
    case 1: return 640.0;
    case 3: return 620.0;
    default: return 650.0;
    }
}

double EndFrame(int serie)
{
    switch (serie) {
    case 1: return 335.0;
    case 3: return 315.0;
    default: return 345.0;
    }
}

bool IsTreatment(int kind)
{
    return (kind >= kEvaporatingCoil && kind <= kElectricCoil) ||
           (kind >= kSteamHumidifier && kind <= kSprayHumidifier) || kind == kRecoveryCoil;
}

bool AlwaysCounts(int kind)
{
    return kind == kEvaporatingCoil || kind == kCoolingCoil || kind == kSteamHumidifier || kind == kPackHumidifier;
}

bool IsHeating(int kind) { return kind == kCondensingCoil || kind == kHeatingCoil || kind == kElectricCoil; }

// The kind of the neighbour `step` (-1, +1) of section i, one junction skipped.
int NeighbourKind(const std::vector<TechCompartmentSection>& s, size_t i, int step)
{
    long j = static_cast<long>(i) + step;
    if (j >= 0 && j < static_cast<long>(s.size()) && s[static_cast<size_t>(j)].kind == kJunction)
        j += step;
    return j >= 0 && j < static_cast<long>(s.size()) ? s[static_cast<size_t>(j)].kind : 0;
}

} // namespace

double TechCompartment::Start(int code, const std::vector<TechCompartmentSection>& sections)
{
    if (code % 10 == kBayCode)
        return 0.0;
    double start = 0.0;
    for (const TechCompartmentSection& s : sections) {
        if (s.upperDeck)
            continue;
        if (IsTreatment(s.kind))
            return start;
        start += s.length;
    }
    return start;
}

double TechCompartment::Start(const COffer& unit)
{
    const int first = unit.GetGeometry().IsStacked() && unit.GetPosRipresa() >= 0 ? unit.GetPosRipresa() : 0;
    std::vector<TechCompartmentSection> sections;
    for (int i = first; i < unit.GetSectionCount(); ++i) {
        const CBaseSect* s = unit.GetSectionAt(i);
        sections.push_back({s->GetKind(), s->GetLength(), s->IsOnTop()});
    }
    return Start(unit.Row().vanotecnico, sections);
}

bool TechCompartment::BelowThePlan(const COffer& unit) { return unit.GetConnectionSide() == 1; }

double TechCompartment::Width(int code)
{
    if (code >= 30)
        return 1220.0;
    return code >= 20 ? 920.0 : 620.0;
}

double TechCompartment::BayLength(const ProductionCasing& casing, double innerHeight, double unitLength)
{
    const double bay = innerHeight > kTallInnerHeight ? kTallBay : kLowBay;
    const double c = casing.corner;
    double f = (c + bay) * std::floor(unitLength / bay);
    if (unitLength - f > ShortBay(casing.serie))
        f += ShortBay(casing.serie) + c;
    while (unitLength > f)
        f += 2.0 * casing.clearance + kServiceStrip + c;
    return f - (EndFrame(casing.serie) + c) - c;
}

double TechCompartment::TreatmentLength(const std::vector<TechCompartmentSection>& sections)
{
    double sum = 0.0;
    for (size_t i = 0; i < sections.size(); ++i) {
        const int kind = sections[i].kind;
        const bool heatingBesideTreatment =
            IsHeating(kind) && (IsTreatment(NeighbourKind(sections, i, -1)) || IsTreatment(NeighbourKind(sections, i, 1)));
        if (AlwaysCounts(kind) || heatingBesideTreatment)
            sum += sections[i].length;
    }
    return std::max(sum, kMinTreatmentLength);
}

double TechCompartment::Length(int code, const ProductionCasing& casing, double innerHeight, double unitLength,
                               const std::vector<TechCompartmentSection>& sections)
{
    if (code == 0)
        return 0.0;
    return code % 10 == kBayCode ? BayLength(casing, innerHeight, unitLength) : TreatmentLength(sections);
}

double TechCompartment::Length(COffer& unit, const ProductionCasing& casing)
{
    std::vector<TechCompartmentSection> supply;
    const int junction = unit.GetPosRipresa();
    for (int i = junction < 0 ? 0 : junction; i < unit.GetSectionCount(); ++i) {
        const CBaseSect* s = unit.GetSectionAt(i);
        supply.push_back({s->GetKind(), s->GetLength()});
    }
    const int last = unit.GetSectionCount();
    return Length(unit.Row().vanotecnico, casing, unit.GetGeometry().GetInnerHeight(last), unit.CalcLength(true), supply);
}
