/*
 * Turns a damper's panel-division record into rectangles, lines, fins and dimensions on the walls
 * of the caller's module. There is one public routine each for an end face, a side wall, and the
 * roof or floor. They take the sizes from the record and store the damper's rectangle back in its
 * m_rcPlaced, so the record is both input and output. The end-face and side-wall routines also
 * read the y start held there, so the damper has to be placed before they run. Layer, pen, dashes
 * and object number are state of the shared writer: a helper draws with whatever was set last, so
 * the order of calls matters.
 */
#include "sections/core/DamperFrameEntities.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"

#include <QDebug>

namespace {
constexpr int kEndWallIn = 0;
constexpr int kSideWall = 1;
constexpr int kEndWallOut = 2;
constexpr int kOtherSideWall = 3;
constexpr int kRoof = 4;
constexpr int kDamperTypeAccessory = 21;    // 52: the box has no damper of its own
constexpr int kNoDamperValue = 52;
constexpr int kThreeBoxTypeAccessory = 176; // 479: no damper
constexpr int kThreeBoxNoDamperValue = 479;
constexpr int kRecoveryDamperAccessory = 221;   // 588: no damper
constexpr int kNoRecoveryDamperValue = 588;
// A kMixingBox1 caller whose accessory 268 holds 713 gets no opening lines from FrameOpenings.
constexpr int kFlatDamperAccessory = 268;
constexpr int kFlatDamperValue = 713;
constexpr int kEmbeddedDamperKind = 28;
// Both modes go to AdjustDivisionPosition, which turns a damper size into the size of its panel
// opening: 4 for dampers in an end face, roof or floor, 3 for those in a side wall.
constexpr int kDividerMode = 4;
constexpr int kSideDividerMode = 3;
constexpr double kRim = 40.0;               // mm, brackets and enlarged outlines around a damper
// The shaft ends 100 mm from the damper; the axis runs 50 + 60 = 110 mm on that side and 50 mm on
// the other, so it shows 10 mm past the shaft.
constexpr double kShaftLength = 100.0;
constexpr double kShaftWidth = 10.0;
constexpr double kAxisOverhang = 50.0;
constexpr double kAxisExtension = 60.0;
// The stub in the side view begins at the 40 mm outline and is 60 mm long, so it also ends 100 mm
// from the damper.
constexpr double kSideShaftWidth = 60.0;
constexpr double kWideFrameOffset = 30.0;
constexpr double kWideFrameDrop = 10.0;
constexpr double kNarrowFrameDrop = 15.0;
constexpr double kWideSupplyWidth = 3395.0; // mm: a supply part this wide shortens the first span
constexpr double kSolidMarkScale = 2.0;     // second number of the frame's solid marks
constexpr int kStartMode = 3;               // vertical mode: damper at the start
constexpr int kEndMode = 2;

bool Has(const CBaseSect& s, int accessory, int value) { return s.GetAccessoryValue(accessory) == value; }

} // namespace

// A damper is drawn whole or not at all: it needs its first vertical offset and one horizontal
// offset per damper (two for a pair).
bool DamperFrameEntities::HasOffsets(const CBaseSect& d)
{
    const PanelDivisionInfo& info = d.GetPanelDivision();
    const size_t horizontal = info.m_nCount == 2 ? 2 : 1;
    // The drawing helpers index the first vertical offset and horizontal offsets 0 and 1 without
    // checking, so their callers must pass this test first. Any count other than 2 needs just one
    // horizontal offset.
    if (info.m_adVertOffsets.empty() || info.m_adHorzOffsets.size() < horizontal) {
        qWarning("The damper of section %d lacks the offsets of its place: it is left out of the drawing.",
                 d.GetPosition());
        return false;
    }
    return true;
}

// The position and casing values are taken once, here. If the caller's position or casing changes
// afterwards, a new object is needed.
DamperFrameEntities::DamperFrameEntities(CBaseSect& caller, const IUnitGeometry& unit, CadEntityWriter& out,
                                         bool drawOpenings)
    : m_caller(caller), m_unit(unit), m_out(out), m_bDrawOpenings(drawOpenings), m_nPosition(caller.GetPosition()),
      m_c(DrawingCasing::At(unit, caller.GetPosition()))
{
}

