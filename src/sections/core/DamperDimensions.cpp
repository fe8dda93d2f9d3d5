/*
 * Works out where a damper sits in the side wall or roof of its section and emits the dimension
 * entities that describe it. GetPlacement picks the side-wall or end-face rule and, for the side
 * wall, stores the rectangle in the damper section's panel division. Several of the drawing
 * methods read that stored rectangle back, so the side-wall placement must come first.
 * CalcPositions supplies the reference edge and the running length from which distances along the
 * unit are measured. The drawing methods fill one entity, add it to the writer, then change its
 * fields and add it again for the next dimension. Some of them also widen the caller's dimension
 * margins.
 */
#include "sections/core/DamperDimensions.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

#include <QDebug>

namespace {
constexpr double kDimensionGap = 100.0;        // mm between a damper and its dimension line
constexpr double kEndFaceDimensionDrop = 108.0;
constexpr double kEndFaceInset = 40.0;
constexpr int kFlatDamperAccessory = 268;      // 713: the dimension ends at the damper's top
constexpr int kFlatDamperValue = 713;
constexpr int kDividerMode = 4;
// A casing whose F equals this offset exactly gets the wide frame size; other values get the
// narrow one.
constexpr double kWideFrameOffset = 30.0;
constexpr double kWideFrameSize = 30.0;
constexpr double kNarrowFrameSize = 10.0;
const QString kQuoteLayer = QStringLiteral("QUOTE");
const QString kDamperQuoteLayer = QStringLiteral("QUOTESERRANDE");

bool FirstOffset(const std::vector<double>& offsets, double& value, const char* which)
{
    // With no offsets the value is left as it was, so callers must test the result before using
    // it.
    if (offsets.empty()) {
        qWarning("A damper has no %s offset: its drawing entity is left out.", which);
        return false;
    }
    value = offsets.front();
    return true;
}
} // namespace

DamperDimensions::DamperDimensions(CBaseSect& caller, const IUnitGeometry& unit, CadEntityWriter& out)
    : m_caller(caller), m_unit(unit), m_out(out), m_nPosition(caller.GetPosition()),
      m_c(DrawingCasing::At(unit, caller.GetPosition()))
{
}

// A dimension entity starts from the record's defaults, with its wall, type and the caller's
// position as its section.
infoOggettiCad DamperDimensions::Entity(int wall, int type) const
{
    infoOggettiCad e;
    e.Num1 = static_cast<short>(wall);
    e.Tipo = type;
    e.Num4 = static_cast<short>(m_nPosition);
    return e;
}

bool DamperDimensions::IsStacked() const { return m_unit.IsStacked(); }
int DamperDimensions::SectionCount() const { return m_unit.GetSectionCount(); }

// --- placement ----------------------------------------------------------------------------------

int DamperDimensions::GetPlacement(CBaseSect& damperSect, int wall, DRect& out, int side, int index) const
{
    int placed = kNoPlacement;
    if (side == 1 || side == 3)
        placed = PlaceOnSideWall(damperSect, wall, out, side);
    else if (side == 2 || side == 5)
        placed = PlaceInEndFace(damperSect, wall, out, index);
    // A roof placement is not stored, so it cannot overwrite the side-wall rectangle. The stored
    // x1 is the one the caller put in beforehand, and the dimension lines are later positioned
    // from it.
    if (placed != kNoPlacement && wall == kSideWall)
        damperSect.GetPanelDivision().m_rcPlaced = out;
    return placed;
}

