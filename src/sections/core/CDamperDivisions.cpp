/*
 * Computes the omega profiles around damper openings and hands them to the module's walls. The
 * constructor takes the section's and unit's sizes once, and three entry points cover side walls,
 * end walls or dampers side by side, and wide top or bottom openings. Each one asks the section's
 * AdjustDivisionPosition how far the division lies from the opening's edge, turns that into
 * records and passes them through Add to CPanelDivisions. CalcOmegaProfiles packs its input into
 * an Opening, then handles the start, the end and the lengthwise edges in that order, because each
 * step uses what the one before leaves. Besides records, the side wall routine stores the
 * opening's height in the damper's section, and the end wall routine may overwrite the first
 * opening height in `info`.
 */
#include "sections/core/CDamperDivisions.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/CPanelDivisions.h"
#include "sections/core/DeckCursor.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kEndWall = 0;
constexpr int kFarEndWall = 2;
constexpr int kTopWall = 4;
constexpr int kBottomWall = 5;

// Modes of AdjustDivisionPosition.
constexpr int kSideWallMode = 3;
// One of the modes handed to AdjustDivisionPosition, not to be confused with kTopSideBySide, which
// has the same number but is compared with the `mode` argument of CalcDamperDivisions.
constexpr int kEdgeMode = 4;
constexpr int kEndWallMode = 999;
constexpr int kTopSideBySide = 4;   // CalcDamperDivisions: several dampers on the top wall

constexpr double kReferenceVelocity = 2.75;   // m/s: the flow ratio's reference face velocity
constexpr double kLowFlowRatio = 0.55;
constexpr double kLowInnerHeight = 610.0;     // mm: below it an inner damper's height is fixed
constexpr double kLowInnerOffset = 275.0;     // mm
constexpr double kInnerDamperGap = 40.0;      // mm beside an inner damper
constexpr double kNarrowPanel = 1565.0;       // mm, the two panel widths of a wide opening
constexpr double kWidePanel = 1870.0;
constexpr double kMiddleStrip = 345.0;        // mm between two dampers side by side
constexpr double kWideSideBySide = 1800.0;    // mm of the part's base
constexpr double kOpeningMargin = 100.0;      // mm: a narrower top opening needs no division

} // namespace

// A top or bottom opening of the calling section.
struct CDamperDivisions::Opening
{
    // Can be another section than the calling one, so its position and its own panel division are
    // read separately from m_section's. The references hold only for the duration of
    // CalcOmegaProfiles.
    const CBaseSect& damperSect;
    const PanelDivisionInfo& info;
    int wall;
    double s;      // section start in the module, mm
    double e;      // opening start after the section start, mm
    double x0;     // s + e
    int variant;
};

// Sizes are read here and not refreshed, so an object built before the unit's dimensions, series
// or panel thickness change keeps working with the old values. m_nPosition counts from 1 while
// GetSectionAt takes an index from 0: index m_nPosition is the following section and m_nPosition -
// 2 the preceding one.
CDamperDivisions::CDamperDivisions(CBaseSect& section, const IUnitGeometry& unit)
    : m_section(section),
      m_unit(unit),
      m_nPosition(section.GetPosition()),
      m_nKind(section.GetKind()),
      m_dW(unit.GetInnerWidth(section.GetPosition())),
      m_dIW99(unit.GetInnerWidth(PartValue::kSupplyPart)),
      m_dH(unit.GetInnerHeight(section.GetPosition())),
      m_dIH99(unit.GetInnerHeight(PartValue::kSupplyPart)),
      m_dK(SeriesConstants::Clearance(unit.GetSerie())),
      m_dC(SeriesConstants::CornerSize(unit.GetSerie())),
      m_dF(SeriesConstants::UnitProfileOffset(unit.GetSerie(), unit.GetPanelThicknessCode()))
{
}