// The two side walls share the same x and height axes, so one set of coordinates serves both
// without mirroring.
void DamperFrameEntities::LineOnSides(double x1, double y1, double x2, double y2) const
{
    m_out.Line(kSideWall, x1, y1, x2, y2);
    m_out.Line(kOtherSideWall, x1, y1, x2, y2);
}

void DamperFrameEntities::LineOnEnds(double x1, double y1, double x2, double y2) const
{
    m_out.Line(kEndWallIn, x1, y1, x2, y2);
    m_out.Line(kEndWallOut, x1, y1, x2, y2);
}

double DamperFrameEntities::HeightReference() const
{
    // Zero means no override. The result caps the frame in DrawDamperFrame, is the default height
    // in DrawDamperAxes and bounds the second dimension in FrameEndWall.
    const double override = m_out.Module().GetHeightOverride();
    return override != 0.0 ? override : m_caller.GetDimensionByUnitKind();
}

// --- end-face damper -------------------------------------------------------------------------------

bool DamperFrameEntities::IsFrameExcluded(const CBaseSect& d) const
{
    // The accessories are read from the damper's section but the kind from the caller, so the same
    // damper can be drawn for one caller and left out for another.
    const int kind = m_caller.GetKind();
    // For kMixingBox2 the sections are compared by address: value 52 suppresses the caller's own
    // damper, while another section's damper drawn by that caller passes this test.
    if (Has(d, kDamperTypeAccessory, kNoDamperValue) && (kind == kMixingBox1 || (kind == kMixingBox2 && &d == &m_caller)))
        return true;
    if (Has(d, kThreeBoxTypeAccessory, kThreeBoxNoDamperValue) && (kind == kMixingBox2 || kind == kMixingBox3))
        return true;
    return Has(d, kRecoveryDamperAccessory, kNoRecoveryDamperValue) && (kind == kPlateRecovery || kind == kRotaryRecovery);
}

// The frame's x by the caller's place in its deck runs, and whether it stands at a run's end.
double DamperFrameEntities::FrameX(const CBaseSect& d, bool flag, double x, bool& endMarker) const
{
    const int p = m_nPosition;
    const int count = m_unit.GetSectionCount();
    const int L = m_unit.GetLevelSplitIndex();
    // The end x comes from the previous placement, so this has to run before FrameOnSides or the
    // short branch of DrawDamperFrame overwrites m_rcPlaced.
    const double r = d.GetPanelDivision().m_rcPlaced.x2;
    const bool threeBox = m_caller.GetKind() == kMixingBox3;
    const bool last = p == count && p >= 2;
    endMarker = false;
    // With 6 sections and L = 3, positions 2 and 3 keep x, 1 and 6 take r (6 not for kMixingBox3),
    // 4 takes x or x - S by the flag, and 5 takes x + P. The last position is tested before L + 1,
    // so with 4 sections position 4 takes r.
    if (m_unit.IsStacked()) {
        if (1 < p && p <= L)
            return x;
        endMarker = true;
        if (p <= L || (last && !threeBox))
            return r;
        if (p == L + 1) {
            endMarker = flag;
            return flag ? x : x - m_c.S;
        }
        return x + m_c.P;
    }
    if (L != -1) {
        if (p <= L)
            return m_caller.IsLevelStart() ? (flag ? x + m_c.P : x - m_c.S) : x;
        if (p >= count && !threeBox) {
            endMarker = true;
            return r - m_c.P - (flag ? m_c.P : 0.0);
        }
        endMarker = d.GetMark();
        return endMarker ? x : x - m_c.S;
    }
    if (d.GetMark()) {
        // A negative index means there is no split section, so it must not be looked up. A plenum
        // at the split pulls the frame back by S and leaves the end marker off.
        const int split = m_unit.GetSplitSectionIndex();
        const CBaseSect* atSplit = split >= 0 ? m_unit.GetSectionAt(split) : nullptr;
        const bool splitAtPlenum = atSplit && (atSplit->GetKind() == kPlenum || atSplit->GetKind() == kFanPlenum);
        if (m_caller.IsLevelEnd() && splitAtPlenum && p > split)
            return x - m_c.S;
        endMarker = true;
        return r - m_c.P;
    }
    // Both adjustments can apply to one section. With r = 2000, P = 50 and S = 160, a last section
    // that also starts its level gets 1950 first, then 2000 for an inner damper or 1790 for
    // another.
    if (last) {
        x = r - m_c.P;
        endMarker = true;
    }
    if (m_caller.IsLevelStart())
        x = d.GetPanelDivision().m_bInnerDamper ? x + m_c.P : x - m_c.S;
    return x;
}

