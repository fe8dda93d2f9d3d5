/*
 * Turns a face value, a kind value and a mode into a face and an inner flag, then sizes the
 * dampers of that face or rebuilds the offsets of a record already sized. Sizing writes the
 * opening first, takes width, height and count from a preset, a fixed table or a search by air
 * flow, and then splits the opening among the dampers. Offsets come from Place, which the sizing
 * path does not call itself. Results pass from step to step through the record, whose two position
 * modes must be set before Place reads them.
 */
#include "sections/core/CDamperSizing.h"

#include "sections/core/IUnitGeometry.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/PartValueCodes.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kThreeDamperBox = 8;
constexpr int kOneDamperBox = 6;
constexpr int kPlateRecovery = 22;
constexpr int kRotaryRecovery = 23;
constexpr int kInnerMode = 3;
constexpr int kRecoveryMode = 5;
constexpr int kHeavyDamper = 6;
constexpr int kDamperDepth = 160;
constexpr int kHeavyDamperDepth = 170;
constexpr double kMinWidth = 200.0;
constexpr double kDamperPitch = 345.0;      // mm between two dampers side by side
constexpr double kTwoDamperWidth = 3100.0;  // reference width above which two dampers are used
constexpr int kMachineWithTallPair = 23;

bool IsRecomputeMode(int mode) { return mode == kInnerMode || mode == kRecoveryMode; }

} // namespace

// An unlisted value gives kNoFace, which is not refused: the sizing goes on and treats it as not a
// side face, with the opening width taken from the unit's inner width.
CDamperSizing::Face CDamperSizing::FaceOf(int faceValue)
{
    switch (faceValue) {
    case 63: case 586: case 0: return kEndFace;
    case 62: case 473: case 94: case 474: return kSideFace;
    case 61: case 93: case 482: case 477: return kTopFace;
    default: return kNoFace;
    }
}

bool CDamperSizing::IsInnerKindValue(int kindValue)
{
    return kindValue == 475 || kindValue == 480 || kindValue == 589 || kindValue == 314;
}

int CDamperSizing::ReferenceAddend(int serie)
{
    switch (serie) {
    case 1: return 10;
    case 2: case 4: return 0;
    case 3: return 30;
    default: return -2960;
    }
}

int CDamperSizing::OpeningGap(int serie)
{
    switch (serie) {
    case 3: return 425;
    case 4: return 465;
    default: return 405;
    }
}

int CDamperSizing::Serie() const { return m_unit.GetSerie(); }

// Modes 3 and 5 override both values: face value 62 in mode 5 yields the end face and an inner
// damper, not a side face.
std::pair<CDamperSizing::Face, bool> CDamperSizing::FaceAndInner(int faceValue, int kindValue, int mode)
{
    if (IsRecomputeMode(mode))
        return {kEndFace, true};
    return {FaceOf(faceValue), IsInnerKindValue(kindValue)};
}

CDamperSizing::CornerLengths CDamperSizing::Run(PanelDivisionInfo& record, int faceValue, int kindValue, int mode,
                                                bool recompute, double airFlow)
{
    const auto [face, inner] = FaceAndInner(faceValue, kindValue, mode);
    record.m_bInnerDamper = inner;
    // These modes decide the offsets later: on a side face 6 gives a vertical offset of 0 and 2 a
    // horizontal one of width minus second size. An end face sets none here.
    if (face == kSideFace) {
        record.m_nHorzMode = 6;
        record.m_nVertMode = 2;
    } else if (face == kTopFace) {
        record.m_nVertMode = 3;
    }
    // Comes after the face's modes because it replaces both: 1 and 4 centre the single damper in
    // its opening.
    if (m_section.caseK) {
        record.m_nVertMode = 1;
        record.m_nHorzMode = 4;
    }
    if (recompute) {
        Recompute(record, face, inner);
        return {};
    }
    return SizeDamper(record, face, inner, mode, airFlow);
}

