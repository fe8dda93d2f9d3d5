#include "sections/recovery/PlatePackDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <cmath>

namespace {

namespace Codes = RecoveryDamperCodes;

constexpr int kBypassOverPack = 237;     // the by-pass above the pack, in the casing over it
constexpr int kBypassAtPartition = 525;  // the by-pass at the partition between the parts
constexpr double kPartitionDimension = 2.0;   // the partitions' dimensions stand beside them
constexpr double kRunDimension = 4.0;         // the runs' dimensions stand below them
constexpr double kPlanDimension = 1.0;
constexpr double kNoText = -1.0;
constexpr int kTraySection = 0;               // the tray's box belongs to no one section

double R(double x) { return std::round(x); }

} // namespace

double PlatePackDrawing::TrayWidth(double side)
{
    return (1.0 - std::trunc(side * 1.4142 * 0.5 / -10.0)) * 10.0;
}

// A long section's pack axis is not measured from the section's offset in its module, nor is the
// tray under it.
double PlatePackDrawing::TrayStart(const Values& v)
{
    return (v.length > kLongSection || v.afterSplit ? 0.0 : v.start) + v.executiveOffset;
}

// A short section's pack stands in the middle of its length, beside a recirculation damper at the
// section's start or end; a long section's where the section puts it (in the middle of the part
// that holds it), and so in the middle of the piece after the split that holds it.
double PlatePackDrawing::Axis(const Values& v)
{
    if (v.afterSplit)
        return v.P + v.beforeSplit * 0.5;
    const double offset = v.C >= v.start ? v.start / 2.0 : v.start;
    double X = v.beforeSplit * 0.5 + offset + v.P;
    if (v.length > kLongSection) {
        X = v.packMiddle + v.P;
    } else if (v.recirculation == Codes::kRecirculationAtEnd) {
        X -= (v.recirculationHeight + 2.0 * v.divisionProfile + v.K) * 0.5;
    } else if (v.recirculation == Codes::kRecirculationAtStart) {
        X += v.recirculationHeight * 0.5;
    }
    if (v.frontalDamper)
        X += kFrontalShift;
    return X;
}

double PlatePackDrawing::RightEnd(const Values& v)
{
    if (v.afterSplit)
        return v.P + v.beforeSplit + (v.nextPlain ? v.K : 0.0);
    double X1 = !v.piecesAfterSplit ? v.length + v.start + v.P : v.start + v.C;
    if (v.nextPlain)
        X1 += v.K;
    return X1;
}

void PlatePackDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    if (v.side <= 0.0)
        return;
    DrawSide(out, v);
    DrawPlan(out, v);
}