void DamperFrameEntities::DrawDamperFrame(CBaseSect& d, bool flag, double x) const
{
    if (IsFrameExcluded(d) || !HasOffsets(d))
        return;
    PanelDivisionInfo& info = d.GetPanelDivision();
    const bool threeBoxStacked = m_caller.GetKind() == kMixingBox3 && m_unit.IsStacked();
    m_out.SetSectionNo(threeBoxStacked ? -1 : m_nPosition);
    const bool dashed = info.m_bInnerDamper || d.GetKind() == kEmbeddedDamperKind;
    bool endMarker = false;
    x = FrameX(d, flag, x, endMarker);
    const int L = m_unit.GetLevelSplitIndex();
    // A section inside the module shows its damper in the end wall alone, on the default layer and
    // without an object number. Without a split L is -1, so the comparison is with 0 and excludes
    // no position counted from 1.
    if (!m_caller.IsModuleStart() && !m_caller.IsModuleEnd() && m_nPosition != L + 1) {
        const double yFrom = info.m_rcPlaced.y1;
        // No frame is drawn here, so the record gets a 1 x 1 mm mark at the frame's x instead of a
        // full rectangle. The y start is kept.
        info.m_rcPlaced = DRect(x, x + 1.0, yFrom, yFrom + 1.0);
        m_out.SetLayer(CadEntityWriter::kDefaultLayer);
        m_out.SetObjectNo(-1);
        m_out.SetDashed(dashed);
        FrameEndWall(d, flag, yFrom);
        return;
    }
    double yFrom = info.m_rcPlaced.y1;
    double yTo = yFrom + info.m_dSecondSize;
    const double R = HeightReference();
    // A damper reaching above the height reference is moved down, not cut. With R = 1200, k = 50,
    // F = 30 and a 400 mm size, the top goes to 1200 - 50 - 10 = 1140 and the bottom to 740. The
    // helpers below must get these corrected values.
    if (yTo > R) {
        yTo = R - m_c.k - (m_c.F == kWideFrameOffset ? kWideFrameDrop : kNarrowFrameDrop);
        yFrom = yTo - info.m_dSecondSize;
    }
    m_out.NewObject();
    m_out.SetLayer(kDamperLayer);
    m_out.SetDashed(false);
    FrameOnSides(d, x, yFrom, yTo);
    FrameOpenings(d, yFrom, yTo, endMarker);
    FrameCorners(x, yFrom, yTo);
    FramePlan(d, x);
    // FramePlan leaves the writer on the axis layer with dashes on, so both are set again before
    // the end wall is drawn.
    m_out.SetLayer(kDamperLayer);
    m_out.SetDashed(dashed);
    FrameEndWall(d, flag, yFrom);
}

void DamperFrameEntities::FrameOnSides(CBaseSect& d, double x, double yFrom, double yTo) const
{
    PanelDivisionInfo& info = d.GetPanelDivision();
    // Rect takes a start x, a start y, a width and an end y. The third value is a length, while
    // the fourth is a coordinate.
    m_out.Rect(kSideWall, x, yFrom, m_c.S, yTo);
    m_out.Rect(kOtherSideWall, x, yFrom, m_c.S, yTo);
    info.m_rcPlaced = DRect(x, m_c.S, yFrom, yTo);
    // The fraction is dropped, so a 412.6 mm damper gets fins for 412 mm.
    const int height = static_cast<int>(info.m_dSecondSize);
    m_out.AddFinsVertical(kSideWall, height, m_c.S, x, yFrom);
    m_out.AddFinsVertical(kOtherSideWall, height, m_c.S, x, yFrom);
}

