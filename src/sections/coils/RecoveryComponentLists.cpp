#include "sections/coils/RecoveryComponentLists.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CoilGeometryLists.h"

namespace {

CoilListItem Item(int textId, int material, int micrometres)
{
    return {textId, CoilListItem::Pack(material, micrometres)};
}

bool IsSeries9(int series) { return series == RecoveryComponentLists::kSeries9; }

// Tubes of these codes need a frame of their own material family (frame types 1 and 2).
constexpr int kTubeNeedingFrame1 = 2;
constexpr int kTubeNeedingFrame2 = 3;
constexpr int kFrameForTube2 = 1;
constexpr int kFrameForTube3 = 2;
constexpr int kTextHeaderSizeFirst = 29400;   // the six header sizes of series 88, 29400 to 29405
// Glycol kinds of the loop and their texts.
constexpr int kEthyleneByMass = 0;
constexpr int kEthyleneByVolume = 1;
constexpr int kPropyleneByMass = 2;
constexpr int kPropyleneByVolume = 3;
constexpr int kTextEthyleneByMass = 47300;
constexpr int kTextEthyleneByVolume = 47311;
constexpr int kTextPropyleneByMass = 47320;
constexpr int kTextPropyleneByVolume = 47331;

bool IsSeries88(int series) { return series == RecoveryComponentLists::kSeries88; }

std::vector<CoilListItem> MetricTubes(int geometry)
{
    if (geometry == CoilGeometryLists::kP3012)
        return {Item(247660, 0, 350), Item(247661, 0, 400), Item(247662, 0, 600),
                Item(247663, 1, 350), Item(247664, 1, 400), Item(247665, 1, 600)};
    return {Item(247220, 0, 400), Item(247225, 0, 750), Item(247226, 0, 1000), Item(247211, 1, 400),
            Item(247212, 1, 750), Item(247213, 1, 1000), Item(247210, 4, 1500), Item(247228, 2, 600),
            Item(247227, 2, 1000), Item(247205, 3, 600), Item(247206, 3, 1000)};
}

std::vector<CoilListItem> MetricFins(int geometry, double pitch)
{
    const bool p40 = geometry == CoilGeometryLists::kP40;
    std::vector<CoilListItem> fins{Item(147165, 1, 110), Item(147166, 2, 110), Item(147167, 3, 100),
                                   Item(147168, 4, 100), Item(147165, 1, p40 && pitch > 7.0 ? 250 : 200)};
    if (geometry == CoilGeometryLists::kP60)
        return {fins[0], fins[1], fins[2], fins[3], fins[4]};
    if (p40)
        fins.push_back(Item(147166, 2, 250));
    fins.push_back(Item(147167, 3, 200));
    fins.push_back(Item(147168, 4, 200));
    return fins;
}

std::vector<RecoveryComponentLists::Pitch> MillimetrePitches(const std::vector<double>& values)
{
    std::vector<RecoveryComponentLists::Pitch> pitches;
    for (double v : values)
        pitches.push_back({QStringLiteral("%1 mm").arg(v, 0, 'f', 1), v});
    return pitches;
}

constexpr double kThickFin = 0.2;          // mm
constexpr double kP40ThickFin = 0.25;      // mm
constexpr double kThinFinPitchLimit = 4.0; // mm, widest pitch of a thin fin
constexpr double kP40WidePitch = 7.0;      // mm
constexpr double kSeries9ThickPitch = 3.2; // mm
constexpr int kFourMillimetrePitch = 3;    // position of "4.0 mm" in the metric pitch list
constexpr int kFourFinList = 4;

double Thickness(const CoilListItem& fin) { return RoundTo(2, fin.Thickness()); }

// The first fin meeting `test`; -1 when none does.
template <class Test>
int FirstFin(const std::vector<CoilListItem>& fins, Test test)
{
    for (size_t i = 0; i < fins.size(); ++i) {
        if (test(fins[i]))
            return static_cast<int>(i);
    }
    return -1;
}

void MetricFinRules(int geometry, const std::vector<CoilListItem>& fins,
                    RecoveryComponentLists::FinChoice& c, double pitch, int tubeCode)
{
    const auto selected = [&]() { return fins[static_cast<size_t>(c.fin)]; };
    const int code = selected().Material();
    const bool steelTube = tubeCode == 2 || tubeCode == 3 || tubeCode == 4;
    const bool excepted = (geometry == CoilGeometryLists::kP60 && code != 1) ||
                          (geometry == CoilGeometryLists::kP3012 && code == 2);
    if ((pitch > kThinFinPitchLimit || steelTube) && Thickness(selected()) < kThickFin && !excepted) {
        int thick = FirstFin(fins, [&](const CoilListItem& f) { return f.Material() == code && Thickness(f) >= kThickFin; });
        if (thick < 0)
            thick = FirstFin(fins, [&](const CoilListItem& f) { return Thickness(f) >= kThickFin; });
        if (thick < 0 && fins.size() == kFourFinList)
            thick = FirstFin(fins, [&](const CoilListItem& f) { return f.Material() == code; });
        c.fin = thick;
        if (c.fin < 0)
            return;
    }
    const int f = selected().Material();
    const auto thinOf = [&](int material) {
        return FirstFin(fins, [&](const CoilListItem& x) { return x.Material() == material && Thickness(x) < kThickFin; });
    };
    if ((geometry == CoilGeometryLists::kP60 && f != 1) || (geometry == CoilGeometryLists::kP3012 && f == 2)) {
        if (pitch > kThinFinPitchLimit)
            c.pitch = kFourMillimetrePitch;
        c.fin = thinOf(f);
        return;
    }
    if (geometry == CoilGeometryLists::kP40 && ((f == 1 && pitch > kP40WidePitch) || (f == 2 && pitch > kThinFinPitchLimit)))
        c.fin = FirstFin(fins, [&](const CoilListItem& x) { return x.Material() == f && Thickness(x) >= kP40ThickFin; });
}

} // namespace