int DamperDimensions::PlaceOnSideWall(const CBaseSect& damperSect, int wall, DRect& out, int side) const
{
    const PanelDivisionInfo& d = damperSect.GetPanelDivision();
    const double h = d.m_dFirstSize;
    const double w = d.m_dSecondSize;
    double o = 0.0;
    if (wall == kSideWall) {
        const double a = w;
        const double b = side == 1 ? w : h;
        double f = 0.0;
        switch (d.m_nVertMode) {
        // Mode 1 centres the damper in the outer height and then shifts it by F: with height 1000,
        // size 400 and F 30 it starts at 330.
        case 1: f = (m_c.outerHeight - b) * 0.5 + m_c.F; break;
        case 2: f = m_c.innerHeight - b + m_c.F; break;
        case 3: f = m_c.F; break;
        default:
            if (!FirstOffset(d.m_adVertOffsets, o, "vertical"))
                return kNoPlacement;
            f = o + a > m_c.outerHeight - a ? m_c.outerHeight - b : o + m_c.F;
        }
        out.y1 = f;
        out.y2 = f + h;
        return 0;
    }
    if (wall != kRoof)
        return kNoPlacement;
    // Across the roof the damper takes up its first size on side 1 and its second size on side 3.
    const double a = side == 1 ? h : w;
    double start = 0.0;
    switch (d.m_nHorzMode) {
    case 4: start = (m_c.frameWidth - a) * 0.5; break;
    case 5: start = 0.0; break;
    case 6: start = m_c.innerWidth - a; break;
    default:
        if (!FirstOffset(d.m_adHorzOffsets, o, "horizontal"))
            return kNoPlacement;
        // A damper that would run past the inner width is pushed back to end at it. With width
        // 1000 and size 400, an offset of 700 starts at 600, while an offset of 500 starts at P +
        // 500.
        start = o + a > m_c.innerWidth ? m_c.innerWidth - a : m_c.P + o;
    }
    out.y1 = start;
    out.y2 = start + a;
    return 0;
}

int DamperDimensions::PlaceInEndFace(const CBaseSect& damperSect, int wall, DRect& out, int index) const
{
    const PanelDivisionInfo& d = damperSect.GetPanelDivision();
    const double h = d.m_dFirstSize;
    const double w = d.m_dSecondSize;
    const double P = m_c.P;
    double o = 0.0;
    if (wall == kSideWall) {
        switch (d.m_nVertMode) {
        case 1: out.y1 = P + (m_c.innerHeight - w) * 0.5; break;
        case 2: out.y1 = m_c.innerHeight - w; break;
        case 3: out.y1 = P; break;
        default:
            if (!FirstOffset(d.m_adVertOffsets, o, "vertical"))
                return kNoPlacement;
            out.y1 = m_c.innerHeight - w < o + w ? m_c.innerHeight - w : P + o;
        }
        out.y2 = out.y1 + w;
        return 0;
    }
    if (wall != kRoof)
        return kNoPlacement;
    const double IW = m_c.innerWidth;
    switch (d.m_nHorzMode) {
    case 4: {
        const int n = d.m_nCount;
        if (index < 0) {
            // A negative index asks for the start of the whole group: n dampers with gaps of P,
            // centred in the frame. With frame width 2000, two dampers of 800 and P 40, the group
            // takes 1640 and starts at 180.
            out.y1 = (m_c.frameWidth - (P * (n - 1) + n * h)) * 0.5;
            out.y2 = out.y1 + h;
            return 0;
        }
        const std::vector<double>& widths = d.m_adOpeningWidths;
        // The index is checked before the widths are read, which also covers an empty list, since
        // front() below needs at least one entry.
        if (static_cast<size_t>(index) >= widths.size()) {
            qWarning("Damper %d of several side by side has no opening width: it is not placed.", index);
            return kNoPlacement;
        }
        // Openings are stepped by the first width plus P, and the damper is centred in its own
        // opening. With widths of 900, P 40, size 800 and index 1, it starts at 940 + 50 = 990.
        // The index itself is returned, unlike the 0 of the other placements.
        out.y1 = (P + widths.front()) * index + (widths[static_cast<size_t>(index)] - h) * 0.5;
        out.y2 = out.y1 + h;
        return index;
    }
    case 5: out.y1 = 0.0; break;
    case 6: out.y1 = IW - h; break;
    default:
        if (!FirstOffset(d.m_adHorzOffsets, o, "horizontal"))
            return kNoPlacement;
        out.y1 = IW < o + h ? IW - h : P + o;
    }
    out.y2 = out.y1 + h;
    return 0;
}