void DamperFrameEntities::FrameOpenings(const CBaseSect& d, double yFrom, double yTo, bool endMarker) const
{
    const int kind = m_caller.GetKind();
    const bool openings = (kind == kMixingBox1 && !Has(m_caller, kFlatDamperAccessory, kFlatDamperValue)) ||
                          kind == kMixingBox2 || (kind == kMixingBox3 && m_unit.IsStacked());
    if (!m_bDrawOpenings || !openings)
        return;
    const PanelDivisionInfo& info = d.GetPanelDivision();
    const double m = m_caller.AdjustDivisionPosition(yTo - yFrom, info.m_bInnerDamper, false, kDividerMode);
    const double start = m_out.Module().GetSectionStart();
    double x0 = 0.0;
    // The short lines cross a panel of thickness P. At the module start they lie at the section's
    // start, or at its far end when FrameX set the end marker; elsewhere they lie past the
    // caller's length.
    if (m_caller.IsModuleStart()) {
        x0 = m_unit.IsStacked() ? 0.0 : start;
        if (endMarker)
            x0 += m_c.k + m_caller.GetLength();
    } else {
        x0 = m_caller.GetLength() + start + m_c.P;
    }
    // The gap is the opening's surplus over the damper. For 400 mm in a 460 mm opening it is 60:
    // normally 30 goes to each side and two lines are drawn. In end mode all 60 goes below and the
    // upper line is left out. Both lines are also shifted by F.
    double gap = m - (yTo - yFrom);
    if (info.m_nVertMode != kEndMode)
        gap /= 2.0;
    const double y = yFrom - gap + m_c.F;
    LineOnSides(x0, y, x0 + m_c.P, y);
    if (info.m_nVertMode != kEndMode)
        LineOnSides(x0, y + m, x0 + m_c.P, y + m);
}

void DamperFrameEntities::FrameCorners(double x, double yFrom, double yTo) const
{
    // Each corner of the frame gets a leg of length c1 away from the damper and a foot of length
    // c2 turned inwards, towards the opposite leg.
    const double c1 = m_caller.GetDamperCornerLength1();
    const double c2 = m_caller.GetDamperCornerLength2();
    const double S = m_c.S;
    LineOnSides(x, yTo, x, yTo + c1);
    LineOnSides(x, yTo + c1, x + c2, yTo + c1);
    LineOnSides(x + S - c2, yTo + c1, x + S, yTo + c1);
    LineOnSides(x + S - c2, yFrom - c1, x + S, yFrom - c1);
    LineOnSides(x, yFrom - c1, x + c2, yFrom - c1);
    LineOnSides(x, yFrom - c1, x, yFrom);
    LineOnSides(x + S, yFrom - c1, x + S, yFrom);
    LineOnSides(x + S, yTo, x + S, yTo + c1);
}

// The damper in plan on the roof: frame, marks, shaft and axis.
void DamperFrameEntities::FramePlan(const CBaseSect& d, double x) const
{
    const PanelDivisionInfo& info = d.GetPanelDivision();
    const bool two = info.m_nCount == 2;
    const double S = m_c.S;
    const double IW = m_c.innerWidth;
    const double h = info.m_dFirstSize;
    const bool shaftLow = m_c.secondSideOption == 1;
    double Y2 = IW - info.m_adHorzOffsets[0] + m_c.P;
    if (m_c.secondSideOption == 0 && info.m_bInnerDamper)
        Y2 = IW - m_c.P;
    // Across the unit a damper is held by its upper edge and extends down by its first size. The
    // second edge is read only for a pair, for which HasOffsets has made sure of two offsets.
    std::vector<double> tops{Y2};
    if (two)
        tops.push_back(IW - info.m_adHorzOffsets[1]);
    for (const double top : tops) {
        const double bottom = top - h;
        m_out.SetLayer(kDamperLayer);
        m_out.SetPen(0.0, -1.0);
        m_out.Rect(kRoof, x, bottom, S, top);
        m_out.SetPen(0.0, kSolidMarkScale);
        m_out.Line(kRoof, x, top, x, top + kRim);
        m_out.Line(kRoof, x + S, top, x + S, top + kRim);
        m_out.Line(kRoof, x + S, bottom - kRim, x + S, bottom);
        m_out.Line(kRoof, x, bottom - kRim, x, bottom);
        // The pen is set back before the shaft, because the mark scale would otherwise carry over
        // to it and to what follows.
        m_out.SetPen(0.0, -1.0);
        if (shaftLow)
            m_out.Rect(kRoof, x + S / 2.0 - kShaftWidth / 2.0, bottom - kShaftLength, kShaftWidth, bottom);
        else
            m_out.Rect(kRoof, x + S / 2.0 - kShaftWidth / 2.0, top, kShaftWidth, top + kShaftLength);
    }
    // There is one axis, spanning the first damper. With Y2 = 1000, h = 400 and the shaft on the
    // low side it runs from 490 to 1050, and the shaft from 500 to 600.
    const double Y1 = Y2 - h;
    m_out.SetLayer(kAxisLayer);
    m_out.SetDashed(true);
    m_out.Line(kRoof, x + S / 2.0, shaftLow ? Y1 - kAxisOverhang - kAxisExtension : Y1 - kAxisOverhang, x + S / 2.0,
               shaftLow ? Y2 + kAxisOverhang : Y2 + kAxisOverhang + kAxisExtension);
}