void PlatePackDrawing::DrawSide(CadEntityWriter& out, const Values& v)
{
    const int w = kSideWall;
    const double S = v.side;
    const double h = S * kHalfDiagonal;
    const double X = Axis(v);
    double X0 = (v.start > v.C ? v.start : 0.0) + v.P;
    if (v.afterSplit)
        X0 = v.P;
    else if (v.length > kLongSection)
        X0 -= v.start;
    const double Yc = v.returnInnerHeight + v.F + 1.5 * v.C;
    const double Yt = v.returnInnerHeight - h + v.F + S * 1.4142 + 1.5 * v.C;
    const double Yb = Yt - 2.0 * h;
    const double Ytop = v.height - v.F - v.C;
    const double Ybot = v.C + v.F;
    const double c = v.C * kHalfDiagonal;
    const double Xl = X - kPartitionGap;
    const double Xr = X + kPartitionGap;
    const double Xa = X - h;
    const double Xb = X + h;
    const QString dimensions = QString::fromLatin1(kDimensionLayer);
    const auto dimension = [&](double at, double y1, double y2) {
        out.SetLayer(dimensions);
        out.Dimension(w, at, y1, y2, kNoText, kPartitionDimension);
        out.SetLayer(CadEntityWriter::kDefaultLayer);
    };
    const auto run = [&](double x1, double x2) {
        out.SetLayer(dimensions);
        out.DimensionAlong(w, x1, x2, Yc - kPartitionGap - kDimensionStep, kNoText, kRunDimension);
        out.SetLayer(CadEntityWriter::kDefaultLayer);
    };
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    // the partition from the top corner to the roof
    out.Line(w, Xl, Yt, Xl, Ytop);
    if (v.recirculation != Codes::kBypassRecirculation)
        dimension(Xl + kDimensionStep, Ytop, R(Yt));
    out.Line(w, Xr, Yt, Xr, Ytop);
    out.Line(w, Xl, Yt, Xl - c, Yt - c);
    out.Line(w, Xr, Yt, Xr + c, Yt - c);
    out.Line(w, Xr + c, Yt - c, Xr + 2.0 * c, Yt);
    out.Line(w, Xl - c, Yt - c, Xl - 2.0 * c, Yt);
    // from the bottom corner to the floor
    out.Line(w, Xr, Yb, Xr, Ybot);
    if (v.recirculation != Codes::kRecirculationFitted)
        dimension(Xr + kDimensionStep, Ybot, R(Yb));
    out.Line(w, Xl, Yb, Xl, Ybot);
    out.Line(w, Xl, Yb, Xl - c, Yb + c);
    out.Line(w, Xr, Yb, Xr + c, Yb + c);
    out.Line(w, Xr + c, Yb + c, Xr + 2.0 * c, Yb);
    out.Line(w, Xl - c, Yb + c, Xl - 2.0 * c, Yb);
    // the pack and its by-pass
    out.TurnedSquare(w, Xa, X, Yc + h, Yc, S);
    if (v.bypassLength >= 1.0) {
        if (v.bypass == kBypassOverPack)
            out.TurnedSquare(w, X, X + h, v.bypassTop, v.bypassTop - h, kBypassSide);
        else if (v.bypass == kBypassAtPartition)
            out.TurnedSquare(w, X, X + h, v.returnInnerHeight + 2.0 * v.F, v.returnInnerHeight + 2.0 * v.F + h,
                             kBypassSide);
        else
            out.TurnedSquare(w, Xa, X, Yc + h, Yc, kBypassSide);
    }
    // the partition between the streams, from the left corner back to the section's start
    out.Line(w, Xa, Yc + kPartitionGap, X0, Yc + kPartitionGap);
    out.Line(w, Xa, Yc - kPartitionGap, X0, Yc - kPartitionGap);
    if (v.recirculation != Codes::kRecirculationAtStart)
        run(X0, R(Xa));
    // the drip tray under the pack, seen from above
    const int section = out.GetSectionNo();
    out.SetSectionNo(kTraySection);
    infoOggettiCad tray = out.Make(kPlanWall, CadEntityWriter::kRectangle);
    tray.Coord1 = TrayStart(v);
    tray.Coord2 = TrayWidth(S);
    tray.Coord3 = v.P;
    tray.Coord4 = v.ownInnerWidth + v.P;
    tray.Valore5 = v.ownInnerWidth;
    out.Add(tray);
    out.SetSectionNo(section);
    out.Line(w, Xa, Yc + kPartitionGap, Xa + c, Yc + kPartitionGap + c);
    out.Line(w, Xa, Yc - kPartitionGap, Xa + c, Yc - kPartitionGap - c);
    out.Line(w, Xa + c, Yc - kPartitionGap - c, Xa, Yc - kPartitionGap - 2.0 * c);
    out.Line(w, Xa + c, Yc + kPartitionGap + c, Xa, Yc + kPartitionGap + 2.0 * c);
    // and from the right corner on to the section's end
    const double X1 = RightEnd(v);
    out.Line(w, Xb, Yc + kPartitionGap, X1, Yc + kPartitionGap);
    out.Line(w, Xb, Yc - kPartitionGap, X1, Yc - kPartitionGap);
    if (v.recirculation != Codes::kRecirculationAtEnd)
        run(X1, R(Xb));
    run(X - R(h), R(Xb));
    out.Line(w, Xb, Yc + kPartitionGap, Xb - c, Yc + kPartitionGap + c);
    out.Line(w, Xb, Yc - kPartitionGap, Xb - c, Yc - kPartitionGap - c);
    out.Line(w, Xb - c, Yc - kPartitionGap - c, Xb, Yc - kPartitionGap - 2.0 * c);
    out.Line(w, Xb - c, Yc + kPartitionGap + c, Xb, Yc + kPartitionGap + 2.0 * c);
}

// The pack across the unit: its full length centred in the supply part (in the return part's
// place of the plan with the upright layout), the runs from the casing to it and on, and its
// finned length.
void PlatePackDrawing::DrawPlan(CadEntityWriter& out, const Values& v)
{
    const int w = kPlanWall;
    const double h = v.side * kHalfDiagonal;
    const double X = Axis(v);
    const double Xa = X - h;
    double y1 = (v.supplyInnerWidth - v.packLength) * 0.5 + v.P;
    if (v.upright)
        y1 += v.supplyInnerWidth + 2.0 * v.P + kStackedPlanGap;
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    out.Rect(w, Xa, y1, 2.0 * h, y1 + v.packLength);
    const double Yref = (v.stacked ? v.supplyFrameWidth + kStackedPlanGap + v.P : v.P) + v.extraOffset;
    const double A = v.pieces == 2 ? v.finnedLength + 2.0 * v.P : 0.0;
    out.SetLayer(QString::fromLatin1(kDimensionLayer));
    out.Dimension(w, X, Yref, R(y1), kNoText, kPlanDimension);
    out.Dimension(w, X, R(y1), R(y1 + v.packLength) + A, kNoText, kPlanDimension);
    out.Dimension(w, X, R(y1 + v.packLength) + A, v.ownInnerWidth + Yref, kNoText, kPlanDimension);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    const double finned = (v.supplyInnerWidth - v.finnedLength) * 0.5 + v.P + (v.packLength - v.finnedLength) * 0.5;
    out.Rect(w, Xa, finned, 2.0 * h, finned + v.finnedLength);
}