RecoveryComponentLists::FinChoice RecoveryComponentLists::ApplyFinRules(int series, int geometry,
                                                                        const std::vector<Pitch>& pitches,
                                                                        const std::vector<CoilListItem>& fins,
                                                                        FinChoice chosen, int tubeCode)
{
    if (chosen.fin < 0 || chosen.fin >= static_cast<int>(fins.size()) || chosen.pitch < 0 ||
        chosen.pitch >= static_cast<int>(pitches.size()))
        return chosen;
    const double pitch = pitches[static_cast<size_t>(chosen.pitch)].value;
    if (IsSeries88(series))
        return chosen;
    if (IsSeries9(series)) {
        const CoilListItem fin = fins[static_cast<size_t>(chosen.fin)];
        if (pitch > kSeries9ThickPitch && Thickness(fin) < kThickFin) {
            const bool anyCode = fin.Material() == 1 || fin.Material() == 2;
            chosen.fin = FirstFin(fins, [&](const CoilListItem& f) {
                return (anyCode || f.Material() == fin.Material()) && Thickness(f) >= kThickFin;
            });
        }
        return chosen;
    }
    MetricFinRules(geometry, fins, chosen, pitch, tubeCode);
    return chosen;
}

std::vector<RecoveryComponentLists::Entry> RecoveryComponentLists::Geometries(int series)
{
    if (IsSeries9(series))
        return {{QStringLiteral("6030V"), 1}, {QStringLiteral("3329S"), 2}};
    if (IsSeries88(series))
        return {{QStringLiteral("1/2inch"), 2}, {QStringLiteral("5/8inch"), 3}};
    std::vector<Entry> entries;
    for (const CoilGeometryLists::Geometry& g : CoilGeometryLists::Geometries(series))
        entries.push_back({g.name, g.code});
    return entries;
}

