#include "pricing/UnitSoundLevels.h"

#include "data/StartupTables.h"
#include "makers/fans/FanSound.h"
#include "offer/COffer.h"
#include "platform/AWeighting.h"
#include "sections/core/PartValueCodes.h"
#include "sections/fans/CVentMandata.h"

#include <cmath>
#include <optional>

namespace {
constexpr int kFan = 21;
constexpr int kSupplyPart = 0;
constexpr double kSilentOutletLength = 50.0;   // mm of outlet-side sections that do not attenuate
constexpr double kAudibleTotal = 10.0;          // dB(A); totals at or below it are stored as 0
constexpr size_t kBands = 8;
constexpr double kSquareMmPerSquareMetre = 1.0e6;
constexpr double kMmPerMetre = 1000.0;
// [ATTENUAZIONI_SEZ] keys of the casing's attenuation per metre, dB/m, by the cross-section of
// the fan's part: up to 1, 3 and 6 m², and above.
constexpr int kCasingUpTo1 = 101;
constexpr int kCasingUpTo3 = 102;
constexpr int kCasingUpTo6 = 103;
constexpr int kCasingAbove6 = 104;
constexpr double kSmallSection = 1.0;    // m²
constexpr double kMediumSection = 3.0;
constexpr double kLargeSection = 6.0;
constexpr size_t kFirstBandColumn = 2;   // of an attenuation row: its id and key come first

using Bands = std::array<double, 8>;

// One fan's side lengths and attenuation accumulators while the sections are walked.
struct FanSide
{
    const CVentMandata* fan = nullptr;
    int index = -1;
    bool reversed = false;
    double inletLength = 0.0;    // mm
    double outletLength = 0.0;   // mm
    Bands inlet{};
    Bands outlet{};
};

// The casing's attenuation per metre for the fan's part, dB/m; zeros without its row.
Bands CasingPerMetre(const IUnitGeometry& geometry, int position)
{
    const double area = geometry.GetPartValue(PartValue::kAltezza, position) *
                        geometry.GetPartValue(PartValue::kBase, position) / kSquareMmPerSquareMetre;
    const int key = area <= kSmallSection    ? kCasingUpTo1
                    : area <= kMediumSection ? kCasingUpTo3
                    : area <= kLargeSection  ? kCasingUpTo6
                                             : kCasingAbove6;
    Bands perMetre{};
    if (const SectionAttenuationRow* row = FindSectionAttenuation(key))
        std::copy(row->begin() + kFirstBandColumn, row->end(), perMetre.begin());
    return perMetre;
}

Bands Plus(const Bands& a, const Bands& b)
{
    Bands sum{};
    for (size_t i = 0; i < kBands; ++i)
        sum[i] = a[i] + b[i];
    return sum;
}

// [ATTENUAZIONI_SEZ] keys of the fan's own corrections: its inlet side, a fan wall, and the
// casing panels the fan's sound passes through (200 + u, 300 + u with mineral wool).
constexpr int kInletSideRow = 210;
constexpr int kFanWallRow = 712;
constexpr int kPolyurethanePanels = 200, kMineralWoolPanels = 300;
constexpr int kMineralWool = 2;   // the unit's insulation code of mineral-wool panels
constexpr int kPanelRowOffsets[] = {1, 2, 51, 52};

std::optional<Bands> RowBands(int key)
{
    const SectionAttenuationRow* row = FindSectionAttenuation(key);
    if (!row)
        return std::nullopt;
    Bands bands{};
    std::copy(row->begin() + kFirstBandColumn, row->end(), bands.begin());
    return bands;
}

// The casing panels' row of the unit (200 + u, 300 + u with mineral wool; u by the panel
// thickness code 1 to 4); none for another code or a row the catalogue lacks.
std::optional<Bands> PanelRow(const COffer& unit)
{
    const int thickness = unit.GetGeometry().GetPanelThicknessCode();
    if (thickness < 1 || thickness > static_cast<int>(std::size(kPanelRowOffsets)))
        return std::nullopt;
    const int base = unit.Row().Isolante == kMineralWool ? kMineralWoolPanels : kPolyurethanePanels;
    return RowBands(base + kPanelRowOffsets[thickness - 1]);
}

// A fan wall's own row, taken where the casing's panel row is known; zeros otherwise.
Bands WallRow(const COffer& unit, const CVentMandata& fan)
{
    if (fan.GetSettings().fanCount < 2 || !PanelRow(unit))
        return {};
    return RowBands(kFanWallRow).value_or(Bands{});
}

// What leaves the fan's own side into the sections: on the inlet side less the inlet's row, and
// for a fan wall less the wall's row.
Bands DuctCorrection(const COffer& unit, const CVentMandata& fan, bool inlet)
{
    const Bands wall = WallRow(unit, fan);
    return inlet ? Plus(wall, RowBands(kInletSideRow).value_or(Bands{})) : wall;
}

// The sound the fan radiates through the casing: its outlet sound power less the panels' row and
// a fan wall's row.
Bands Radiated(const COffer& unit, const CVentMandata& fan)
{
    Bands radiated = fan.GetSoundOutlet();
    const std::optional<Bands> panels = PanelRow(unit);
    if (!panels)
        return radiated;
    const Bands wall = WallRow(unit, fan);
    for (size_t i = 0; i < kBands; ++i)
        radiated[i] -= (*panels)[i] + wall[i];
    return radiated;
}

Bands Minus(const Bands& a, const Bands& b)
{
    Bands difference{};
    for (size_t i = 0; i < kBands; ++i)
        difference[i] = a[i] - b[i];
    return difference;
}

// The fan's own sound power on one side less the casing's attenuation over `length` mm.
Bands LessCasing(const Bands& sound, const Bands& perMetre, double length)
{
    Bands bands{};
    for (size_t i = 0; i < kBands; ++i)
        bands[i] = sound[i] - perMetre[i] * length / kMmPerMetre;
    return bands;
}

UnitSoundLevels::Spectrum WithTotal(const Bands& bands)
{
    UnitSoundLevels::Spectrum spectrum{};
    std::copy(bands.begin(), bands.end(), spectrum.begin());
    spectrum[kBands] = UnitSoundLevels::TotalA(bands);
    return spectrum;
}

void Attenuate(FanSide& side, CBaseSect& section, int j)
{
    const bool inletSide = (j < side.index && !side.reversed) || (j > side.index && side.reversed);
    if (inletSide) {
        side.inletLength += section.GetLength();
        side.inlet = section.SubtractOffsets(side.inlet);
        return;
    }
    side.outletLength += section.GetLength();
    if (side.outletLength > kSilentOutletLength)
        side.outlet = section.SubtractOffsets(side.outlet);
}
} // namespace

