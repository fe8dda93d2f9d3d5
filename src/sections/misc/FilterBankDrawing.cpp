#include "sections/misc/FilterBankDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/SeriesConstants.h"

#include <cmath>

namespace {

constexpr int kMainRow = RigaFiltro::kMainRow;
constexpr int kSecondRow = RigaFiltro::kSecondRow;
constexpr int kStripRow = RigaFiltro::kStripRow;
constexpr double kDimensionStyle = 1.0;   // the cells' dimensions stand before them
constexpr int kNameSizeDigits = 3;        // a block name's sizes are written with three digits
constexpr int kMostNumberDigits = 9;      // a longer run of digits is not read as one size

QString Suffix(bool side) { return side ? QStringLiteral("_L") : QStringLiteral("_P"); }

// The number whose digits start at `from` of `text`, as atoi reads it; 0 without a digit there.
int LeadingNumber(const QString& text, qsizetype from)
{
    int n = 0;
    for (qsizetype k = from; k < text.size() && k < from + kMostNumberDigits && text[k].isDigit(); ++k)
        n = n * 10 + text[k].digitValue();
    return n;
}

// An absolute filter's frame ends at the section's end, past the end profile's offset and the
// clearance: there stand its rail, its frames' rear and the line closing a filled bank.
double AbsoluteFrameEnd(const FilterBankDrawing::Values& v) { return v.start + v.length + v.casing.F + v.casing.k; }

} // namespace

double FilterBankDrawing::SideSpace(const Values& v)
{
    return v.casing.outerHeight - SeriesConstants::FreeHeight(v.casing.serie);
}

bool FilterBankDrawing::HasTurnedElement(const Values& v, bool side)
{
    const RigaFiltro& main = v.rows[kMainRow];
    const RigaFiltro& second = v.rows[kSecondRow];
    const int across = side ? second.columns : second.rows;
    const int along = side ? main.rows : main.columns;
    return v.fillResidue && across > 0 && second.count > along * across;
}

// The bank's own measure already holds the turned cells; an unframed panel bank is measured on
// its cells, the turned ones added.
double FilterBankDrawing::BankSize(const Values& v, bool side)
{
    const RigaFiltro& main = v.rows[kMainRow];
    if (!DrawsUnframed(v))
        return side ? main.rows * v.panelSpacing + v.bankHeight : v.bankWidth;
    const RigaFiltro& second = v.rows[kSecondRow];
    if (side)
        return main.cellHeight * (main.rows - second.rows) + second.cellHeight * second.rows +
               (HasTurnedElement(v, true) ? second.cellWidth : 0);
    return main.cellWidth * (main.columns - second.columns) + second.cellWidth * second.columns +
           (HasTurnedElement(v, false) ? second.cellHeight : 0);
}