// The damper in the end wall with its two height dimensions and its enlarged outline.
void DamperFrameEntities::FrameEndWall(const CBaseSect& d, bool flag, double yFrom) const
{
    const PanelDivisionInfo& info = d.GetPanelDivision();
    const bool two = info.m_nCount == 2;
    const int wall = m_caller.IsModuleStart() ? kEndWallIn : kEndWallOut;
    const double h = info.m_dFirstSize;
    const double w = info.m_dSecondSize;
    const double x0 = m_c.P + info.m_adHorzOffsets[0];
    m_out.Rect(wall, x0, yFrom, h, yFrom + w);
    // The dimensions get a writer of their own, so their empty layer and section number do not
    // disturb the state that m_out needs for the outlines below.
    CadEntityWriter spans(m_out.Module(), m_nPosition);
    spans.SetLayer(QString());
    const double centre = x0 + h / 2.0;
    const double voff = info.m_adVertOffsets[0];
    double firstEnd = m_c.F + voff;
    if (flag && m_c.supplyInnerWidth == kWideSupplyWidth)
        firstEnd -= m_c.corner;
    spans.Dimension(wall, centre, m_c.F, firstEnd, 0.0, 0.0);
    spans.Dimension(wall, centre, m_c.F + voff, HeightReference() - m_c.F, 0.0, 0.0);
    // The outline is 40 mm larger on each side. The width therefore grows by 80, but the end y by
    // just 40 because it is a coordinate: a 600 x 400 damper gives 680 x 480.
    m_out.Rect(wall, x0 - kRim, yFrom - kRim, h + 2.0 * kRim, yFrom + w + kRim);
    if (two)
        m_out.Rect(wall, m_c.P + info.m_adHorzOffsets[1] - kRim, yFrom - kRim, h + 2.0 * kRim, yFrom + w + kRim);
}

// --- side-wall damper ------------------------------------------------------------------------------