void CDamperSizing::Recompute(PanelDivisionInfo& record, Face face, bool inner) const
{
    if (record.m_adOpeningWidths.empty()) {
        qWarning() << "Damper record without an opening: offsets not rebuilt";
        return;
    }
    const DamperSettings& settings = m_unit.GetDamperSettings();
    const double largest = std::trunc(std::max(settings.largestPanelSide, settings.largestShortPanelSide));
    const double opening = record.m_adOpeningWidths.front();
    const double size = record.m_dFirstSize;
    // Layout 7 needs an exact match of size and opening; otherwise the largest panel side, cut to
    // whole mm, decides. With a largest side of 1200.7 and a size of 900, an opening of 1200 gives
    // 1 and one of 1201 gives 2.
    int layout = size == opening ? 7 : (largest >= opening ? 1 : 2);
    if (opening - 50.0 > size && size > largest)
        layout = 2;
    record.m_nLayoutCode = layout;
    // Replaces the horizontal mode Run may have set, so it has to precede Place; a caseK damper
    // keeps its centred mode 4.
    if (inner && !m_section.caseK)
        record.m_nHorzMode = settings.firstSideOption == 0 ? 5 : 6;
    Place(record, face, inner);
}

void CDamperSizing::Place(PanelDivisionInfo& record, Face face, bool inner) const
{
    record.m_adHorzOffsets.clear();
    record.m_adVertOffsets.clear();
    const int count = std::max(1, record.m_nCount);
    for (int i = 0; i < count; ++i) {
        int position = 0;
        if (i >= 1) {
            if (static_cast<size_t>(i - 1) >= record.m_adOpeningWidths.size()) {
                qWarning() << "Damper record has" << record.m_adOpeningWidths.size() << "openings for" << count
                           << "dampers: the rest are not placed";
                return;
            }
            // The second damper starts one opening plus the pitch further on: an opening of 1287.5
            // gives 345 + 1287.5 = 1632.5, cut to 1632.
            position = static_cast<int>(std::trunc(kDamperPitch * i + record.m_adOpeningWidths[static_cast<size_t>(i - 1)]));
        }
        SplitPanelWidth(record, face, i, position, inner);
    }
}

void CDamperSizing::SplitPanelWidth(PanelDivisionInfo& record, int mode, int index, int position, bool innerDamper) const
{
    const auto i = static_cast<size_t>(index);
    if (index < 0 || i >= record.m_adOpeningWidths.size() || i >= record.m_adOpeningHeights.size()) {
        qWarning() << "Damper record has no opening for damper" << index << ": it is not placed";
        return;
    }
    const double s1 = record.m_dFirstSize;
    const double s2 = record.m_dSecondSize;
    const double w = record.m_adOpeningWidths[i];
    const double h = record.m_adOpeningHeights[i];
    const int x = record.m_nHorzMode;
    const int y = record.m_nVertMode;
    // On a side face the first size runs along the height and the second along the width, so the
    // horizontal mode fills the vertical list and the other way round. `position` and
    // `innerDamper` play no part here.
    if (mode == kSideFace) {
        if (x == 6)
            record.m_adVertOffsets.push_back(0.0);
        else if (x == 5)
            record.m_adVertOffsets.push_back(h - s1);
        else if (x == 4 || x == 7)
            record.m_adVertOffsets.push_back((h - s1) / 2.0);
        if (y == 3)
            record.m_adHorzOffsets.push_back(0.0);
        else if (y == 2)
            record.m_adHorzOffsets.push_back(w - s2);
        else if (y == 1 || y == 8)
            record.m_adHorzOffsets.push_back((w - s2) / 2.0);
        return;
    }
    const int p = SeriesConstants::PanelProfileWidth(Serie());
    // With an opening of 1500, a first size of 1230 and position 0, mode 5 gives 1500 - 1230 - 40
    // = 230, and mode 4 gives 135 for one damper.
    if (x == 6)
        record.m_adHorzOffsets.push_back(position);
    else if (x == 5)
        record.m_adHorzOffsets.push_back(w - s1 + position - 40.0);
    else if (x == 4 || x == 7)
        record.m_adHorzOffsets.push_back(record.m_nCount == 2 ? 55.0 - p + position : (w - s1) / 2.0 + position);
    if (y == 3) {
        record.m_adVertOffsets.push_back(0.0);
    } else if (y == 2) {
        double m = h - s2;
        // `adjustDivision` may be empty, and calling an empty std::function throws. Half of a
        // shift above 40 mm is taken off: with h 1400, s2 610 and a division moved to 670, t is 60
        // and the offset drops from 790 to 760.
        const double t = (m_section.adjustDivision ? m_section.adjustDivision(s2) : s2) - s2;
        if (t > 40.0)
            m -= t / 2.0;
        if (innerDamper)
            m -= SeriesConstants::Clearance(Serie()) + 40.0;
        record.m_adVertOffsets.push_back(m);
    } else if (y == 1 || y == 8) {
        record.m_adVertOffsets.push_back((h - s2) / 2.0);
    }
}

