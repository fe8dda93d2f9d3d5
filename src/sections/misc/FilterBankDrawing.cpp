#include "sections/misc/FilterBankDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/SeriesConstants.h"

#include <cmath>

namespace {

constexpr int kMainRow = 0;
constexpr int kSecondRow = 1;
constexpr double kDimensionStyle = 1.0;   // the cells' dimensions stand before them

double BankSize(const FilterBankDrawing::Values& v, bool side)
{
    const RigaFiltro& main = v.rows[kMainRow];
    return side ? main.rows * v.panelSpacing + v.bankHeight : v.bankWidth;
}

} // namespace

double FilterBankDrawing::SideSpace(const Values& v)
{
    return v.casing.outerHeight - SeriesConstants::FreeHeight(v.casing.serie);
}

void FilterBankDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    const RigaFiltro& main = v.rows[kMainRow];
    if (main.rows <= 0 || main.blockName.isEmpty())
        return;
    DrawBank(out, v, (SideSpace(v) - BankSize(v, true)) / 2.0, true);
    DrawBank(out, v, (v.planSpace - BankSize(v, false)) / 2.0, false);
}

// A panel-cell bank stands at the section's end, its cells' depth in; the other kinds' at the
// bank offset after their frame. A section shorter than the clearance sets the bank before it.
// A rotary filter's roll without a frame stands past the section's length by the profile offset
// of the view.
double FilterBankDrawing::RowPosition(const Values& v, int row, bool side)
{
    const double frameDepth = v.rows[static_cast<size_t>(row)].frameDepth;
    const double cellDepth = v.rows[kMainRow].cellDepth;
    const double offset = IsPanelKind(v) ? -cellDepth : v.bankOffset;
    double x = offset + frameDepth + v.start;
    if (v.casing.k > v.length)
        x -= v.casing.corner + cellDepth;
    else if (IsPanelKind(v))
        x += v.length - frameDepth;
    if (v.kind == kRotaryKind && frameDepth <= 0)
        x += (side ? v.casing.F : v.casing.P) + v.lengthValue - kRollInset;
    return x;
}

void FilterBankDrawing::DrawBank(CadEntityWriter& out, const Values& v, double offset, bool side)
{
    const int wall = side ? kSideWall : kPlanWall;
    const RigaFiltro& main = v.rows[kMainRow];
    const RigaFiltro& second = v.rows[kSecondRow];
    const double spacing = v.panelSpacing;
    const double sideClearance = side ? v.casing.k : 0.0;
    const double base = v.casing.t + sideClearance;
    const double space = side ? SideSpace(v) : v.planSpace;
    const double leftover = side ? v.casing.outerHeight + 2.0 * v.casing.k - v.bankHeight : v.casing.outerWidth - v.bankWidth;
    const bool filled = !side && leftover <= kFilledLeftover;
    const double size = side ? v.bankHeight : v.bankWidth;
    const double x0 = RowPosition(v, kMainRow, side);
    if (space - BankSize(v, side) > 0.0 && !filled) {
        if (IsPanelKind(v)) {
            const double depth = std::floor(main.cellDepth + spacing);
            const double lower = base - sideClearance;
            const double upper = space + base + sideClearance - 3.0;
            const double gap = sideClearance + offset;
            DrawRail(out, wall, x0 - spacing / 2.0, lower, upper, gap, true, size);
            DrawRail(out, wall, x0 - spacing / 2.0 + depth, lower, upper, gap, false, size);
        } else {
            // an absolute filter's rail stands at the section's end, past its profile offset
            const double rail = v.kind == kAbsoluteKind ? v.start + v.length + v.casing.F + v.casing.k : x0 + kDrawGap;
            DrawRail(out, wall, rail, base - sideClearance + kRailEnd, space + base + sideClearance - kRailEnd,
                     sideClearance + offset, false, size);
        }
    }
    const int count = side ? main.rows : main.columns;
    const int secondCount = second.InUse() ? (side ? second.rows : second.columns) : 0;
    double running = filled ? 0.0 : offset;
    for (int i = 0; i < count; ++i) {
        const int r = i >= count - secondCount ? kSecondRow : kMainRow;
        const RigaFiltro& row = v.rows[static_cast<size_t>(r)];
        const double frame = side ? row.frameHeight : row.frameWidth;
        const double cell = side ? row.cellHeight : row.cellWidth;
        const double bankDepth = row.cellDepth + spacing;
        const bool last = i == count - 1;
        if (filled && last)
            running += leftover;
        const double x = RowPosition(v, r, side);
        const double y = (frame - cell) / 2.0 + running + base;
        const double bottom = y - (frame - cell) / 2.0;
        running += frame + (side ? spacing : 0.0);
        out.Block(wall, row.blockName + (side ? QStringLiteral("_L") : QStringLiteral("_P")), x, y);
        if (IsPanelKind(v)) {
            const bool planEnd = (!v.rightHand && i == 0) || (v.rightHand && last);
            if (side || planEnd)
                DrawChannel(out, wall, x - (bankDepth - row.cellDepth) / 2.0, bottom, bankDepth,
                            frame + (side ? spacing : 0.0), kChannelCap, side || !v.rightHand, side || v.rightHand);
        } else if (row.frameDepth > 0) {
            out.Rect(wall, x - row.frameDepth + kDrawGap, bottom, row.frameDepth, bottom + frame);
        }
        const double dimensionX = IsPanelKind(v) ? x - kDimensionInset : x + kDimensionOffset - row.frameDepth;
        out.SetLayer(QString::fromLatin1(kDimensionLayer));
        out.Dimension(wall, dimensionX, bottom, bottom + frame, -1.0, kDimensionStyle);
        out.SetLayer(CadEntityWriter::kDefaultLayer);
        if (filled && last) {
            const double at = IsPanelKind(v) ? x : x + kDrawGap;
            const double from = IsPanelKind(v) ? y : bottom;
            out.Line(wall, at, from - leftover, at, from);
        }
    }
}

// A guide rail at x: its caps at both ends, pointing before x or after it, and its web from the
// lower end over the gap below the bank and from above the bank to the upper end.
void FilterBankDrawing::DrawRail(CadEntityWriter& out, int wall, double x, double lower, double upper, double gap,
                                 bool before, double size)
{
    if (gap <= 0.0)
        return;
    const double capEnd = before ? x - kRailCap : x + kRailCap;
    out.Line(wall, x, lower, capEnd, lower);
    out.Line(wall, x, upper, capEnd, upper);
    out.Line(wall, x, lower - kRailEnd, x, lower - kRailEnd + gap);
    out.Line(wall, x, lower - kRailEnd + gap + size, x, upper + kRailEnd);
}

// The channel below an element (its legs up by the cap) and the one above it (legs down).
void FilterBankDrawing::DrawChannel(CadEntityWriter& out, int wall, double x, double y, double depth, double span,
                                    double cap, bool lower, bool upper)
{
    const auto channel = [&](double at, double legs) {
        out.Line(wall, x, at, x + depth, at);
        out.Line(wall, x, at, x, at + legs);
        out.Line(wall, x + depth, at, x + depth, at + legs);
    };
    if (lower)
        channel(y, cap);
    if (upper)
        channel(y + span, -cap);
}
