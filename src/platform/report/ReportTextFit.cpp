/*
 * Makes long texts fit their cells by measuring them at a fixed resolution. A text wider than its
 * span gets a wrapping variant of its style, and the last row of the span grows if the wrapped
 * lines need more height. Rows are never lowered, and a later cell counts the growth caused by
 * earlier ones.
 */
#include "platform/report/ReportTextFit.h"

#include "platform/report/ReportGrid.h"
#include "platform/report/ReportPainter.h"

#include <QFontMetricsF>
#include <QImage>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMeasureDpi = 600.0;   // fine enough that rounding to pixels does not matter

// A device of kMeasureDpi for the font metrics, so that points turn into mm as on paper.
const QImage& MeasureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // QImage takes dots per metre: 600 / 25.4 * 1000 is 23622.05, stored as 23622.
        const int dotsPerMetre = static_cast<int>(kMeasureDpi / kMmPerInch * 1000.0 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

double SpanWidth(const ReportGrid& grid, int column, int columns)
{
    double width = 0.0;
    for (int c = column; c < column + columns; ++c)
        width += grid.ColumnWidth(c);
    return width;
}

} // namespace

namespace ReportTextFit {

QFont FontOf(const ReportStyle& style)
{
    QFont font(style.family);
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

void Fit(ReportGrid& grid)
{
    const double pxPerMm = kMeasureDpi / kMmPerInch;
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            ReportCell& cell = *grid.CellAt(row, column);
            if (cell.covered || cell.kind != ReportCell::Kind::Text || cell.text.trimmed().isEmpty())
                continue;
            // A copy, because other cells may share the stored style and must not start to wrap
            // with this one.
            ReportStyle style = grid.Style(cell.style);
            const QFontMetricsF metrics(FontOf(style), &MeasureDevice());
            const double room = SpanWidth(grid, column, cell.colSpan) - 2.0 * ReportPainter::kCellPadding;
            if (room <= 0.0 || metrics.horizontalAdvance(cell.text) <= room * pxPerMm)
                continue;
            style.wrap = true;
            cell.style = grid.AddStyle(style);
            // The height of 1e6 is in effect no limit, so just the width breaks the lines.
            const QRectF lines = metrics.boundingRect(QRectF(0, 0, room * pxPerMm, 1e6), Qt::TextWordWrap, cell.text);
            double spanned = 0.0;
            for (int r = row; r < row + cell.rowSpan; ++r)
                spanned += grid.RowHeight(r);
            const double needed = lines.height() / pxPerMm + 2.0 * ReportPainter::kCellPadding;
            // Two rows of 5 mm and 12 mm needed: the last row becomes 5 + 12 - 10 = 7 mm.
            if (needed > spanned)
                grid.SetRowHeight(row + cell.rowSpan - 1, grid.RowHeight(row + cell.rowSpan - 1) + needed - spanned);
        }
}

} // namespace ReportTextFit