// Gives the reference edge in [0] and the accumulated length in [3]. The mode matters when no
// section starts a module, and second matters when one does. The four values stay -1.0 when the
// section needed as reference is missing.
std::array<double, 4> DamperDimensions::CalcPositions(bool second, int mode) const
{
    std::array<double, 4> r{-1.0, -1.0, -1.0, -1.0};
    const int count = SectionCount();
    int n = -1;
    bool anySplit = false;
    for (int i = 0; i < count; ++i) {
        const CBaseSect* s = m_unit.GetSectionAt(i);
        if (s && s->IsModuleStart()) {
            anySplit = true;
            // Position counts from 1 and i from 0, so this test lets the caller's own section be
            // its own module start. The loop ends with n at the last start up to and including the
            // caller.
            if (i < m_nPosition)
                n = i;
        }
    }
    const CBaseSect* first = m_unit.GetSectionAt(0);
    if (!anySplit) {
        if (first) {
            const DRect& rect = mode == 1 ? first->GetDrawingRectA() : first->GetDrawingRectB();
            r = {rect.x1, rect.x2, rect.y1, rect.y2};
        }
        return r;
    }
    n = std::max(n, 0);
    const int L = m_unit.GetLevelSplitIndex();
    const CBaseSect* atSplit = L >= 0 ? m_unit.GetSectionAt(L) : nullptr;
    // Past a plate recovery section at the level split, counting restarts just behind it, unless a
    // later module start has already been found.
    if (atSplit && atSplit->GetKind() == kPlateRecovery && L + 1 < m_nPosition && n < L)
        n = L + 1;
    const CBaseSect* reference = m_unit.GetSectionAt(n);
    if (!reference)
        return r;
    const DRect& rect = second ? reference->GetDrawingRectB() : reference->GetDrawingRectA();
    r = {0.0, rect.x2, rect.y1, 0.0};
    if (reference->GetKind() == kJunction) {
        // A junction contributes half its length and is then skipped, so that the loop below does
        // not add its full length as well.
        r[3] += reference->GetLength() / 2.0;
        ++n;
    } else {
        r[3] = m_c.t;
    }
    // With second set, the caller's own section is included. At position 3, with t 20, lengths
    // 500, 600 and 700, no module records and counting from the first section, the sum is 1120
    // without it and 1820 with it.
    const int last = second ? m_nPosition - 1 : m_nPosition - 2;   // 0-based
    for (int i = n; i <= last; ++i) {
        const CBaseSect* s = m_unit.GetSectionAt(i);
        if (!s)
            break;
        const std::array<double, 3> record = s->GetModulePosition();
        // A section with a positive recorded position replaces both the edge and the sum gathered
        // so far, so lengths before it no longer count.
        if (record[0] > 0.0) {
            r[0] = record[0];
            r[3] = record[2];
        } else {
            r[3] += s->GetLength();
        }
    }
    return r;
}

double DamperDimensions::GetDimensionFrameSize(int wall) const
{
    if (wall != kSideWall)
        return 0.0;
    return m_c.F == kWideFrameOffset ? kWideFrameSize : kNarrowFrameSize;
}

// --- dimensions ----------------------------------------------------------------------------------