QString FilterBankDrawing::TurnedBlockName(const QString& name)
{
    const qsizetype p = name.indexOf(QLatin1Char('X'));
    if (p < kNameSizeDigits)
        return name;
    const qsizetype first = p - kNameSizeDigits;
    return name.left(first) + QString::number(LeadingNumber(name, p + 1)) + QLatin1Char('x') +
           QString::number(LeadingNumber(name, first)) + name.mid(p + 1 + kNameSizeDigits);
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

// Element `index` of the `count` of a view: the last ones of the second size, in plan the last
// columns of strip cells of the main cells' height, and a turned second-size cell last, with
// its sizes along the view exchanged.
FilterBankDrawing::Element FilterBankDrawing::ElementAt(const Values& v, bool side, int index, int count)
{
    const RigaFiltro& second = v.rows[kSecondRow];
    const RigaFiltro& strip = v.rows[kStripRow];
    const int secondCount = second.InUse() ? (side ? second.rows : second.columns) : 0;
    const bool turned = index == count - 1 && HasTurnedElement(v, side);
    Element e;
    e.row = index >= count - secondCount ? kSecondRow : kMainRow;
    if (!side && strip.columns > 0 && index >= count - strip.columns && strip.cellHeight == v.rows[kMainRow].cellHeight)
        e.row = kStripRow;
    e.turned = turned && e.row != kStripRow;
    if (e.turned)
        e.row = kSecondRow;
    const RigaFiltro& row = v.rows[static_cast<size_t>(e.row)];
    e.block = e.turned ? TurnedBlockName(row.blockName) : row.blockName;
    e.frame = side ? row.frameHeight : row.frameWidth;
    e.cell = side ? row.cellHeight : row.cellWidth;
    if (turned && (row.rows == 1 || e.turned)) {
        e.frame = side && row.rows != 1 ? row.frameWidth : row.frameHeight;
        e.cell = side ? row.cellWidth : row.cellHeight;
    }
    e.frameDepth = row.frameDepth;
    e.bankDepth = row.cellDepth + v.panelSpacing;
    if (DrawsUnframed(v)) {
        e.frame = e.cell;
        e.frameDepth = 0.0;
        e.bankDepth = kPanelRailWidth + v.panelSpacing;
    }
    return e;
}

void FilterBankDrawing::DrawBank(CadEntityWriter& out, const Values& v, double offset, bool side)
{
    const int wall = side ? kSideWall : kPlanWall;
    const RigaFiltro& main = v.rows[kMainRow];
    const double base = v.casing.t + (side ? v.casing.k : 0.0);
    const double leftover = side ? v.casing.outerHeight + 2.0 * v.casing.k - v.bankHeight : v.casing.outerWidth - v.bankWidth;
    const bool filled = !side && leftover <= kFilledLeftover;
    if (!filled)
        DrawRails(out, v, offset, side);
    const int count = (side ? main.rows : main.columns) + (HasTurnedElement(v, side) ? 1 : 0);
    double running = filled ? 0.0 : offset;
    for (int i = 0; i < count; ++i) {
        const Element e = ElementAt(v, side, i, count);
        const bool last = i == count - 1;
        if (filled && last)
            running += leftover;
        const double x = RowPosition(v, e.row, side);
        const double y = (e.frame - e.cell) / 2.0 + running + base;
        running += e.frame + (side ? v.panelSpacing : 0.0);
        SectionBlockRecord block{e.block + Suffix(side), wall, x, y};
        block.inPlace = v.kind != kRotaryKind;
        block.rotaryRoll = v.kind == kRotaryKind;
        out.Block(block);
        DrawElementParts(out, v, e, x, y, side, (!v.rightHand && i == 0) || (v.rightHand && last));
        if (v.prefilter)
            DrawPrefilter(out, v, e, i, y, side);
        if (filled && last) {
            const double at = IsPanelKind(v) ? x : v.kind == kAbsoluteKind ? FrameFront(v, e, x) : x + kDrawGap;
            const double from = IsPanelKind(v) ? y : y - (e.frame - e.cell) / 2.0;
            out.Line(wall, at, from - leftover, at, from);
        }
    }
}

// The rails where the space of the view leaves room beside the bank: a panel-cell bank's front
// and rear rails, the other kinds' one rail behind their frames.
void FilterBankDrawing::DrawRails(CadEntityWriter& out, const Values& v, double offset, bool side)
{
    const double space = side ? SideSpace(v) : v.planSpace;
    if (space - BankSize(v, side) <= 0.0)
        return;
    const int wall = side ? kSideWall : kPlanWall;
    const double sideClearance = side ? v.casing.k : 0.0;
    const double base = v.casing.t + sideClearance;
    const double size = side ? v.bankHeight : v.bankWidth;
    const double x0 = RowPosition(v, kMainRow, side);
    if (IsPanelKind(v)) {
        const double spacing = v.panelSpacing;
        const double depth = std::floor(v.rows[kMainRow].cellDepth + spacing);
        const double lower = base - sideClearance;
        const double upper = space + base + sideClearance - 3.0;
        const double gap = sideClearance + offset;
        DrawRail(out, wall, x0 - spacing / 2.0, lower, upper, gap, true, size);
        DrawRail(out, wall, x0 - spacing / 2.0 + depth, lower, upper, gap, false, size);
        return;
    }
    // an absolute filter's rail stands at the section's end, past its profile offset
    const double rail = v.kind == kAbsoluteKind ? AbsoluteFrameEnd(v) : x0 + kDrawGap;
    DrawRail(out, wall, rail, base - sideClearance + kRailEnd, space + base + sideClearance - kRailEnd,
             sideClearance + offset, false, size);
}

// The front of an element's frame: its depth before the cell's insert, less the gap to its rail;
// an absolute filter's frame stands before the section's end instead.
double FilterBankDrawing::FrameFront(const Values& v, const Element& e, double x)
{
    return (v.kind == kAbsoluteKind ? AbsoluteFrameEnd(v) : x + kDrawGap) - e.frameDepth;
}

// What stands round one element: a panel cell's channels (in plan only at `planEnd`), the other
// kinds' frame, and the executive dimension over the element.
void FilterBankDrawing::DrawElementParts(CadEntityWriter& out, const Values& v, const Element& e, double x, double y,
                                         bool side, bool planEnd)
{
    const int wall = side ? kSideWall : kPlanWall;
    const double bottom = y - (e.frame - e.cell) / 2.0;
    if (IsPanelKind(v)) {
        const double cellDepth = v.rows[static_cast<size_t>(e.row)].cellDepth;
        const double cap = !side && v.inspectionDoor ? 0.0 : kChannelCap;
        if (side || planEnd)
            DrawChannel(out, wall, x - (e.bankDepth - cellDepth) / 2.0, bottom, e.bankDepth,
                        e.frame + (side ? v.panelSpacing : 0.0), cap, side || !v.rightHand, side || v.rightHand);
    } else if (e.frameDepth > 0) {
        out.Rect(wall, FrameFront(v, e, x), bottom, e.frameDepth, bottom + e.frame);
    }
    // an absolute filter's frame stands before the section's end, not before its cell, so its
    // dimension keeps to the cell
    const double frameShift = v.kind == kAbsoluteKind ? 0.0 : e.frameDepth;
    const double dimensionX = IsPanelKind(v) ? x - kDimensionInset : x + kDimensionOffset - frameShift;
    out.SetLayer(QString::fromLatin1(kDimensionLayer));
    out.Dimension(wall, dimensionX, bottom, bottom + e.frame, -1.0, kDimensionStyle);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
}

// The prefilter cell of the element's row in front of element `index`, at its height; nothing
// for a row without a prefilter block.
void FilterBankDrawing::DrawPrefilter(CadEntityWriter& out, const Values& v, const Element& e, int index, double y,
                                      bool side)
{
    const RigaFiltro& front = v.rows[static_cast<size_t>(e.row + RigaFiltro::kPrefilterOffset)];
    if (front.blockName.isEmpty())
        return;
    const QString name = e.turned ? TurnedBlockName(front.blockName) : front.blockName;
    SectionBlockRecord block{name + Suffix(side), side ? kSideWall : kPlanWall, 0.0, y};
    block.rowCode = SectionBlockRecord::FrontRowCode(index);
    block.inPlace = false;
    out.Block(block);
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