// With `divisionOnly` the record marks a line where panels are split; without it, a real profile.
OmegaProfileRecord CDamperDivisions::Record(double x, double y, double length, bool horizontal, bool divisionOnly)
{
    OmegaProfileRecord r;
    r.POSXOMEGA = x;
    r.POSYOMEGA = y;
    r.LUNGHEZZA = length;
    r.ORIZZONTALE = horizontal;
    r.SOLODIVISIONE = divisionOnly;
    return r;
}

void CDamperDivisions::Add(IPanelModule& module, int wall, const OmegaProfileRecord& omega) const
{
    CPanelDivisions::AddToWall(module, wall, omega, m_nPosition);
}

// Null counts as "not a junction", so callers for whom a missing neighbour matters test the
// pointer themselves.
bool CDamperDivisions::IsJunction(const CBaseSect* s) { return s && s->GetKind() == kJunction; }

// --- side wall ------------------------------------------------------------------------------------

bool CDamperDivisions::BuildOmegaProfile(IPanelModule& module, CBaseSect& damperSect, bool otherSide,
                                         const PanelDivisionInfo& info, double e) const
{
    const double d1 = info.m_dFirstSize;
    const double d2 = info.m_dSecondSize;
    if (d1 == 0.0 || d2 == 0.0)
        return false;
    const CPanelDivisions divisions(m_section, m_unit);
    const int wall = divisions.WallOfFace(otherSide ? CPanelDivisions::kOtherSideFace : CPanelDivisions::kDoorSideFace);
    const bool atEnd = m_section.IsModuleEnd();
    const double s = module.GetSectionStart();
    // False only for an opening at the section start on the door side of a section with inspection
    // access that is not a kMixingBox3. The first line is then left out, and the record added
    // further down has length 0 and is not a mere division. For e > 0 it is true in every case.
    const bool prepared = !(m_section.HasInspectionAccess(1) && !otherSide && e == 0.0 && m_nKind != kMixingBox3);
    OmegaProfileRecord r = Record(s + e, 0.0, prepared ? m_dIH99 : 0.0, false, prepared);
    if (prepared && e > 0.0) {
        Add(module, wall, r);
    } else if (prepared && e == 0.0) {
        // At the section start the line is needed only if the preceding section draws none itself;
        // otherwise the same spot would be divided twice.
        const CBaseSect* before = m_unit.GetSectionAt(m_nPosition - 2);
        if (!m_section.IsLevelStart() && before && before->HasPanelDivision(1) == 0 && !IsJunction(before))
            Add(module, wall, r);
    }
    const double across = m_section.AdjustDivisionPosition(d2, false, false, kSideWallMode);
    bool nextHasDivider = false;
    if (e > 0.0) {
        // The closing line of an opening inside the section is drawn only if another section
        // follows and it is not a junction.
        const CBaseSect* after = m_unit.GetSectionAt(m_nPosition);
        if (m_nPosition < m_unit.GetSectionCount() && after && !IsJunction(after))
            Add(module, wall, Record(s + e + across, 0.0, m_dIH99, false, true));
    } else {
        // Reuses the first record, so length and orientation stay as set above and only the
        // position moves to the opening's far edge.
        r.POSXOMEGA = s + across;
        r.SOLODIVISIONE = otherSide || prepared;
        if (!atEnd) {
            if (m_nKind != kMixingBox3 && !otherSide) {
                const CBaseSect* next = m_unit.FindNextSectionOfGroup(m_nPosition, 1);
                nextHasDivider = next && (next->HasPanelDivision(1) != 0 || IsJunction(next));
            }
            Add(module, wall, r);
        }
    }
    if (nextHasDivider || atEnd)
        m_section.GetLength();   // keeps the length rounded up to a multiple of 10
    // Height at which the opening starts. With an inner height of 1000, a first size of 400 and a
    // clearance of 10 it is 1000 - 400 - 10 - 5 = 585. At the module end the series' free height
    // is added, but only while its size is below 50 mm.
    double start = m_dIH99 - d1 - m_dK - 5.0;
    const double allowance = SeriesConstants::FreeHeight(m_unit.GetSerie());
    if (atEnd && std::fabs(allowance) < 50.0)
        start += allowance;
    // Written to the damper's own section, which may differ from m_section. The dimension below
    // reads the width of the same rectangle to find its middle, so that width must be set before
    // this call.
    damperSect.GetPanelDivision().m_rcPlaced.y1 = start;
    CadDimensionRecord dimension;
    dimension.wall = wall;
    dimension.sectionNo = m_nPosition;
    dimension.X = s + e + damperSect.GetPanelDivision().m_rcPlaced.Width() / 2.0;
    dimension.y1 = m_dF;
    dimension.y2 = m_dF + start;
    module.AddDimension(dimension);
    return true;
}