void DamperDimensions::DrawDimensions(const DRect& rect, int selector, const CBaseSect& damperSect) const
{
    const PanelDivisionInfo& d = damperSect.GetPanelDivision();
    const int pos = damperSect.GetPosition();
    const int count = SectionCount();
    const int L = m_unit.GetLevelSplitIndex();
    const bool threeBoxStacked = m_caller.GetKind() == kMixingBox3 && IsStacked();
    infoOggettiCad e = Entity(selector == 1 ? kSideWall : kRoof, CadEntityWriter::kDimension);
    e.Testo = kQuoteLayer;
    // The line goes to the right of the last section's damper, or of a marked one, and otherwise
    // to the left. A unit of one section falls in the left case because of pos > 1.
    if ((pos == count && pos > 1) || damperSect.GetMark()) {
        e.Coord1 = d.m_rcPlaced.x1 + kDimensionGap + m_c.S;
        e.Valore1 = 2.0;
        if (pos == count)
            m_caller.RightDimensionMargin() += m_c.S;
    } else {
        e.Coord1 = rect.x1 - m_c.S - kDimensionGap;
        e.Valore1 = 1.0;
        // At a left end of the drawing the line moves out by a further S, and the caller's margin
        // grows by the same amount. The margin is added to on each call, so drawing the same
        // damper twice widens it twice. Position L + 1 is the section at the split index, as
        // positions count from 1.
        if (pos == 1 || m_caller.GetKind() == kPlateRecovery || threeBoxStacked || (IsStacked() && pos == L + 1)) {
            e.Coord1 -= m_c.S;
            m_caller.LeftDimensionMargin() += m_c.S;
        }
    }
    if (selector == 1) {
        e.Coord2 = GetDimensionFrameSize(kSideWall);
        e.Coord3 = rect.y1;
        e.Coord4 = rect.y1 + d.m_dSecondSize;
        // A height override of 0.0 means none is set, and the outer height of the damper's section
        // plus T is used instead.
        const double override = m_out.Module().GetHeightOverride();
        e.Valore5 = override != 0.0 ? override : m_unit.GetOuterHeight(pos) + m_c.T;
        if (m_caller.GetAccessoryValue(kFlatDamperAccessory) == kFlatDamperValue)
            e.Valore5 = e.Coord4;
    } else {
        const double h = d.m_dFirstSize;
        const double IW = m_c.innerWidth;
        const double P = m_c.P;
        if (d.m_nCount == 2) {
            // R is the width left beside two dampers: inner width 2000, size 800 and a gap of 60
            // leave 340. The spans run from the far edge inwards; with P 40 the first goes from
            // 2080 to 2040 and the second from 2040 to 1240.
            const double R = IW - 2.0 * h - SeriesConstants::DamperGap(m_c.serie);
            CadEntityWriter spans(m_out.Module(), m_nPosition);
            spans.SetLayer(QString());
            spans.Dimension(kRoof, e.Coord1, IW + 2.0 * P, IW + P, 0.0, 0.0);
            spans.Dimension(kRoof, e.Coord1, IW + P, IW + P - h, 0.0, 0.0);
            spans.Dimension(kRoof, e.Coord1, IW + P - m_c.corner - h, IW + P - m_c.corner - h - R, 0.0, 0.0);
        }
        e.Coord2 = rect.y1;
        e.Coord3 = rect.y1;
        e.Coord4 = rect.y1 + h;
        e.Valore5 = e.Coord4;
    }
    e.Num4 = static_cast<short>(threeBoxStacked ? -1 : m_nPosition);
    m_out.Add(e);
}

