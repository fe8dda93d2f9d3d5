#include "sections/recovery/PlateDamperDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/DamperDimensions.h"
#include "sections/core/DamperFrameEntities.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/PlatePackDrawing.h"
#include "sections/recovery/RecoveryDamperCodes.h"

namespace {

namespace Codes = RecoveryDamperCodes;

constexpr int kEndFace = 2;                // placement side of a damper in an end face
constexpr int kNoIndex = -1;
constexpr int kSideDimensions = 1;
constexpr int kRoofDimensions = 4;
constexpr double kBesideFrame = 2.0;       // first number of the line beside the pack's damper
constexpr double kBeforeFrame = 1.0;       // and of the line before a damper under the roof
constexpr double kNoText = -1.0;

} // namespace

PlateDamperDrawing::PlateDamperDrawing(const Values& v, const Dampers& dampers, CadEntityWriter& out,
                                       const DamperFrameEntities& frames, const DamperDimensions& dimensions)
    : m_v(v), m_dampers(dampers), m_out(out), m_frames(frames), m_dimensions(dimensions)
{
}

bool PlateDamperDrawing::IsRecirculationDrawn(int view, int a, bool piecesAfterSplit)
{
    if (view == kUpperPiece)
        return a == Codes::kBypassRecirculation;
    if (view == kLastPiece)
        return a == Codes::kRecirculationAtEnd && !IsRecirculationDrawn(kLowerPiece, a, piecesAfterSplit);
    if (view != kLowerPiece)
        return false;
    return a == Codes::kRecirculationAtStart ||
           (a != Codes::kBypassRecirculation && !piecesAfterSplit);
}

bool PlateDamperDrawing::IsTop(const CSerrandeSect& damper)
{
    return damper.Has(Codes::kPositionAccessory, Codes::kTopPosition);
}

bool PlateDamperDrawing::IsOpeningOnly(const CSerrandeSect& damper)
{
    return damper.Has(Codes::kFittedAccessory, Codes::kOpeningOnly);
}

double PlateDamperDrawing::FirstDivisionWidth(const CSerrandeSect& damper)
{
    const std::vector<double>& widths = damper.Record().m_adVertOffsets;
    return widths.empty() ? 0.0 : widths.front();
}

void PlateDamperDrawing::DrawBeforePack() const
{
    const int a = m_dampers.recirculation.GetAccessoryValue(Codes::kRecirculationAccessory);
    const bool drawn = IsRecirculationDrawn(kLowerPiece, a, m_v.piecesAfterSplit) ||
                       IsRecirculationDrawn(kUpperPiece, a, m_v.piecesAfterSplit);
    if (drawn && a != Codes::kNoRecirculation)
        DrawRecirculation();
    if (!m_v.stacked)
        DrawExhaust();
}

void PlateDamperDrawing::DrawInLastPiece() const
{
    const int a = m_dampers.recirculation.GetAccessoryValue(Codes::kRecirculationAccessory);
    if (!IsRecirculationDrawn(kLastPiece, a, m_v.piecesAfterSplit))
        return;
    if (m_v.stacked) {
        DrawRecirculation();
        return;
    }
    CSerrandeSect& r = m_dampers.recirculation;
    r.SetPosition(m_v.position);
    DrawRecirculationBeside(LastPiecePlace(m_v, r.Height()));
}

void PlateDamperDrawing::DrawRecirculation() const
{
    CSerrandeSect& r = m_dampers.recirculation;
    r.SetPosition(m_v.position);
    const int a = r.GetAccessoryValue(Codes::kRecirculationAccessory);
    if (m_v.stacked)
        DrawStackedRecirculation();
    else if (a == Codes::kRecirculationAtStart || a == Codes::kRecirculationAtEnd)
        DrawRecirculationBeside(RecirculationPlace(m_v, a, r.Height(), FirstDivisionWidth(r)));
    else
        DrawRecirculationFrame(a);
}