// --- end wall ---------------------------------------------------------------------------------------

double CDamperDivisions::EndWallReference(PanelDivisionInfo& info) const
{
    const int split = m_unit.GetLevelSplitIndex();
    const CBaseSect* atSplit = split >= 0 ? m_unit.GetSectionAt(split) : nullptr;
    // The section's own inner height applies unless its level value is -1 and the unit has a split
    // section to measure from.
    if (m_section.GetLevelValue(1) != -1 || !atSplit)
        return m_dH;
    const double height = atSplit->GetUnitHeightValue();
    // Makes sure front() exists before it is written. Only the heights get an entry, so the widths
    // can still be empty when the caller checks both.
    if (info.m_adOpeningHeights.empty())
        info.m_adOpeningHeights.push_back(0.0);
    // With a split height of 1000, a frame offset of 50 and a damper gap of 20, the opening
    // becomes 920 high and the returned reference 900.
    info.m_adOpeningHeights.front() = height + SeriesConstants::DamperGap(m_unit.GetSerie()) - 2.0 * m_dF;
    return height - 2.0 * m_dF;
}

int CDamperDivisions::EndWallOf() const
{
    int wall = kEndWall;
    const int firstUpperReturn = m_unit.GetDeckIndices().R.firstUpper;
    // A level's last section lies on the far wall, except at position 1 and except when it is also
    // the level's first section, unless it opens the upper return deck.
    if (m_section.IsLevelEnd() && m_nPosition > 1 && (!m_section.IsLevelStart() || m_nPosition == firstUpperReturn + 1))
        wall = kFarEndWall;
    if (m_unit.IsStacked() && m_section.IsLevelStart() && m_nKind != kMixingBox3)
        wall = kFarEndWall;
    return wall;
}