// Leaves exactly one opening that covers the whole face; SizeDamper divides its width later, once
// the number of dampers is known.
void CDamperSizing::SetOpenings(PanelDivisionInfo& record, Face face) const
{
    const double iw = m_unit.GetInnerWidth(m_section.position);
    const double ih = m_unit.GetInnerHeight(m_section.position);
    const double length = m_section.length;
    const double lessProfile = length - SeriesConstants::PanelProfileWidth(Serie());
    const bool stacked = m_unit.IsStacked();
    const int kind = m_section.kind;
    double width = 0.0;
    double height = 0.0;
    if (face != kSideFace)
        width = iw;
    else
        height = kind == kThreeDamperBox && stacked ? ih / 2.0 : ih;
    if (face == kEndFace) {
        height = stacked && kind != kOneDamperBox ? lessProfile : ih;
    } else if (!stacked) {
        // The section's length runs along the opening's width on a side face.
        const bool halfLength = kind == kThreeDamperBox || kind == kPlateRecovery || kind == kRotaryRecovery;
        (face == kSideFace ? width : height) = halfLength ? length / 2.0 : lessProfile;
    } else if (face == kTopFace) {
        height = ih;
    } else {
        (face == kSideFace ? width : height) = lessProfile;
    }
    record.m_adOpeningWidths.assign(1, width);
    record.m_adOpeningHeights.assign(1, height);
}

CDamperSizing::CornerLengths CDamperSizing::SizeDamper(PanelDivisionInfo& record, Face face, bool inner, int mode,
                                                       double airFlow)
{
    DamperSettings& settings = m_unit.GetDamperSettings();
    record.m_strText.clear();
    SetOpenings(record, face);
    // Set again on every sizing, or a depth of 170 from an earlier heavy damper would stay in the
    // unit's settings.
    settings.depth = kDamperDepth;
    CornerLengths corners;
    DamperSize size;
    if (m_section.caseK) {
        const short code = settings.constructionCode;
        corners = code == 2 || code == 3 || code == 5 ? CornerLengths{35, 25} : CornerLengths{40, 20};
        record.m_bPreset = false;
        size = SizeFixedDamper(inner);
    } else {
        corners = {30, 20};
        size = SizeByAirFlow(record, face, inner, mode, airFlow);
    }
    if (m_section.damperType == kHeavyDamper) {
        corners = {50, 50};
        settings.depth = kHeavyDamperDepth;
    }
    const int n = std::max(1, size.count);
    record.m_nCount = n;
    // Two dampers in a 3000 mm opening of series 3 get (3000 - 425) / 2 = 1287.5 mm each; one
    // damper keeps the full width.
    const double opening = (record.m_adOpeningWidths.front() - (n - 1) * OpeningGap(Serie())) / n;
    const double openingHeight = record.m_adOpeningHeights.front();
    record.m_adOpeningWidths.assign(static_cast<size_t>(n), opening);
    record.m_adOpeningHeights.assign(static_cast<size_t>(n), openingHeight);
    // The floor is applied again here because the inner reduction may go below it: 250 becomes 150
    // and is raised to 200 before the text is built.
    record.m_dFirstSize = std::max(kMinWidth, size.width);
    record.m_dSecondSize = size.height;
    record.m_dAirFlow = airFlow;
    record.m_strText = QString::asprintf("%.0fx%.0f", record.m_dFirstSize, record.m_dSecondSize);
    return corners;
}

