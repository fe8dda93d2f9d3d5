#include "sections/coils/CoilGeometryLists.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kThinFinLimit = 0.2;     // mm: fins below it are thin
constexpr double kP40WideFin = 0.25;      // mm
constexpr double kWidePitch = 4.0;        // mm: above it thin fins are not built
constexpr double kP40AluminiumPitch = 7.0;
constexpr int kFourMillimetreEntry = 3;   // "4.0 mm" in every pitch list
constexpr int kSeventhPitchEntry = 6;
constexpr int kAluminium = 1;
constexpr int kCopper = 2;
constexpr double kR410aTube = 0.75;        // mm: thinner tubes do not hold R410a
constexpr double kR410aTubeP3012 = 0.60;   // mm: the thickest P3012 tubes

CoilListItem Item(int textId, int material, int micrometres)
{
    return {textId, CoilListItem::Pack(material, micrometres)};
}

} // namespace

std::vector<CoilGeometryLists::Geometry> CoilGeometryLists::Geometries(int maker)
{
    if (maker == kMaker2)
        return {{kP60, GeometryName(kP60)}, {kP30, GeometryName(kP30)}, {kP3012, GeometryName(kP3012)},
                {kP40Maker2, GeometryName(kP40Maker2)}};
    return {{kP60, GeometryName(kP60)}, {kP3012, GeometryName(kP3012)}, {kP40, GeometryName(kP40)}};
}

QString CoilGeometryLists::GeometryName(int code)
{
    switch (code) {
    case kP60: return QStringLiteral("P60");
    case kP3012: return QStringLiteral("P3012");
    case kP40:
    case kP40Maker2: return QStringLiteral("P40");
    case kP30: return QStringLiteral("P30");
    default: return QStringLiteral("Invalid Coil");
    }
}

std::vector<CoilListItem> CoilGeometryLists::Tubes(int geometry)
{
    if (geometry == kP3012)
        return {Item(47660, 0, 350), Item(47661, 0, 400), Item(47662, 0, 600),
                Item(47663, 1, 350), Item(47664, 1, 400), Item(47665, 1, 600)};
    return {Item(47220, 0, 400), Item(47225, 0, 750), Item(47226, 0, 1000), Item(47211, 1, 400),
            Item(47212, 1, 750), Item(47213, 1, 1000), Item(47210, 4, 1500), Item(47228, 2, 600),
            Item(47227, 2, 1000), Item(47205, 3, 600), Item(47206, 3, 1000)};
}

std::vector<CoilListItem> CoilGeometryLists::Fins(int geometry, bool pitchBeyondSeventh)
{
    const bool p40 = IsP40(geometry);
    return {Item(47165, 1, 110), Item(47166, 2, 110), Item(47167, 3, 100), Item(47168, 4, 100),
            Item(47165, 1, p40 && pitchBeyondSeventh ? 250 : 200), Item(47166, 2, p40 ? 250 : 200),
            Item(47167, 3, 200), Item(47168, 4, 200)};
}