bool CDamperDivisions::CalcDamperDivisions(IPanelModule& module, PanelDivisionInfo& info, int mode) const
{
    // Has to come first: it may correct the opening height that the low-flow test below compares
    // with the largest panel side.
    const double heightRef = EndWallReference(info);
    const double d1 = info.m_dFirstSize;
    const double d2 = info.m_dSecondSize;
    // Flow through the supply part at the reference velocity, in m³/h; the 1.0e6 turns mm² into
    // m². A face of 1000 x 1000 mm gives 2.75 * 3600 = 9900, so a damper below 5445 counts as low
    // flow.
    const double reference = m_unit.GetPartValue(PartValue::kAlt1, PartValue::kSupplyPart) *
                             m_unit.GetPartValue(PartValue::kBase1, PartValue::kSupplyPart) * kReferenceVelocity * 3600.0 / 1.0e6;
    // A reference of 0 switches the rule off and also keeps the division from running on a zero.
    const bool lowFlow = reference > 0.0 && info.m_dAirFlow / reference < kLowFlowRatio;
    if (lowFlow) {
        if (info.m_adOpeningWidths.empty() || info.m_adOpeningHeights.empty()) {
            qWarning().noquote() << QStringLiteral("Section %1: damper without opening sizes, no division around it").arg(m_nPosition);
            return true;
        }
        const DamperSettings& settings = m_unit.GetDamperSettings();
        // A small damper needs no lines when both opening sides fit within the largest panel; a
        // side equal to the limit still fits.
        if (info.m_adOpeningWidths.front() <= settings.largestPanelSide &&
            info.m_adOpeningHeights.front() <= settings.largestShortPanelSide)
            return true;
    }
    if (info.m_nCount > 1)
        return SeveralDampers(module, info, heightRef, mode);
    // An opening as high as the part leaves no strip to divide off.
    if (m_unit.GetPartValue(PartValue::kAltezza, m_nPosition) <= d2)
        return true;
    const int wall = EndWallOf();
    double m = m_section.AdjustDivisionPosition(d2, info.m_bPreset, info.m_bInnerDamper, kEndWallMode);
    bool divisionOnly = true;
    // The sign carries a second result: a negative distance asks for a real profile instead of a
    // mere division, and its magnitude is the distance itself.
    if (m < 0.0) {
        m = -m;
        divisionOnly = false;
    }
    if (info.m_bInnerDamper) {
        // For an inner damper the distance grows by two clearances and a corner if at least 50 mm
        // would remain. Below a reference height of 610 it is replaced, which puts the line at a
        // fixed 275: a height of 600 gives m = 325 and y0 = 600 - 325 = 275.
        if (heightRef >= kLowInnerHeight && d2 + m_dK + kInnerDamperGap - m >= 50.0)
            m += 2.0 * m_dK + m_dC;
        else if (heightRef < kLowInnerHeight)
            m = heightRef - kLowInnerOffset;
    }
    const double y0 = heightRef - m;
    const bool wide = d1 > 2480.0 || (info.m_bInnerDamper && d1 > 2350.0) || (info.m_bPreset && d1 > 1800.0);
    if (wide)
        WideEndDamper(module, info, wall, y0, heightRef, divisionOnly);
    else
        Add(module, wall, Record(0.0, y0, m_dW, true, divisionOnly));
    if (info.m_bInnerDamper)
        Add(module, wall, Record(m_dW - d1 - kInnerDamperGap, y0, m, false, true));
    if (lowFlow) {
        double x1 = (m_dW - d1) / 2.0;
        double x2 = x1 + d1;
        if (info.m_bPreset && m_dIW99 == 3395.0) {
            x1 -= 15.0;
            x2 = x1 + d1 + 30.0;
        } else if (info.m_bPreset && m_dIW99 == 4005.0) {
            x1 += 30.0;
            x2 = x1 + d1 - 60.0;
        }
        Add(module, wall, Record(x1, y0, m, false, true));
        Add(module, wall, Record(x2, y0, m, false, true));
    }
    return true;
}

void CDamperDivisions::WideEndDamper(IPanelModule& module, const PanelDivisionInfo& info, int wall, double y0,
                                     double heightRef, bool divisionOnly) const
{
    // Preset dampers in the widest units get one unbroken profile, a corner size below y0 in
    // value, instead of two pieces. The comparisons with 4005 and 2175 are exact, so a size that
    // is off by a fraction misses the two uprights.
    if (info.m_bPreset && m_dIW99 >= 3395.0) {
        Add(module, wall, Record(0.0, y0 - m_dC, m_dW, true, false));
        if (m_dIW99 == 4005.0 && heightRef == 2175.0) {
            Add(module, wall, Record(1190.0, 0.0, 1037.5, false, false));
            Add(module, wall, Record(1190.0 + m_dC + kNarrowPanel, 0.0, 1037.5, false, false));
        }
        return;
    }
    // The wider panel is taken once the width exceeds 1565 + 1260 = 2825. At 3000 with a corner of
    // 50 the first piece runs from 0 to 1870 and the second from 1920 to 3000.
    const double first = m_dW - kNarrowPanel > 1260.0 ? kWidePanel : kNarrowPanel;
    Add(module, wall, Record(0.0, y0, first, true, divisionOnly));
    Add(module, wall, Record(first + m_dC, y0, m_dW - first - m_dC, true, divisionOnly));
    Add(module, wall, Record(m_dW > 2785.0 ? kWidePanel : kNarrowPanel, 0.0, heightRef, false, false));
}