std::vector<CoilListItem> RecoveryComponentLists::Tubes(int series, int geometry)
{
    if (IsSeries9(series)) {
        if (geometry == 2)
            return {Item(48318, 1, 350), Item(48319, 1, 400), Item(48320, 1, 700)};
        return {Item(48316, 1, 400), Item(48317, 1, 700)};
    }
    if (IsSeries88(series))
        return {geometry == 2 ? CoilListItem{49090, 350} : CoilListItem{49091, 410}};
    return MetricTubes(geometry);
}

std::vector<CoilListItem> RecoveryComponentLists::Fins(int series, int geometry, double pitch)
{
    if (IsSeries9(series))
        return {Item(48321, 1, 120), Item(48322, 2, 110), Item(48340, 3, 110), Item(48339, 2, 200),
                Item(48323, 3, 200)};
    if (IsSeries88(series))
        return {Item(48400, 1, 0), Item(48410, 2, 0), Item(48445, 3, 0), Item(105420, 4, 0)};
    return MetricFins(geometry, pitch);
}

std::vector<RecoveryComponentLists::Pitch> RecoveryComponentLists::Pitches(int series, int geometry)
{
    if (IsSeries9(series))
        return MillimetrePitches({1.6, 1.8, 2.0, 2.1, 2.4, 2.5, 2.8, 3.0, 3.2, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0});
    if (IsSeries88(series)) {
        std::vector<Pitch> pitches;
        for (int perInch = geometry == 3 ? 4 : 6; perInch <= 12; ++perInch)
            pitches.push_back({QStringLiteral("%1 by inch").arg(perInch), static_cast<double>(perInch)});
        return pitches;
    }
    std::vector<double> values{2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    if (geometry == CoilGeometryLists::kP40)
        values.insert(values.end(), {7.0, 8.0, 10.0, 12.0});
    else if (geometry == CoilGeometryLists::kP60)
        values.insert(values.end(), {7.0, 8.0, 10.0});
    return MillimetrePitches(values);
}

std::vector<RecoveryComponentLists::GlycolKind> RecoveryComponentLists::GlycolKinds(int series)
{
    if (IsSeries88(series))
        return {{kTextEthyleneByVolume, kEthyleneByVolume}, {kTextPropyleneByVolume, kPropyleneByVolume}};
    return {{kTextEthyleneByMass, kEthyleneByMass}, {kTextPropyleneByMass, kPropyleneByMass}};
}

std::vector<int> RecoveryComponentLists::HeaderSizes()
{
    return {kTextHeaderSizeFirst, kTextHeaderSizeFirst + 1, kTextHeaderSizeFirst + 2, kTextHeaderSizeFirst + 3,
            kTextHeaderSizeFirst + 4, kTextHeaderSizeFirst + 5};
}

int RecoveryComponentLists::FrameForTube(int tubeCode, int frame)
{
    if (frame == kFrameForTube2 || frame == kFrameForTube3)
        return frame;
    if (tubeCode == kTubeNeedingFrame1)
        return kFrameForTube2;
    if (tubeCode == kTubeNeedingFrame2)
        return kFrameForTube3;
    return frame;
}

std::vector<int> RecoveryComponentLists::Frames(int series)
{
    if (IsSeries88(series))
        return {49130, 49140, 49150, 49141};
    if (!IsSeries9(series))
        return {147221, 147222, 147223, 147224};
    std::vector<int> frames;
    for (int id = 48300; id <= 48312; ++id)
        frames.push_back(id);
    for (int id = 48324; id <= 48335; ++id)
        frames.push_back(id);
    return frames;
}

QString RecoveryComponentLists::Text(const CoilListItem& item, int series)
{
    QString text = g_Language.GetText(item.textId);
    if (!IsSeries9(series) && !IsSeries88(series))
        text.replace(QStringLiteral("(V1)"), QString::number(item.Thickness(), 'f', 2));
    return text;
}