double UnitSoundLevels::TotalA(const std::array<double, 8>& bands)
{
    double sum = 0.0;
    for (size_t i = 0; i < kBands; ++i)
        sum += std::pow(10.0, (bands[i] + AWeighting::kOctaveBands[i]) / 10.0);
    const double total = sum > 0.0 ? 10.0 * std::log10(sum) : 0.0;
    return total > kAudibleTotal ? total : 0.0;
}

UnitSoundLevels::Result UnitSoundLevels::Calc(COffer& unit)
{
    Result result{};
    const IUnitGeometry& geometry = unit.GetGeometry();
    FanSide sides[2];   // supply, return
    const CVentMandata* loudest = nullptr;
    double loudestTotal = 0.0;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const auto* fan = dynamic_cast<const CVentMandata*>(unit.GetSectionAt(i));
        if (!fan || fan->GetKind() != kFan)
            continue;
        const bool supply = static_cast<int>(geometry.GetPartValue(PartValue::kPartNumber, fan->GetPosition())) == kSupplyPart;
        const bool reversed = supply ? fan->GetFanDirectionFlag() : fan->GetFanDirectionFlag() != geometry.IsStacked();
        sides[supply ? 0 : 1] = FanSide{fan, i, reversed};
        const double total = std::max(TotalA(fan->GetSoundInlet()), TotalA(fan->GetSoundOutlet()));
        if (!loudest || total > loudestTotal) {
            loudest = fan;
            loudestTotal = total;
        }
    }
    const int junction = geometry.GetLevelSplitIndex();
    for (int j = 0; j < unit.GetSectionCount(); ++j) {
        CBaseSect* section = unit.GetSectionAt(j);
        if (!section || section->GetKind() == kFan)
            continue;
        const int part = static_cast<int>(geometry.GetPartValue(PartValue::kPartNumber, section->GetPosition()));
        for (FanSide& side : sides) {
            if (!side.fan)
                continue;
            const int fanPart = static_cast<int>(geometry.GetPartValue(PartValue::kPartNumber, side.fan->GetPosition()));
            if (part == fanPart || j == junction)
                Attenuate(side, *section, j);
        }
    }
    const int groups[2][2] = {{kSupplyInlet, kSupplyOutlet}, {kReturnInlet, kReturnOutlet}};
    for (int s = 0; s < 2; ++s) {
        const FanSide& side = sides[s];
        if (!side.fan)
            continue;
        const Bands perMetre = CasingPerMetre(geometry, side.fan->GetPosition());
        const Bands inlet = Minus(side.fan->GetSoundInlet(), DuctCorrection(unit, *side.fan, true));
        const Bands outlet = Minus(side.fan->GetSoundOutlet(), DuctCorrection(unit, *side.fan, false));
        result[groups[s][0]] = WithTotal(Plus(side.inlet, LessCasing(inlet, perMetre, side.inletLength)));
        result[groups[s][1]] = WithTotal(Plus(side.outlet, LessCasing(outlet, perMetre, side.outletLength)));
    }
    if (loudest) {
        Bands own = Radiated(unit, *loudest);
        own[0] = 0.0;
        result[kLoudestFan] = WithTotal(own);
    }
    return result;
}