bool CDamperDivisions::SeveralDampers(IPanelModule& module, const PanelDivisionInfo& info, double heightRef, int mode) const
{
    const double d1 = info.m_dFirstSize;
    const double d2 = info.m_dSecondSize;
    if (mode == kTopSideBySide) {
        // The run is the second size, extended by the clearance on a base over 1800 mm that does
        // not end the module, and by the division start where the section begins the module.
        double length = d2;
        if (m_unit.GetPartValue(PartValue::kBase, m_nPosition) > kWideSideBySide && !m_section.IsModuleEnd())
            length = d2 + m_dK;
        if (m_section.IsModuleStart())
            length += m_section.GetDivisionStart();
        Add(module, kTopWall, Record(0.0, d1, length, true, false));
        return true;
    }
    const int wall = m_nPosition == m_unit.GetSectionCount() && m_nPosition > 1 ? kFarEndWall : kEndWall;
    const double edge = m_section.AdjustDivisionPosition(d2, info.m_bPreset, info.m_bInnerDamper, kEdgeMode);
    Add(module, wall, Record(0.0, heightRef - edge - m_dC, m_dW, true, false));
    if (mode != 0)
        return true;
    // Asked again without the preset and inner damper flags, so this distance may differ from
    // `edge` used for the long profile.
    const double a = m_section.AdjustDivisionPosition(d2, false, false, kEdgeMode);
    // Centres the 345 mm strip between the two dampers: a width of 2345 puts its sides at 1000 and
    // 1345.
    const double strip = (m_dW - kMiddleStrip) / 2.0;
    Add(module, wall, Record(strip, heightRef - a, a, false, true));
    Add(module, wall, Record(strip + kMiddleStrip, heightRef - a, a, false, true));
    if (m_dW < 4005.0)
        Add(module, wall, Record(2175.0, 0.0, heightRef - a - m_dC, false, false));
    return true;
}

// --- top and bottom walls -----------------------------------------------------------------------------

bool CDamperDivisions::CalcOmegaProfiles(IPanelModule& module, const CBaseSect& damperSect, bool bottom,
                                         const PanelDivisionInfo& info, double e) const
{
    if (info.m_dFirstSize == 0.0 || info.m_dSecondSize == 0.0)
        return false;
    // Tests the size held by the damper's own section, while the routines below work with `info`.
    // At an inner width of 2000, openings narrower than 1900 get no lines and the call still
    // reports success.
    if (m_dIW99 - kOpeningMargin > damperSect.GetPanelDivision().m_dFirstSize)
        return true;
    const double s = module.GetSectionStart();
    // A plate recuperator measures an opening that starts inside the module from the module start.
    const double start = m_nKind == kPlateRecovery && s + e > 0.0 ? s + e : e;
    Opening o{damperSect, info, bottom ? kBottomWall : kTopWall, s, start, s + e, module.GetVariantCode()};
    // OpeningStart changes this record in place and OpeningEnd continues from the changed one, so
    // the order of the two calls matters.
    OmegaProfileRecord r = Record(o.x0, 0.0, m_dIW99, false, false);
    double handed = 0.0;
    if (OpeningStart(module, o, r)) {
        OpeningEnd(module, o, r);
        handed = m_section.AdjustDivisionPosition(info.m_dSecondSize, false, false, kEdgeMode);
    } else {
        handed = OpeningAtSectionStart(module, o, r);
    }
    OpeningEdges(module, o, handed);
    return true;
}