void DamperFrameEntities::DrawDamperPanels(CBaseSect& d, bool hidden, int side, double x) const
{
    // No offsets are read here, so HasOffsets is not asked; the position comes from x and from the
    // y start already in m_rcPlaced.
    PanelDivisionInfo& info = d.GetPanelDivision();
    const double S = m_c.S;
    const double P = m_c.P;
    const double FW = m_c.frameWidth;
    const double h = info.m_dFirstSize;
    const double w = info.m_dSecondSize;
    // The result is wall 1 or 3. With firstSideOption 1, side 0 is wall 1 and side 1 is wall 3;
    // with another value the two are swapped.
    const int Wd = 2 * ((side != 0) != (m_c.firstSideOption != 1)) + 1;
    const bool farSide = Wd == kOtherSideWall;
    const double yf = info.m_rcPlaced.y1;
    // In the end walls, wall 3 lies at x = 0 and wall 1 at the full frame width. A visible damper
    // stands outside the casing, a hidden one against the inner face of the panel.
    const double X0 = farSide ? (hidden ? P : -S) : (hidden ? FW - S - P : FW);
    m_out.NewObject();
    m_out.SetSectionNo(m_nPosition);
    for (int pass = 0; pass < info.m_nCount; ++pass) {
        info.m_rcPlaced = DRect(x, x + w, yf, yf + h);
        // The rectangle is stored before this test, so a section without a damper still leaves its
        // place in the record.
        if (Has(d, kDamperTypeAccessory, kNoDamperValue) || Has(d, kThreeBoxTypeAccessory, kThreeBoxNoDamperValue))
            return;
        m_out.SetLayer(kDamperLayer);
        m_out.SetDashed(hidden);
        m_out.Rect(Wd, x, yf, w, yf + h);
        m_out.Rect(kEndWallIn, X0, yf, S, yf + h);
        m_out.Rect(kEndWallOut, X0, yf, S, yf + h);
        if (m_bDrawOpenings) {
            const double m = m_caller.AdjustDivisionPosition(h, info.m_bInnerDamper, hidden, kSideDividerMode);
            // The opening is centred on the damper: for h = 400 and m = 460 it starts 30 mm below
            // it. The lines cross just the thickness of the wall's panel.
            const double yL = yf - (m - h) / 2.0;
            const double a = farSide ? 0.0 : FW;
            const double b = farSide ? P : FW - P;
            LineOnEnds(a, yL, b, yL);
            LineOnEnds(a, yL + m, b, yL + m);
        }
        LineOnEnds(X0, yf + h, X0, yf + h + kRim);
        LineOnEnds(X0, yf - kRim, X0, yf);
        LineOnEnds(X0 + S, yf - kRim, X0 + S, yf);
        LineOnEnds(X0 + S, yf + h, X0 + S, yf + h + kRim);
        m_out.AddFinsVertical(kEndWallIn, static_cast<int>(h), S, X0, yf);
        m_out.AddFinsVertical(kEndWallOut, static_cast<int>(h), S, X0, yf);
        m_out.Rect(Wd, x - kRim, yf - kRim, w + 2.0 * kRim, yf + h + kRim);
        const double stub = m_c.secondSideOption == 1 ? x + w + kRim : x - kShaftLength;
        m_out.Rect(Wd, stub, yf + h / 2.0 - kShaftWidth / 2.0, kSideShaftWidth, yf + h / 2.0 + kShaftWidth / 2.0);
        // On the roof the sides are reversed: wall 1 lies at y = 0 and wall 3 at the full width. A
        // hidden damper at wall 1 has b0 = S + P and Y2 = P, so it fills the depth S behind the
        // panel; wall 3 mirrors this.
        double b0 = farSide ? 2.0 * P + m_c.innerWidth : 0.0;
        if (hidden)
            b0 += farSide ? -(S + P) : S + P;
        const double Y2 = farSide ? b0 + S : b0 - S;
        // The sign turns the bracket feet at b0 and Y2 towards each other on either wall.
        const double u = farSide ? 1.0 : -1.0;
        m_out.Rect(kRoof, x, b0, w, Y2);
        m_out.Line(kRoof, x, Y2, x - kRim, Y2);
        m_out.Line(kRoof, x + w, Y2, x + w + kRim, Y2);
        m_out.Line(kRoof, x + w, b0, x + w + kRim, b0);
        m_out.Line(kRoof, x, b0, x - kRim, b0);
        m_out.Line(kRoof, x - kRim, b0, x - kRim, b0 + kRim * u);
        m_out.Line(kRoof, x + w + kRim, b0, x + w + kRim, b0 + kRim * u);
        m_out.Line(kRoof, x + w + kRim, Y2, x + w + kRim, Y2 - kRim * u);
        m_out.Line(kRoof, x - kRim, Y2, x - kRim, Y2 - kRim * u);
    }
}

// --- roof or floor damper --------------------------------------------------------------------------