void DamperDimensions::DrawDamperDimensions(const DRect& rect, int selector, const CBaseSect& damperSect) const
{
    const PanelDivisionInfo& d = damperSect.GetPanelDivision();
    const double w = d.m_dSecondSize;
    const double h = d.m_dFirstSize;
    const int count = SectionCount();
    const int L = m_unit.GetLevelSplitIndex();
    const int wall = selector == 1 ? kSideWall : kRoof;
    infoOggettiCad e = Entity(wall, CadEntityWriter::kDimension);
    e.Testo = kDamperQuoteLayer;
    // The caller's position is kept for sections ahead of the split in a stacked unit; the others
    // are written with -1.
    e.Num4 = static_cast<short>(IsStacked() && m_nPosition - 1 < L ? m_nPosition : -1);
    e.Coord1 = rect.x1;
    if (wall == kRoof) {
        e.Valore1 = 2.0;
        e.Coord2 = 0.0;
        if (m_nPosition < count) {
            e.Coord1 = (rect.x1 + rect.x2) / 2.0;
            e.Valore1 = 1.0;
        } else {
            e.Coord1 = d.m_rcPlaced.x1 + w * 0.5;
        }
        double offset = 0.0;
        if (!FirstOffset(d.m_adHorzOffsets, offset, "horizontal"))
            return;
        // The offset is measured back from the far inner edge. With P 40, inner width 1000, offset
        // 100 and size 400, the dimension runs from 540 to 940. Without an offset the method has
        // already returned and the roof gets no entity.
        e.Coord4 = m_c.P + m_c.innerWidth - offset;
        e.Coord3 = e.Coord4 - h;
        e.Valore5 = m_c.frameWidth;
        m_out.Add(e);
        return;
    }
    e.Tipo = CadEntityWriter::kChainDimension;
    e.Valore1 = 4.0;
    double level = m_caller.GetDimensionByUnitKind() + m_c.T;
    if (m_caller.GetKind() == kPlateRecovery)
        level -= m_out.Module().GetHeightOverride();
    e.Coord3 = e.Coord4 = level;
    e.Coord2 = rect.x1 + w;
    // The damper's own width is added first, so a missing offset further down leaves out just the
    // second dimension.
    m_out.Add(e);
    const bool lastSection = m_nPosition == count && (m_caller.GetKind() != kMixingBox3 || d.m_bEndFlag);
    if (lastSection || (m_nPosition == 1 && IsStacked() && L > 1)) {
        const double m = m_caller.AdjustDivisionPosition(w, d.m_bInnerDamper, false, kDividerMode);
        const double start = m_out.Module().GetSectionStart();
        e.Coord1 = start;
        // The size m is centred on the damper, leaving half the difference on each side. With
        // start 0, length 1000, damper at 300, w 400 and m 440, the two dimensions run from 0 to
        // 280 and from 720 to 1000 + P.
        e.Coord2 = rect.x1 - (m - w) * 0.5;
        m_out.Add(e);
        e.Coord1 = e.Coord2 + m;
        e.Coord2 = start + m_caller.GetLength() + m_c.P;
        m_out.Add(e);
    } else if (IsStacked() && m_nPosition - 1 == L) {
        e.Coord2 = rect.x1;
        e.Coord1 = m_caller.GetDrawingRectA().x1;
        double offset = 0.0;
        if (!FirstOffset(d.m_adVertOffsets, offset, "vertical"))
            return;
        e.Valore2 = offset;
        m_out.Add(e);
    } else {
        const DRect& a = m_caller.GetDrawingRectA();
        // A damper starting at or beyond the middle of the caller's rectangle makes CalcPositions
        // take the caller's own section into account, so a module position recorded there can
        // become the reference edge.
        const bool flag = a.x1 + a.Width() / 2.0 <= rect.x1;
        e.Coord1 = CalcPositions(flag, 1)[0];
        e.Coord2 = rect.x1;
        m_out.Add(e);
    }
}