// The division at the opening's start; true when the opening starts inside the section (e > 0).
bool CDamperDivisions::OpeningStart(IPanelModule& module, const Opening& o, OmegaProfileRecord& r) const
{
    const CBaseSect* prev = m_unit.FindPrevSectionOfGroup(m_nPosition, 1);
    const double e = o.e;
    // A recuperator opening at or before the module start takes the last section of the upper
    // supply deck as its predecessor.
    if (m_nKind == kPlateRecovery && o.x0 <= 0.0) {
        const int lastUpper = m_unit.GetDeckIndices().S.lastUpper;
        prev = lastUpper >= 0 ? m_unit.GetSectionAt(lastUpper) : nullptr;
    }
    if ((!prev || IsJunction(prev)) && e <= 0.0)
        return false;
    // A line may be added here although the result is false: false only sends the caller on to
    // OpeningAtSectionStart.
    if (o.damperSect.GetPosition() > 1 && e == 0.0) {
        if (!m_section.IsModuleStart()) {
            const CBaseSect* before = m_unit.FindPrevSectionOfGroup(m_nPosition - 1, 1);
            if (before && before->HasPanelDivision(1) == 0)
                Add(module, o.wall, Record(o.x0, 0.0, m_dIW99, false, true));
        }
        return false;
    }
    if (e <= 0.0)
        return false;
    r.SOLODIVISIONE = true;
    // At a module split, a line across 2785 mm or more is made of two pieces with a corner size
    // between them. An inner width of 3000 and a corner of 50 give 0 to 1080 and 1130 to 3000.
    if (m_nKind != kPlateRecovery && m_dIW99 >= 2785.0 && m_section.IsAtModuleSplit()) {
        Add(module, o.wall, Record(o.x0, 0.0, m_dIW99 - m_dC - kWidePanel, false, true));
        r = Record(o.x0, m_dIW99 - kWidePanel, kWidePanel, false, true);
        Add(module, o.wall, r);
    } else {
        // When the module begins with just the clearance, the line is moved back by it. The exact
        // comparison keeps other section starts unchanged.
        if (m_section.IsModuleStart() && o.s == m_dK && !m_section.IsAtModuleSplit())
            r.POSXOMEGA = o.x0 - m_dK;
        Add(module, o.wall, r);
    }
    return true;
}

void CDamperDivisions::OpeningEnd(IPanelModule& module, const Opening& o, OmegaProfileRecord r) const
{
    const CBaseSect* next = m_unit.FindNextSectionOfGroup(m_nPosition, 1);
    const double a = m_section.AdjustDivisionPosition(o.info.m_dSecondSize, false, false, kEdgeMode);
    const double length = m_section.GetLength();
    // The end line is left out when the opening takes half the section or more and no section
    // other than a junction follows.
    if (!(length / 2.0 > o.info.m_dSecondSize || (next && !IsJunction(next))))
        return;
    const double base = o.variant == 1 ? 0.0 : o.s;
    double x = base + o.e + a;
    if (m_section.IsModuleStart() && base == m_dK)
        x -= m_dK;
    // A line beyond the section is dropped: with base 0, e 300 and a 500 it lies at 800, which a
    // length of 800 still admits and 700 does not.
    if (length + base >= x) {
        r.POSXOMEGA = x;
        Add(module, o.wall, r);
    }
}