void DamperFrameEntities::DrawDamperAxes(CBaseSect& d, bool flag, int wall, double x, double height) const
{
    PanelDivisionInfo& info = d.GetPanelDivision();
    const int L = m_unit.GetLevelSplitIndex();
    if (!HasOffsets(d))
        return;
    // Only the sections up to the split of a stacked unit keep their own number; the rest are
    // written with -1.
    m_out.SetSectionNo(m_unit.IsStacked() && m_nPosition - 1 < L ? m_nPosition : -1);
    m_out.NewObject();
    // kNoHeight is -1, so a real height of exactly -1 mm cannot be asked for.
    double R = height != kNoHeight ? height : HeightReference();
    // An inner damper without a given height is lowered by its depth plus t below the reference
    // and moved along by F. A given height is used unchanged.
    if (flag && height == kNoHeight) {
        R -= m_c.S + m_c.t;
        x += m_c.F;
    }
    const double S = m_c.S;
    const double w = info.m_dSecondSize;
    // For a roof or floor damper the vertical offset is measured along the unit and the horizontal
    // ones across it.
    const double X = info.m_adVertOffsets[0] + x;
    info.m_rcPlaced = DRect(X, X + w, R, R + S);
    const int kind = m_caller.GetKind();
    // As in the side wall, the place is recorded even when nothing is drawn. The kinds differ from
    // IsFrameExcluded: kRotaryRecovery is not tested, and value 52 counts for kMixingBox1 alone.
    if ((Has(d, kDamperTypeAccessory, kNoDamperValue) && kind == kMixingBox1) ||
        (Has(d, kThreeBoxTypeAccessory, kThreeBoxNoDamperValue) && (kind == kMixingBox2 || kind == kMixingBox3)) ||
        (Has(d, kRecoveryDamperAccessory, kNoRecoveryDamperValue) && kind == kPlateRecovery))
        return;
    m_out.SetLayer(kDamperLayer);
    m_out.SetDashed(flag);
    m_out.Rect(kSideWall, X, R, w, R + S);
    m_out.SetDashed(false);
    LineOnSides(X, R + S, X - kRim, R + S);
    LineOnSides(X, R, X - kRim, R);
    LineOnSides(X + w, R, X + w + kRim, R);
    LineOnSides(X + w, R + S, X + w + kRim, R + S);
    LineOnSides(X + w + kRim, R + S - kRim, X + w + kRim, R + S);
    LineOnSides(X + w + kRim, R, X + w + kRim, R + kRim);
    LineOnSides(X - kRim, R, X - kRim, R + kRim);
    LineOnSides(X - kRim, R + S - kRim, X - kRim, R + S);
    m_out.SetDashed(flag);
    m_out.Rect(kOtherSideWall, X, R, w, R + S);
    m_out.AddFinsHorizontal(kSideWall, static_cast<int>(w), S, X, R);
    m_out.AddFinsHorizontal(kOtherSideWall, static_cast<int>(w), S, X, R);
    if (m_bDrawOpenings) {
        m_out.SetDashed(false);
        const double m = m_caller.AdjustDivisionPosition(w, info.m_bInnerDamper, false, kDividerMode);
        // The lines must cross the panel the damper sits on. A floor damper with R = -160, S = 160
        // and P = 50 gives Y = 50, so they run from 0 to 50; a roof damper's run from R - P up to
        // R.
        const double Y = R < 0.0 ? R + S + m_c.P : R;
        const double xo = X - (m - w) / 2.0;
        if (info.m_nVertMode != kStartMode || kind == kMixingBox3)
            LineOnSides(xo, Y - m_c.P, xo, Y);
        LineOnSides(xo + m, Y - m_c.P, xo + m, Y);
    }
    const bool two = info.m_nCount == 2;
    const double IW = m_c.innerWidth;
    const double h = info.m_dFirstSize;
    // A pair starts at the inner face, an inner damper at its offset, and any other is centred.
    // Fractions are dropped: (1205 - 600) / 2 = 302.5 gives 302.
    const double c = two ? 0.0 : flag ? static_cast<int>(info.m_adHorzOffsets[0]) : static_cast<int>((IW - h) / 2.0);
    m_out.SetDashed(flag);
    AxesEndWalls(d, flag, R, c);
    double B = m_c.P + IW - info.m_adHorzOffsets[0];
    if (m_c.secondSideOption == 0 && flag)
        B = IW - m_c.P;
    AxesRoof(d, flag, wall, X, B);
}

