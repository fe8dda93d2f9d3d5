#include "sections/misc/RecoveryBankDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/misc/FilterBankDrawing.h"

#include <cmath>

namespace {

constexpr int kMainRow = 0;
constexpr int kSecondRow = 1;
constexpr int kThinPanelCode = 1;
constexpr double kRailShortfall = 3.0;        // mm the rails stop below the casing
constexpr double kStubInset = 1.5;
constexpr double kPlainDimension = 1.0;       // the cells' dimensions stand at them
constexpr double kOffsetDimension = 2.0;      // or beside them
constexpr double kTurnedDimension = 3.0;      // below a cell of the recovery layout
constexpr double kNoText = -1.0;

double PlanSpace(const RecoveryBankDrawing::Values& v)
{
    return v.casing.outerWidth + (v.thicknessCode == kThinPanelCode ? RecoveryBankDrawing::kThinPanelAllowance : 0.0);
}

const RigaFiltro& RowOf(const RecoveryBankDrawing::Values& v, int row) { return v.rows[static_cast<size_t>(row)]; }

void DimensionLayer(CadEntityWriter& out) { out.SetLayer(QString::fromLatin1(FilterBankDrawing::kDimensionLayer)); }

} // namespace

double RecoveryBankDrawing::BankSize(const Values& v, bool side)
{
    return side ? RowOf(v, kMainRow).rows * kPanelSpacing + v.bankHeight : v.bankWidth;
}

double RecoveryBankDrawing::SideSpace(const Values& v)
{
    return v.innerHeight - (v.recoveryLayout ? 0.0 : v.bankBottom);
}

// The bank's top along the unit: its top gap past the profile offset of the view, before the
// closing strip of a bank that has one.
double RecoveryBankDrawing::TopValue(const Values& v, bool side)
{
    double top = v.bankTop + (side ? v.casing.F : v.casing.P);
    if (v.sideStrip && !v.recoveryLayout)
        top -= RowOf(v, kMainRow).cellDepth + kStrip + 2.0 * kTopClearance;
    return top;
}

double RecoveryBankDrawing::RowPosition(const Values& v, int row, bool side, double running)
{
    const RigaFiltro& r = RowOf(v, row);
    const double o = side ? v.casing.F : v.casing.P;
    if (v.recoveryLayout) {
        const double frame = side ? r.frameHeight : r.frameWidth;
        const double cell = side ? r.cellHeight : r.cellWidth;
        return (frame - cell) / 2.0 + running + TopValue(v, side) - (v.sideStrip ? 0.0 : o - v.casing.t);
    }
    if (v.sideStrip)
        return FilterBankDrawing::kRailCap + TopValue(v, side);
    return v.bankOffset + v.start + o;
}

void RecoveryBankDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    const RigaFiltro& main = RowOf(v, kMainRow);
    if (main.rows <= 0 || main.blockName.isEmpty())
        return;
    const double sideOffset = (SideSpace(v) - BankSize(v, true)) / 2.0;
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    if (v.recoveryLayout) {
        DrawTurnedBank(out, v, sideOffset);
        return;
    }
    DrawBank(out, v, sideOffset, true);
    DrawBank(out, v, (PlanSpace(v) - BankSize(v, false)) / 2.0, false);
}

// The bank upright in its opening: the side view stands its cells from the bank's lower limit,
// the plan spreads its columns across the unit from the centring offset.
void RecoveryBankDrawing::DrawBank(CadEntityWriter& out, const Values& v, double offset, bool side)
{
    const int wall = side ? FilterBankDrawing::kSideWall : FilterBankDrawing::kPlanWall;
    const RigaFiltro& main = RowOf(v, kMainRow);
    const RigaFiltro& second = RowOf(v, kSecondRow);
    const double spacing = kPanelSpacing;
    const double clearance = side ? v.casing.k : 0.0;
    const double base = side ? v.casing.F + v.bankBottom + v.casing.k : v.casing.t;
    const double space = side ? SideSpace(v) : PlanSpace(v);
    const double leftover = side ? v.casing.outerHeight + 2.0 * v.casing.k - v.bankHeight : v.casing.outerWidth - v.bankWidth;
    const bool filled = !side && leftover <= kFilledLeftover;
    const double size = side ? v.bankHeight : v.bankWidth;
    const double x0 = RowPosition(v, kMainRow, side, offset);
    if (space - BankSize(v, side) > 0.0 && !filled) {
        const double lower = base - clearance;
        const double upper = space + base + clearance - kRailShortfall;
        const double gap = clearance + offset;
        if (v.frontFrame)
            FilterBankDrawing::DrawRail(out, wall, x0 - spacing / 2.0 + std::floor(main.cellDepth + spacing), lower, upper,
                                        gap, false, size);
        else
            FilterBankDrawing::DrawRail(out, wall, x0 - spacing / 2.0, lower, upper, gap, true, size);
    }
    const int count = side ? main.rows : main.columns;
    const int secondCount = second.InUse() ? (side ? second.rows : second.columns) : 0;
    double running = filled ? 0.0 : (side ? v.lowerLimit : offset);
    for (int i = 0; i < count; ++i) {
        const int r = i >= count - secondCount ? kSecondRow : kMainRow;
        const RigaFiltro& row = RowOf(v, r);
        const double frame = side ? row.frameHeight : row.frameWidth;
        const double cell = side ? row.cellHeight : row.cellWidth;
        const double bankDepth = row.cellDepth + spacing;
        const bool last = i == count - 1;
        if (filled && last)
            running += leftover;
        const double x = RowPosition(v, r, side, running);
        const double y = side ? running : (frame - cell) / 2.0 + running + base;
        const double bottom = y - (frame - cell) / 2.0;
        running += frame + (side ? spacing : 0.0);
        out.Block(wall, row.blockName + (side ? QStringLiteral("_L") : QStringLiteral("_P")), x, y);
        const bool planEnd = (!v.rightHand && i == 0) || (v.rightHand && last);
        if (side || planEnd)
            FilterBankDrawing::DrawChannel(out, wall, x - (bankDepth - row.cellDepth) / 2.0, bottom, bankDepth,
                                           frame + (side ? spacing : 0.0), FilterBankDrawing::kChannelCap,
                                           side || !v.rightHand, side || v.rightHand);
        DimensionLayer(out);
        out.Dimension(wall, x + v.dimensionOffset, bottom, bottom + frame, kNoText,
                      v.dimensionOffset > 0.0 ? kOffsetDimension : kPlainDimension);
        out.SetLayer(CadEntityWriter::kDefaultLayer);
        if (filled && last)
            out.Line(wall, x, y - leftover, x, y);
    }
}