CDamperSizing::DamperSize CDamperSizing::SizeFixedDamper(bool inner) const
{
    const DamperSettings& settings = m_unit.GetDamperSettings();
    const double iw = m_unit.GetInnerWidth(m_section.position);
    const double ih = m_unit.GetInnerHeight(m_section.position);
    const int p = SeriesConstants::PanelProfileWidth(Serie());
    const int k = SeriesConstants::Clearance(Serie());
    const double step = settings.widthStep;
    double w = std::trunc(iw / step) * step;
    if (w + 80.0 >= 2.0 * p + iw - 2.0 * k && w != 1100.0)
        w -= 50.0;
    DamperSize size;
    size.width = std::max(kMinWidth, w);
    // Climbs past the inner height, then steps back: for 1000 mm it stops at 1010 and gives 910,
    // or 810 for an inner damper.
    double height = 210.0;
    while (height <= ih)
        height += 100.0;
    size.height = height - (inner ? 200.0 : 100.0);
    struct Row { double width, ordinary, inner; };
    static constexpr Row kRows[] = {{600, 620, 550},   {750, 770, 710},    {900, 925, 855},
                                    {1100, 1075, 1005}, {1200, 1230, 1160}, {1500, 1535, 1465}};
    for (const Row& row : kRows) {
        if (size.width == row.width) {
            size.width = inner ? row.inner : row.ordinary;
            break;
        }
    }
    return size;
}

CDamperSizing::DamperSize CDamperSizing::SizeByAirFlow(PanelDivisionInfo& record, Face face, bool inner, int mode,
                                                       double airFlow) const
{
    const DamperSettings& settings = m_unit.GetDamperSettings();
    const double iw = m_unit.GetInnerWidth(m_section.position);
    const double ih = m_unit.GetInnerHeight(m_section.position);
    double velocity = settings.velocity;
    if (mode == kInnerMode)
        velocity = settings.innerVelocity;
    else if (mode == kRecoveryMode)
        velocity = settings.innerVelocity + 1.0;

    const int split = m_unit.GetLevelSplitIndex();
    const double levelSize = 99 < split ? m_unit.GetLevelValue(1) : m_unit.GetLevelValue(2);
    // A part value and a level size of 1000 each give 2.75 * 3600 = 9900. An air flow of 5000 is
    // then 0.505 of the capacity and counts as low, while 5500 (0.556) does not. A capacity of 0
    // never counts as low, which also avoids dividing by it.
    double capacity = m_unit.GetPartValue(PartValue::kAlt1, PartValue::kSupplyPart) * levelSize * 2.75 * 3600.0 / 1000000.0;
    const bool low = capacity > 0.0 && airFlow / capacity < 0.55;
    Face sizedFace = face;
    // From here on these modes size for the given air flow, the others for the computed capacity.
    // `low` was settled above with the computed one, so the order matters.
    if (IsRecomputeMode(mode)) {
        sizedFace = kEndFace;
        capacity = airFlow;
    }
    DamperSize size;
    double reference = 0.0;
    if (sizedFace == kSideFace) {
        record.Parse(m_section.sidePresetText);
        if (record.m_nCount == 1)
            record.m_dFirstSize = ih;
        size = {record.m_dFirstSize, record.m_dSecondSize, record.m_nCount};
        record.m_nHorzMode = 6;
        record.m_nVertMode = 2;
    } else if (low) {
        record.Parse(m_section.presetText);
        size = {record.m_dFirstSize, record.m_dSecondSize, record.m_nCount};
        reference = iw;
    } else {
        reference = mode == kRecoveryMode ? m_unit.GetOuterWidth(m_section.position) - 80.0 - 10.0
                                          : iw + ReferenceAddend(Serie());
    }
    if (reference > kTwoDamperWidth && !low)
        ++size.count;
    record.m_bPreset = low;
    if (sizedFace != kSideFace && !low)
        size = SearchDamper(reference, capacity, velocity, size.count);
    if (size.count == 2 && sizedFace != kSideFace && !IsRecomputeMode(mode))
        size.height = m_unit.GetDamperSettings().machineId == kMachineWithTallPair ? 1310.0 : 1110.0;
    // Mapping must precede the inner reduction: 600 becomes 630 and then 480, whereas 600 unmapped
    // would fall in the first band and give 500.
    size.width = MapNominalWidth(size.width);
    if (inner && mode != kRecoveryMode)
        size.width = ReduceInnerWidth(size.width);
    if (ih == 955.0)
        size.height = 510.0;
    return size;
}