// On a stacked unit the damper lies in the partition between the parts: its axes at the floor of
// the upper part, the run to it and past it dimensioned above it, its box on the roof.
void PlateDamperDrawing::DrawStackedRecirculation() const
{
    CSerrandeSect& r = m_dampers.recirculation;
    PanelDivisionInfo& d = r.GetPanelDivision();
    const Place place = RecirculationPlace(m_v, r.GetAccessoryValue(Codes::kRecirculationAccessory), r.Height(),
                                           FirstDivisionWidth(r));
    d.m_rcPlaced.y1 = place.lower;
    m_frames.DrawDamperAxes(r, false, DamperDimensions::kRoof, place.x, place.lower);
    const DRect placed = d.m_rcPlaced;
    const double y = placed.y2 + kStackedDimensionRise;
    const int section = m_out.GetSectionNo();
    m_out.SetSectionNo(-1);
    m_out.SetLayer(QString());
    m_out.DimensionAlong(DamperDimensions::kSideWall, FirstDivisionWidth(r) + m_v.P, placed.x2, y, 0.0, 0.0);
    m_out.DimensionAlong(DamperDimensions::kSideWall, placed.x2, placed.x2 + kStackedDimensionRun, y, 0.0, 0.0);
    m_out.SetLayer(CadEntityWriter::kDefaultLayer);
    m_out.SetSectionNo(section);
    DRect roof = placed;
    if (m_dimensions.GetPlacement(r, DamperDimensions::kRoof, roof, kEndFace, kNoIndex) == DamperDimensions::kNoPlacement)
        return;
    m_out.Rect(DamperDimensions::kRoof, roof.x1, roof.y1, m_v.damperDepth, roof.y2);
    d.m_rcPlaced = roof;
    m_dimensions.DrawRecuperatorDamperDimensions(roof.x1, kRoofDimensions, r, r);
}

// Stacked: at the frame offset on the partition. Beside the pack at the section's start (644)
// or end (645), under the partition (a long section starts it one profile and 50 mm in). In the
// end face over the pack: centred between the casing and the pack's bottom corner (314), else
// under the roof, half the length before the split along, past a frontal damper in use.
PlateDamperDrawing::Place PlateDamperDrawing::RecirculationPlace(const Values& v, int a, double Hd, double firstWidth)
{
    if (v.stacked)
        return {v.F, 0.0};
    if (a == Codes::kRecirculationAtStart || a == Codes::kRecirculationAtEnd) {
        double x = v.P + v.start;
        if (a == Codes::kRecirculationAtEnd)
            x = v.P + v.start + v.length - 2.0 * v.divisionProfile - Hd - firstWidth;
        if (v.length > kShortSection)
            x = v.P + kLongStart;
        return {x, v.supplyInnerHeight + v.F - kLowerDivision};
    }
    const bool centred = a == Codes::kRecirculationFitted;
    const double lower = centred ? v.C + v.F + ((v.height - v.side * kCasingDiagonal) * 0.5 - Hd) * 0.5
                                 : v.reference - (v.C + v.F + kRoofClearance) - Hd;
    const double o = centred ? 0.0 : -v.damperDepth - v.start;
    double x = v.start + v.P + v.beforeSplit * 0.5 + v.damperDepth + o;
    if (v.frontalDamper)
        x += PlatePackDrawing::kFrontalShift;
    return {x, lower};
}

double PlateDamperDrawing::ExhaustTopAxis(const Values& v, double Hd, double firstWidth)
{
    return v.start + v.P - Hd - firstWidth;
}

double PlateDamperDrawing::FrontalExhaustTop(const Values& v, double Hd)
{
    return v.height - v.F - Hd - (v.supplyInnerHeight + 2.0 * v.F);
}

double PlateDamperDrawing::FrontalOutdoorTop(const Values& v, double Hd) { return v.height - v.F - Hd; }

PlateDamperDrawing::Place PlateDamperDrawing::LastPiecePlace(const Values& v, double Hd)
{
    return {(v.afterSplit - Hd) * 0.5, v.supplyInnerHeight + v.F - kLowerDivision};
}

void PlateDamperDrawing::DrawRecirculationBeside(const Place& place) const
{
    CSerrandeSect& r = m_dampers.recirculation;
    PanelDivisionInfo& d = r.GetPanelDivision();
    // a long section's damper takes the profile as its first division
    if (m_v.length > kShortSection && !d.m_adVertOffsets.empty())
        d.m_adVertOffsets.front() = m_v.P;
    m_frames.DrawDamperAxes(r, true, DamperDimensions::kRoof, place.x, place.lower);
}

// The damper's frame in the end face and its "QUOTEESECUTIVO" line beside it (after it when
// centred over the pack, before it under the roof).
void PlateDamperDrawing::DrawRecirculationFrame(int a) const
{
    CSerrandeSect& r = m_dampers.recirculation;
    PanelDivisionInfo& d = r.GetPanelDivision();
    const double Hd = r.Height();
    const Place place = RecirculationPlace(m_v, a, Hd, FirstDivisionWidth(r));
    const bool centred = a == Codes::kRecirculationFitted;
    const double upper = place.lower + Hd;
    d.m_rcPlaced.y1 = place.lower;
    d.m_rcPlaced.y2 = upper;
    m_frames.DrawDamperFrame(r, true, place.x);
    m_out.SetLayer(QString::fromLatin1(PlatePackDrawing::kDimensionLayer));
    m_out.Dimension(DamperDimensions::kSideWall, centred ? place.x + m_v.damperDepth : place.x - m_v.damperDepth,
                    place.lower, upper, kNoText, centred ? kBesideFrame : kBeforeFrame);
    m_out.SetLayer(CadEntityWriter::kDefaultLayer);
}