// The bank on top of the exchanger, its cells turned to lie along the unit on the bank's lower
// limit: each cell's two sides across the bank's depth with their caps and its dimension below.
void RecoveryBankDrawing::DrawTurnedBank(CadEntityWriter& out, const Values& v, double offset)
{
    const int wall = FilterBankDrawing::kSideWall;
    const RigaFiltro& main = RowOf(v, kMainRow);
    const RigaFiltro& second = RowOf(v, kSecondRow);
    if (SideSpace(v) - BankSize(v, true) > 0.0)
        DrawTurnedBounds(out, v, offset, RowPosition(v, kMainRow, true, offset));
    const int count = main.rows;
    const int secondCount = second.InUse() ? second.rows : 0;
    const double cap = FilterBankDrawing::kChannelCap;
    double running = offset;
    for (int i = 0; i < count; ++i) {
        const int r = i >= count - secondCount ? kSecondRow : kMainRow;
        const RigaFiltro& row = RowOf(v, r);
        const double frame = row.frameHeight;
        const double cell = row.cellHeight;
        const double x = RowPosition(v, r, true, running);
        const double y = v.lowerLimit;
        running += frame + kPanelSpacing;
        out.Block(wall, row.blockName + QStringLiteral("_L"), x, y, kTurned);
        const double depth = row.cellDepth + kPanelSpacing;
        const double Yt = y + row.cellDepth + (depth - row.cellDepth) / 2.0;
        const double left = x - (frame - cell) / 2.0;
        const double right = x + (frame + cell) / 2.0;
        out.Line(wall, left, Yt - depth, left, Yt);
        out.Line(wall, right, Yt - depth, right, Yt);
        out.Line(wall, left, Yt, left + cap, Yt);
        out.Line(wall, left, Yt - depth, left + cap, Yt - depth);
        out.Line(wall, right, Yt, right - cap, Yt);
        out.Line(wall, right, Yt - depth, right - cap, Yt - depth);
        DimensionLayer(out);
        out.DimensionAlong(wall, left, right, y - row.cellDepth - kTopClearance - v.dimensionOffset, kNoText,
                           kTurnedDimension);
        out.SetLayer(CadEntityWriter::kDefaultLayer);
    }
}

// Four lines bound the turned bank at the depth of its cells: from the bank's top to its first
// cell, from past its last cell over the centring offset, and a stub at each end.
void RecoveryBankDrawing::DrawTurnedBounds(CadEntityWriter& out, const Values& v, double offset, double x0)
{
    const int wall = FilterBankDrawing::kSideWall;
    const RigaFiltro& main = RowOf(v, kMainRow);
    const double depth = std::floor(main.cellDepth + kPanelSpacing);
    const double y0 = v.lowerLimit + main.cellDepth;
    const double yf = y0 + (depth - main.cellDepth) / 2.0 - (v.frontFrame ? depth : 0.0);
    const double xa = TopValue(v, true) - (v.sideStrip ? 0.0 : v.casing.F - v.casing.t);
    const double xb = x0 + main.rows * kPanelSpacing + v.bankHeight;
    const double xc = xb + offset;
    const double stub = v.frontFrame ? -kStub : kStub;
    out.Line(wall, xa, yf, x0, yf);
    out.Line(wall, xb, yf, xc, yf);
    out.Line(wall, xa + kStubInset, yf, xa + kStubInset, yf + stub);
    out.Line(wall, xc - kStubInset, yf, xc - kStubInset, yf + stub);
}