// Takes the lowest height that meets both the aspect limit and the needed area, for a width fixed
// by the reference. If a single damper needs more than the ninth height, a second is added and the
// search runs again with half the width.
CDamperSizing::DamperSize CDamperSizing::SearchDamper(double reference, double capacity, double velocity, int count) const
{
    const DamperSettings& settings = m_unit.GetDamperSettings();
    const int p = SeriesConstants::PanelProfileWidth(Serie());
    const int k = SeriesConstants::Clearance(Serie());
    const short code = settings.constructionCode;
    const double pitch = code == 4 ? 150.0 : code == 2 ? 195.0 : 100.0;
    const double allowance = code == 4 ? 160.0 : code == 2 ? 185.0 : 110.0;
    const double step = settings.widthStep;
    DamperSize size;
    size.count = count;
    bool halved = false;
    for (;;) {
        // A capacity of 9900 m³/h at 2.5 m/s needs 1.1 m². With a width of 1200 and the 100 mm
        // pitch, 910 gives 1.092 and 1010 gives 1.212, so the ninth height is taken, if the aspect
        // limit allows it, and one damper is enough.
        const double area = capacity / 3600.0 / size.count / velocity;   // m² of one damper
        // Halved just once, whether the count started at 2 or reached it in this loop: 3500 gives
        // (3500 - 345) / 2 = 1577.5.
        if (size.count == 2 && !halved) {
            reference = (reference - kDamperPitch) / 2.0;
            halved = true;
        }
        double w = std::trunc(reference / step) * step;
        if (w + 80.0 >= 2.0 * p + reference - 2.0 * k && size.count == 1 && w != 1100.0 && !m_section.ownInnerDamper)
            w -= 50.0;
        size.width = std::max(kMinWidth, w);
        int j = 0;
        for (; j <= 11; ++j) {
            size.height = (j + 1) * pitch + allowance;
            if (size.width / size.height <= settings.aspectLimit && size.height / 1000.0 * (size.width / 1000.0) >= area)
                break;
        }
        // With two dampers the search ends here in any case; if no height fitted, `size.height`
        // still holds the twelfth one.
        if (j <= 8 || size.count >= 2)
            return size;
        ++size.count;
    }
}

double CDamperSizing::MapNominalWidth(double width)
{
    struct Row { double width, mapped; };
    static constexpr Row kRows[] = {{600, 630}, {750, 780}, {900, 930}, {1200, 1230}, {1500, 1540}};
    for (const Row& row : kRows) {
        if (width == row.width)
            return row.mapped;
    }
    return width;
}

double CDamperSizing::ReduceInnerWidth(double width)
{
    if (width == 2750.0)
        return 2400.0;
    if (width <= 600.0)
        return width - 100.0;
    if (width <= 900.0)
        return width - 150.0;
    if (width <= 1500.0)
        return width - 200.0;
    if (width <= 1850.0)
        return width - 250.0;
    // From 1850 mm on, the reduction of the widest band applies, above 4000 mm too.
    return width - 300.0;
}