// The divisions of an opening at the section start; returns the length its edges take.
double CDamperDivisions::OpeningAtSectionStart(IPanelModule& module, const Opening& o, OmegaProfileRecord r) const
{
    r.SOLODIVISIONE = true;
    const double d1 = o.info.m_dFirstSize;
    const double d2 = o.info.m_dSecondSize;
    const bool inner = o.info.m_bInnerDamper;
    const double a = m_section.AdjustDivisionPosition(d2, false, false, kEdgeMode);
    if (m_nKind == kPlateRecovery) {
        if (m_section.GetLength() / 2.0 > d2) {
            if (r.POSXOMEGA == 0.0)
                r.POSXOMEGA = a;
            Add(module, o.wall, r);
        }
        return a;
    }
    // No crosswise line at the module end, yet the distance is returned because the caller still
    // draws the lengthwise edges with it.
    if (m_section.IsModuleEnd() && !(m_nKind == kMixingBox3 && o.e == 0.0))
        return a;
    const bool two = o.info.m_nCount == 2;
    double edge = two ? a - m_dC : a;
    const bool divisionOnly = !two;
    // Worked out before the inner damper rule below changes `edge`: that rule lengthens or
    // shortens the lengthwise lines but must not shift this crosswise one.
    double x = o.s + edge - (m_section.IsModuleStart() && o.s == m_dK ? m_dK : 0.0);
    if (inner) {
        if (m_dH >= kLowInnerHeight && d2 + m_dK + kInnerDamperGap - edge >= 50.0)
            edge += 2.0 * m_dK + m_dC;
        else if (m_dH < kLowInnerHeight)
            edge = m_dH - kLowInnerOffset;
    }
    // Only a single damper away from a module split takes this route; it also gets a lengthwise
    // profile where the two panels meet, running on to the next junction.
    const bool wide = (m_dW > 2480.0 || (inner && d1 > 2350.0)) && o.info.m_nCount == 1 && !m_section.IsAtModuleSplit();
    if (wide) {
        const double first = m_dW - kNarrowPanel > 1260.0 ? kWidePanel : kNarrowPanel;
        Add(module, o.wall, Record(x, 0.0, first, false, true));
        Add(module, o.wall, Record(x, m_dC + first, m_dW - m_dC - first, false, true));
        Add(module, o.wall, Record(o.s, first, DeckRunLength(o.s), true, false));
    } else if (m_dW >= 2785.0 && m_dIW99 > 2480.0 && m_section.IsAtModuleSplit()) {
        Add(module, o.wall, Record(x, 0.0, m_dIW99 - m_dC - kWidePanel, false, divisionOnly));
        Add(module, o.wall, Record(x, m_dIW99 - kWidePanel, kWidePanel, false, divisionOnly));
    } else {
        if (two)
            x = a;
        Add(module, o.wall, Record(x, 0.0, m_dW, false, divisionOnly));
    }
    if (inner) {
        // The line keeps 40 mm from the damper on whichever side the setting selects: for a width
        // of 2000 and a damper of 1200 it lies at 760 or at 1240.
        const double y = m_unit.GetDamperSettings().secondSideOption == 0 ? m_dW - d1 - kInnerDamperGap : d1 + kInnerDamperGap;
        Add(module, o.wall, Record(o.s, y, edge, true, true));
    }
    return edge;
}

// s plus the lengths of the section and of those after it on its deck up to the first junction.
double CDamperDivisions::DeckRunLength(double start) const
{
    // With a start of 100, an own length of 600 and a next section of 400 before a junction, the
    // total is 1100. The junction's length is not counted.
    double total = start + m_section.GetLength();
    DeckCursor cursor(m_unit, m_nPosition, 1);
    for (const CBaseSect* next = cursor.Next(); next; next = cursor.Next()) {
        if (IsJunction(next))
            break;
        total += next->GetLength();
    }
    return total;
}

void CDamperDivisions::OpeningEdges(IPanelModule& module, const Opening& o, double handed) const
{
    const double d1 = o.info.m_dFirstSize;
    // Less than 100 mm beside the opening leaves no room for edge lines. The inner damper flag is
    // the calling section's own, not the one in `o.info`.
    if (m_dIW99 - d1 < kOpeningMargin || std::as_const(m_section).GetPanelDivision().m_bInnerDamper)
        return;
    // Edges stop at the section's stored length even if the distance handed over is longer; 400
    // stored and 500 handed give 400.
    double length = std::min(m_section.GetStoredLength(), handed);
    double y1 = (m_dIW99 - d1) / 2.0;
    double y2 = y1 + d1;
    // With two dampers the lines follow the 345 mm strip between them instead of the outer edges,
    // and the length is taken afresh, without the limit above.
    if (o.info.m_nCount == 2) {
        y1 = (m_dIW99 - kMiddleStrip) / 2.0;
        y2 = y1 + kMiddleStrip;
        length = m_section.AdjustDivisionPosition(o.info.m_dSecondSize, false, false, kEdgeMode);
    }
    Add(module, o.wall, Record(o.s + o.e, y1, length, true, true));
    Add(module, o.wall, Record(o.s + o.e, y2, length, true, true));
}