void DamperDimensions::DrawDamperEndFaceDimensions(const DRect& rect, int selector, const CBaseSect& damperSect,
                                                   double d, bool flag) const
{
    const PanelDivisionInfo& info = damperSect.GetPanelDivision();
    const int wall = selector == 1 ? 0 : 2;
    infoOggettiCad e = Entity(wall, CadEntityWriter::kChainDimension);
    e.Testo = kDamperQuoteLayer;
    e.Coord1 = rect.x1;
    if (selector == 2) {
        double offset = 0.0;
        if (!FirstOffset(info.m_adHorzOffsets, offset, "horizontal"))
            return;
        e.Valore1 = flag ? 4.0 : 3.0;
        e.Coord3 = e.Coord4 = rect.y1 - kEndFaceDimensionDrop;
        e.Coord2 = rect.x1 + d;
        // The coordinates give the drawn extent, while Valore3 carries a separately computed
        // figure: here the damper's first size, and for the next entity the offset plus the
        // accumulated length.
        e.Valore3 = info.m_dFirstSize;
        m_out.Add(e);
        const std::array<double, 4> reference = CalcPositions(false, 2);
        e.Coord2 = rect.x1;
        e.Coord1 = reference[0];
        e.Valore3 = offset + reference[3];
        m_out.Add(e);
        return;
    }
    // The flag swaps the side that firstSideOption selects. With S 50 and frame width 1200, the
    // line stands at -150 on the near side and at 1350 on the far side.
    const bool near = (m_c.firstSideOption == 0 && !flag) || (m_c.firstSideOption == 1 && flag);
    const double X = near ? -kDimensionGap - m_c.S : m_c.frameWidth + m_c.S + kDimensionGap;
    const double w = info.m_dSecondSize;
    const double m = m_caller.AdjustDivisionPosition(w, flag, false, kDividerMode);
    const double top = m_caller.GetDrawingRectA().y2 - kEndFaceInset;
    e.Tipo = CadEntityWriter::kMeasuredDimension;
    e.Valore1 = near ? 1.0 : 2.0;
    e.Coord1 = e.Coord2 = X;
    e.Coord3 = top;
    // Three dimensions share this line, from the top down. With top 1000, w 400, m 440, k 10 and F
    // 30 they cover 1000 to 1030, 600 to 1000, and 30 to 580.
    e.Coord4 = top + (m - w) * 0.5 + m_c.k;
    m_out.Add(e);
    e.Coord4 = top;
    e.Coord3 = top - w;
    m_out.Add(e);
    // Coord4 is derived from the lower damper edge still held in Coord3, so it must be set before
    // Coord3 is overwritten with F.
    e.Coord4 = e.Coord3 - (m - w) * 0.5;
    e.Coord3 = m_c.F;
    m_out.Add(e);
}

void DamperDimensions::DrawRecuperatorDamperDimensions(double x, int selector, const CBaseSect& damperSect,
                                                       const CBaseSect& other) const
{
    // Both rectangles come from earlier side-wall placements, so both sections must have been
    // placed before this is called.
    const DRect& placed = damperSect.GetPanelDivision().m_rcPlaced;
    const DRect& span = other.GetPanelDivision().m_rcPlaced;
    const bool sideWall = selector == 1;
    infoOggettiCad e = Entity(sideWall ? kSideWall : kRoof, CadEntityWriter::kDimension);
    e.Testo = kDamperQuoteLayer;
    e.Valore1 = 1.0;
    e.Coord1 = x - kDimensionGap - m_c.S;
    e.Coord3 = span.y1;
    e.Coord4 = span.y2;
    if (sideWall) {
        e.Coord2 = m_caller.GetDrawingRectA().y1;
        e.Valore5 = placed.y1;
    } else {
        e.Coord2 = m_caller.GetDrawingRectB().y1;
        e.Valore5 = m_caller.GetDrawingRectB().y2;
    }
    m_out.Add(e);
    if (!sideWall)
        return;
    CadEntityWriter spans(m_out.Module(), -1);
    spans.SetLayer(QString());
    // On the side wall two more spans follow on the same line: the damper's height, then the rest
    // up to the caller's dimension for its unit kind. The roof has returned by now with its single
    // entity.
    spans.Dimension(kSideWall, e.Coord1, placed.y1, placed.y2, -1.0, 0.0);
    spans.Dimension(kSideWall, e.Coord1, placed.y2, m_caller.GetDimensionByUnitKind(), -1.0, 0.0);
}