void DamperFrameEntities::AxesEndWalls(const CBaseSect& d, bool flag, double R, double c) const
{
    const PanelDivisionInfo& info = d.GetPanelDivision();
    const double S = m_c.S;
    const double h = info.m_dFirstSize;
    const double x0 = m_c.P + c;
    m_out.SetLayer(kDamperLayer);
    m_out.SetDashed(flag);
    m_out.Rect(kEndWallIn, x0, R, h, R + S);
    // For a pair this becomes the second damper, whose far edge lies supplyInnerWidth from x0.
    // Wall 0 shows both dampers, while the brackets and wall 2 use the last one.
    double last = x0;
    if (info.m_nCount == 2) {
        last = x0 + m_c.supplyInnerWidth - h;
        m_out.Rect(kEndWallIn, last, R, h, R + S);
    }
    m_out.Line(kEndWallIn, last, R + S, last - kRim, R + S);
    m_out.Line(kEndWallIn, last + h, R + S, last + h + kRim, R + S);
    m_out.Rect(kEndWallOut, last, R, h, R + S);
    m_out.Line(kEndWallOut, last, R + S, last - kRim, R + S);
    m_out.Line(kEndWallOut, last + h, R + S, last + h + kRim, R + S);
}

void DamperFrameEntities::AxesRoof(const CBaseSect& d, bool flag, int wall, double X, double B) const
{
    const PanelDivisionInfo& info = d.GetPanelDivision();
    const bool two = info.m_nCount == 2;
    const double h = info.m_dFirstSize;
    const double w = info.m_dSecondSize;
    const double corner = m_c.corner;
    const double gap = m_c.supplyInnerWidth - 2.0 * h - 2.0 * corner;
    const bool shaftLow = m_c.secondSideOption == 1;
    if (info.m_nLayoutCode == 1) {
        // The extra solid outline must not belong to the damper's object, so the number is put
        // aside and restored for the entities that follow.
        const int object = m_out.GetObjectNo();
        m_out.SetLayer(CadEntityWriter::kDefaultLayer);
        m_out.SetObjectNo(-1);
        m_out.SetDashed(false);
        m_out.Rect(kRoof, X, B - h, w, B);
        m_out.SetObjectNo(object);
    }
    m_out.SetLayer(kDamperLayer);
    m_out.SetDashed(flag);
    m_out.Rect(wall, X - kRim, B - h - kRim, w + 2.0 * kRim, B + kRim);
    if (two) {
        // With B = 1250, h = 400, a supply width of 1200 and a corner of 50, the gap is 300. The
        // first outline spans 810 to 1290 and the second 80 to 560; the second damper, set 40 mm
        // inside, spans 120 to 520.
        const double y2 = (B - h - kRim) - gap + corner;
        m_out.Rect(wall, X - kRim, y2 - h - 2.0 * kRim, w + 2.0 * kRim, y2);
    }
    m_out.Rect(wall, X, B - h, w, B);
    if (two) {
        const double y2 = (B - h) - gap + corner - 2.0 * kRim;
        m_out.Rect(wall, X, y2 - h, w, y2);
    }
    const double axisX = X + w / 2.0;
    const double low = B - h - kAxisOverhang - (shaftLow ? kAxisExtension : 0.0);
    m_out.SetLayer(kAxisLayer);
    m_out.SetDashed(true);
    m_out.Line(kRoof, axisX, low, axisX, B + kAxisOverhang + (shaftLow ? 0.0 : kAxisExtension));
    if (two) {
        // Adding the extension back cancels the one already in low, so y2 is B - h - gap - 2 *
        // corner + 50 for either shaft side. The line is h + 160 long, like the first axis.
        const double y2 = low - gap - 2.0 * corner + kShaftLength + (shaftLow ? kAxisExtension : 0.0);
        m_out.Line(kRoof, axisX, y2 + (shaftLow ? 0.0 : kAxisExtension), axisX,
                   y2 - h - kShaftLength - (shaftLow ? kAxisExtension : 0.0));
    }
    m_out.SetDashed(false);
    const double shaftX = axisX - kShaftWidth / 2.0;
    if (shaftLow)
        m_out.Rect(kRoof, shaftX, B - h - kShaftLength, kShaftWidth, B - h);
    else
        m_out.Rect(kRoof, shaftX, B, kShaftWidth, B + kShaftLength);
    if (two) {
        const double edge = m_c.innerWidth - info.m_adHorzOffsets[1];
        if (shaftLow)
            m_out.Rect(kRoof, shaftX, edge - h - kShaftLength, kShaftWidth, edge - h);
        else
            m_out.Rect(kRoof, shaftX, edge, kShaftWidth, edge + kShaftLength);
    }
}