// The exhaust damper at the section's start, before the partition's profile.
void PlateDamperDrawing::DrawExhaust() const
{
    CSerrandeSect& e = m_dampers.exhaust;
    if (IsOpeningOnly(e))
        return;
    const double Hd = e.Height();
    const bool flag = e.Record().m_bInnerDamper;
    if (IsTop(e)) {
        e.SetPosition(m_v.position);
        DrawTopDamper(e, flag, ExhaustTopAxis(m_v, Hd, FirstDivisionWidth(e)), m_v.reference);
        return;
    }
    if (m_v.upperDeck)
        return;
    e.SetPosition(m_v.position);
    DrawFrontalDamper(e, flag, m_v.start + 2.0 * m_v.P, FrontalExhaustTop(m_v, Hd), 0.0);
}

// A top damper: its axes at `x` at the height `y1`, its dimensions in the side view and, placed
// on the roof, there.
void PlateDamperDrawing::DrawTopDamper(CSerrandeSect& damper, bool flag, double x, double y1) const
{
    m_frames.DrawDamperAxes(damper, flag, DamperDimensions::kRoof, x, y1);
    const double Hd = damper.Height();
    const double start = x + FirstDivisionWidth(damper);
    DRect placement(start, start + Hd, y1, y1 + m_v.damperDepth);
    m_dimensions.DrawDamperDimensions(placement, kSideDimensions, damper);
    if (m_dimensions.GetPlacement(damper, DamperDimensions::kRoof, placement, kEndFace, kNoIndex) ==
        DamperDimensions::kNoPlacement)
        return;
    m_dimensions.DrawDamperDimensions(placement, kRoofDimensions, damper);
}

// A frontal damper: its frame in the end face at `x` with its top at `upper`, the recuperator's
// dimensions of it in the side view and, placed on the roof (raised by `roofRaise`), there.
void PlateDamperDrawing::DrawFrontalDamper(CSerrandeSect& damper, bool flag, double x, double upper,
                                           double roofRaise) const
{
    PanelDivisionInfo& d = damper.GetPanelDivision();
    d.m_rcPlaced.x1 = x;
    d.m_rcPlaced.y2 = upper;
    d.m_rcPlaced.y1 = upper - damper.Height();
    m_frames.DrawDamperFrame(damper, flag, x);
    DRect placement = d.m_rcPlaced;
    placement.x1 += FirstDivisionWidth(damper);
    placement.x2 = placement.x1 + damper.Height();
    d.m_rcPlaced = placement;
    m_dimensions.DrawRecuperatorDamperDimensions(0.0, kSideDimensions, damper, damper);
    if (m_dimensions.GetPlacement(damper, DamperDimensions::kRoof, placement, kEndFace, kNoIndex) ==
        DamperDimensions::kNoPlacement)
        return;
    placement.y1 += roofRaise;
    d.m_rcPlaced = placement;
    m_dimensions.DrawRecuperatorDamperDimensions(placement.x1, kRoofDimensions, damper, damper);
}

void PlateDamperDrawing::DrawAfterPack() const
{
    if (m_v.upperDeck)
        DrawUpperDeckExhaust();
    CSerrandeSect& o = m_dampers.outdoor;
    PanelDivisionInfo& d = o.GetPanelDivision();
    d.m_rcPlaced.x1 = m_v.P;
    d.m_rcPlaced.y1 = m_v.reference;
    o.SetPosition(m_v.position);
    if (IsOpeningOnly(o))
        return;
    if (IsTop(o))
        DrawTopDamper(o, false, m_v.P, m_v.reference);
    else
        DrawFrontalDamper(o, false, 0.0, FrontalOutdoorTop(m_v, o.Height()), m_v.P);
}

// With sections on the upper deck the exhaust damper stands in the end face of the lower piece.
void PlateDamperDrawing::DrawUpperDeckExhaust() const
{
    CSerrandeSect& e = m_dampers.exhaust;
    if (IsOpeningOnly(e))
        return;
    PanelDivisionInfo& d = e.GetPanelDivision();
    d.m_rcPlaced.x1 = 0.0;
    d.m_rcPlaced.y2 = FirstDivisionWidth(e);
    m_dampers.outdoor.SetPosition(m_v.position);
    m_frames.DrawDamperFrame(e, d.m_bInnerDamper, d.m_rcPlaced.x1);
    m_dimensions.DrawRecuperatorDamperDimensions(d.m_rcPlaced.x1, kSideDimensions, e, e);
}