std::vector<double> CoilGeometryLists::Pitches(int geometry)
{
    std::vector<double> pitches{2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    if (IsP40(geometry))
        pitches.insert(pitches.end(), {7.0, 8.0, 10.0, 12.0});
    else if (geometry == kP60)
        pitches.insert(pitches.end(), {8.0, 10.0});
    return pitches;
}

QString CoilGeometryLists::PitchText(double pitch) { return QStringLiteral("%1 mm").arg(pitch, 0, 'f', 1); }

std::vector<CoilListItem> CoilGeometryLists::FinsFor(const CoilChoice& choice)
{
    return Fins(choice.geometry, choice.pitchIndex > kSeventhPitchEntry);
}

int CoilGeometryLists::PitchIndex(int geometry, double pitch)
{
    const std::vector<double> pitches = Pitches(geometry);
    const auto it = std::find_if(pitches.begin(), pitches.end(), [pitch](double p) { return std::abs(p - pitch) < 1e-6; });
    return it == pitches.end() ? -1 : static_cast<int>(it - pitches.begin());
}

int CoilGeometryLists::IndexOf(const std::vector<CoilListItem>& items, int data)
{
    const auto it = std::find_if(items.begin(), items.end(), [data](const CoilListItem& i) { return i.data == data; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

int CoilGeometryLists::FirstFin(const std::vector<CoilListItem>& fins, int material, bool thick, double limit)
{
    for (size_t i = 0; i < fins.size(); ++i) {
        const double t = fins[i].Thickness();
        if (fins[i].Material() == material && (thick ? t >= limit - 1e-9 : t < limit - 1e-9))
            return static_cast<int>(i);
    }
    return -1;
}

CoilChoice CoilGeometryLists::ApplyFinTubeRules(CoilChoice choice)
{
    const std::vector<double> pitches = Pitches(choice.geometry);
    const std::vector<CoilListItem> tubes = Tubes(choice.geometry);
    if (choice.pitchIndex < 0 || choice.pitchIndex >= static_cast<int>(pitches.size()) || choice.tubeIndex < 0 ||
        choice.tubeIndex >= static_cast<int>(tubes.size()))
        return choice;
    std::vector<CoilListItem> fins = FinsFor(choice);
    if (choice.finIndex < 0 || choice.finIndex >= static_cast<int>(fins.size()))
        return choice;
    const double pitch = pitches[static_cast<size_t>(choice.pitchIndex)];
    const int finMaterial = fins[static_cast<size_t>(choice.finIndex)].Material();
    const double finThickness = fins[static_cast<size_t>(choice.finIndex)].Thickness();
    const int tubeMaterial = tubes[static_cast<size_t>(choice.tubeIndex)].Material();
    const auto pick = [&](bool thick, double limit) {
        const int index = FirstFin(FinsFor(choice), finMaterial, thick, limit);
        if (index >= 0)
            choice.finIndex = index;
    };
    const bool copperFinAllowedThin = (choice.geometry == kP60 && finMaterial != kAluminium) ||
                                      (choice.geometry == kP3012 && finMaterial == kCopper);
    if ((pitch > kWidePitch || (tubeMaterial >= 2 && tubeMaterial <= 4)) && finThickness < kThinFinLimit &&
        !copperFinAllowedThin)
        pick(true, kThinFinLimit);
    if (copperFinAllowedThin) {
        if (pitch > kWidePitch)
            choice.pitchIndex = kFourMillimetreEntry;
        pick(false, kThinFinLimit);
    } else if (choice.geometry == kP3012 && finMaterial != kAluminium && pitch > kWidePitch) {
        choice.pitchIndex = kFourMillimetreEntry;
    }
    if (IsP40(choice.geometry) && ((finMaterial == kAluminium && pitch > kP40AluminiumPitch) ||
                                   (finMaterial == kCopper && pitch > kWidePitch)))
        pick(true, kP40WideFin);
    return choice;
}

CoilChoice CoilGeometryLists::ApplyFluidTubeRule(CoilChoice choice, int fluid)
{
    const std::vector<CoilListItem> tubes = Tubes(choice.geometry);
    if (fluid != kR410a || choice.tubeIndex < 0 || choice.tubeIndex >= static_cast<int>(tubes.size()))
        return choice;
    const CoilListItem& tube = tubes[static_cast<size_t>(choice.tubeIndex)];
    const auto rounded = [](double t) { return std::round(t * 100.0) / 100.0; };
    if (rounded(tube.Thickness()) >= kR410aTube)
        return choice;
    const double wanted = choice.geometry == kP3012 ? kR410aTubeP3012 : kR410aTube;
    const auto it = std::find_if(tubes.begin(), tubes.end(), [&](const CoilListItem& t) {
        return t.Material() == tube.Material() && rounded(t.Thickness()) >= wanted;
    });
    choice.tubeIndex = it == tubes.end() ? -1 : static_cast<int>(it - tubes.begin());
    return choice;
}

CoilChoice CoilGeometryLists::Rebuild(const CoilChoice& previous, int geometry)
{
    const std::vector<double> oldPitches = Pitches(previous.geometry);
    const std::vector<CoilListItem> oldTubes = Tubes(previous.geometry);
    const std::vector<CoilListItem> oldFins = FinsFor(previous);
    CoilChoice next;
    next.geometry = geometry;
    const bool pitchKnown = previous.pitchIndex >= 0 && previous.pitchIndex < static_cast<int>(oldPitches.size());
    const int pitch = pitchKnown ? PitchIndex(geometry, oldPitches[static_cast<size_t>(previous.pitchIndex)]) : -1;
    next.pitchIndex = pitch >= 0 ? pitch : 1;
    const std::vector<CoilListItem> fins = FinsFor(next);
    if (pitchKnown && previous.finIndex >= 0 && previous.finIndex < static_cast<int>(oldFins.size())) {
        const int wanted = oldFins[static_cast<size_t>(previous.finIndex)].textId;
        const auto it = std::find_if(fins.begin(), fins.end(), [wanted](const CoilListItem& i) { return i.textId == wanted; });
        next.finIndex = it == fins.end() ? 0 : static_cast<int>(it - fins.begin());
    }
    const std::vector<CoilListItem> tubes = Tubes(geometry);
    if (previous.tubeIndex >= 0 && previous.tubeIndex < static_cast<int>(oldTubes.size())) {
        const int wanted = oldTubes[static_cast<size_t>(previous.tubeIndex)].textId;
        const auto it = std::find_if(tubes.begin(), tubes.end(), [wanted](const CoilListItem& i) { return i.textId == wanted; });
        next.tubeIndex = it == tubes.end() ? 0 : static_cast<int>(it - tubes.begin());
    }
    return next;
}

int CoilGeometryLists::ReselectByThickness(const std::vector<CoilListItem>& items, int current, double used, double minimum)
{
    constexpr double kTolerance = 0.005;
    if (used <= 0.0 || current < 0 || current >= static_cast<int>(items.size()))
        return current;
    const auto rounded = [](double t) { return std::round(t * 100.0) / 100.0; };
    const CoilListItem& now = items[static_cast<size_t>(current)];
    if (std::abs(rounded(now.Thickness()) - used) <= kTolerance)
        return current;
    int material = -1;
    for (const CoilListItem& item : items) {
        if (std::abs(rounded(item.Thickness()) - used) > kTolerance)
            continue;
        if (material < 0 || item.Material() == now.Material())
            material = item.Material();
    }
    if (material < 0)
        return current;
    const int micrometres = static_cast<int>(std::lround(std::max(used, minimum) * 1000.0));
    const int index = IndexOf(items, CoilListItem::Pack(material, micrometres));
    return index >= 0 ? index : current;
}
