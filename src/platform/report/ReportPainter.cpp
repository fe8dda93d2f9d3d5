#include "platform/report/ReportPainter.h"

#include "platform/RtfReader.h"
#include "platform/ScopedDefaultLocale.h"
#include "platform/report/ReportCellImage.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportTextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

namespace {
constexpr double kThinPen = 0.2;     // mm
constexpr double kMediumPen = 0.4;
constexpr double kThickPen = 0.7;
constexpr double kDoubleGap = 0.5;
// Shares of the footer's width: page and version, the manufacturer's contact lines, the offer.
constexpr double kFooterColumnShare[ReportDocument::kFooterColumns] = {0.22, 0.53, 0.25};

Qt::Alignment AlignmentOf(const ReportStyle& style)
{
    Qt::Alignment flags = style.hAlign == ReportStyle::HAlign::Centre ? Qt::AlignHCenter
                        : style.hAlign == ReportStyle::HAlign::Right  ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
    flags |= style.vAlign == ReportStyle::VAlign::Top    ? Qt::AlignTop
           : style.vAlign == ReportStyle::VAlign::Bottom ? Qt::AlignBottom
                                                         : Qt::AlignVCenter;
    return flags;
}

Qt::PenStyle PenStyleOf(ReportStyle::Border border)
{
    switch (border) {
    case ReportStyle::Border::Dash: return Qt::DashLine;
    case ReportStyle::Border::Dot: return Qt::DotLine;
    case ReportStyle::Border::DashDot: return Qt::DashDotLine;
    case ReportStyle::Border::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

double PenWidthOf(ReportStyle::Border border)
{
    switch (border) {
    case ReportStyle::Border::Medium: return kMediumPen;
    case ReportStyle::Border::Thick: return kThickPen;
    default: return kThinPen;
    }
}

QPageLayout::Orientation OrientationOf(const ReportPage& page)
{
    return page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

ReportPainter::ReportPainter(const ReportDocument& doc, const std::vector<ReportPage>& pages)
    : m_doc(doc), m_pages(pages)
{
}

QRectF ReportPainter::CellRect(int row, int column, const ReportPage& page, double top) const
{
    const ReportGrid& grid = m_doc.grid;
    const ReportCell& cell = *grid.CellAt(row, column);
    double left = m_doc.margins.left * ReportPagination::kMmPerPoint;
    for (int c = 0; c < column; ++c)
        left += grid.ColumnWidth(c);
    double width = 0.0;
    for (int c = column; c < column + cell.colSpan; ++c)
        width += grid.ColumnWidth(c);
    double height = 0.0;
    for (int r = row; r < std::min(row + cell.rowSpan, page.endRow); ++r)
        height += grid.RowHeight(r);
    return QRectF(Mm(left), Mm(top), Mm(width), Mm(height));
}

void ReportPainter::PaintPage(QPainter& painter, int index) const
{
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        return;
    const QPaintDevice& device = *painter.device();
    m_pxPerMm = device.logicalDpiX() / 25.4;
    const ReportPage& page = m_pages[static_cast<size_t>(index)];
    double top = m_doc.margins.top * ReportPagination::kMmPerPoint;
    const double right = Mm(ReportPagination::PrintableRight(m_doc, page.landscape));
    m_pageRight = right;
    for (int row = page.firstRow; row < page.endRow; ++row) {
        for (int column = 0; column < m_doc.grid.ColumnCount(); ++column) {
            const ReportCell& cell = *m_doc.grid.CellAt(row, column);
            QRectF rect = CellRect(row, column, page, top);
            if (cell.covered || rect.left() >= right)
                continue;
            rect.setRight(std::min(rect.right(), right));
            PaintCell(painter, cell, rect);
        }
        top += m_doc.grid.RowHeight(row);
    }
    PaintHeader(painter, QSizeF(device.width(), device.height()));
    PaintFooter(painter, index, QSizeF(device.width(), device.height()));
}

void ReportPainter::PaintHeader(QPainter& painter, const QSizeF& pageSize) const
{
    const ReportDocument::PageHeader& header = m_doc.header;
    if (header.left.isEmpty() && header.middle.isEmpty())
        return;
    const double pointPx = m_pxPerMm * ReportPagination::kMmPerPoint;
    const double lineHeight = kFooterPoints * 1.3 * pointPx;
    const double left = (m_doc.margins.left + kFooterInsetPoints) * pointPx;
    const double right = pageSize.width() - (m_doc.margins.right + kFooterInsetPoints) * pointPx;
    const QRectF rect(left, m_doc.margins.top * pointPx - lineHeight - Mm(1.0), right - left, lineHeight);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(kFooterPoints);
    font.setBold(true);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, header.left);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, header.middle);
}

void ReportPainter::PaintCell(QPainter& painter, const ReportCell& cell, const QRectF& rect) const
{
    const ReportStyle& style = m_doc.grid.Style(cell.style);
    if (style.fill.isValid())
        painter.fillRect(rect, style.fill);
    const QRectF inner = rect.adjusted(Mm(kCellPadding), 0, -Mm(kCellPadding), 0);
    switch (cell.kind) {
    case ReportCell::Kind::Text: PaintText(painter, cell, style, inner); break;
    case ReportCell::Kind::RichText: PaintRichText(painter, cell, inner); break;
    case ReportCell::Kind::Picture: PaintPicture(painter, cell, inner); break;
    case ReportCell::Kind::Chart:
        PaintChart(painter, cell, inner);
        break;
    }
    PaintFrame(painter, style, rect);
}

void ReportPainter::PaintText(QPainter& painter, const ReportCell& cell, const ReportStyle& style, const QRectF& rect) const
{
    if (cell.text.trimmed().isEmpty())
        return;
    painter.setFont(ReportTextFit::FontOf(style));
    painter.setPen(style.colour);
    const int flags = static_cast<int>(AlignmentOf(style)) | (style.wrap ? Qt::TextWordWrap : 0);
    // A line may run on over the empty cells beside it, but it is cut where the page ends.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double room = m_pageRight - rect.left();
    QString text = cell.text;
    if (!style.wrap && metrics.horizontalAdvance(text) > room)
        text = metrics.elidedText(text, Qt::ElideRight, room);
    painter.drawText(rect, flags, text);
}

// The chart as the window draws it, in screen pixels of the cell's size under a scale that
// maps them onto the page: its labels and lines keep their proportions on paper and its texts
// stay texts.
void ReportPainter::PaintChart(QPainter& painter, const ReportCell& cell, const QRectF& rect) const
{
    if (!cell.chart || rect.isEmpty())
        return;
    const double scale = m_pxPerMm * 25.4 / ReportCellImage::kScreenDpi;
    painter.save();
    painter.setClipRect(rect);
    painter.translate(rect.topLeft());
    painter.scale(scale, scale);
    // The chart writes its numbers as the document's language does ("1,4" in an Italian offer).
    const ScopedDefaultLocale language(m_doc.locale);
    cell.chart->Paint(painter, QRectF(QPointF(0, 0), rect.size() / scale), cell.text);
    painter.restore();
}

void ReportPainter::PaintRichText(QPainter& painter, const ReportCell& cell, const QRectF& rect) const
{
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(painter.device());
    if (!RtfReader().Read(cell.text, doc))
        doc.setPlainText(cell.text);
    doc.setDocumentMargin(0);
    doc.setTextWidth(rect.width());
    painter.save();
    painter.translate(rect.topLeft());
    doc.drawContents(&painter, QRectF(QPointF(0, 0), rect.size()));
    painter.restore();
}

void ReportPainter::PaintPicture(QPainter& painter, const ReportCell& cell, const QRectF& rect) const
{
    bool stretched = true;
    const QImage image = ReportCellImage::LoadPicture(ReportCellImage::PictureFile(cell.picture, &stretched));
    if (image.isNull())
        return;
    QRectF target = rect;
    if (!stretched) {
        QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        target = QRectF(rect.topLeft(), size);
        target.moveCenter(rect.center());
    }
    painter.drawImage(target, image);
}

void ReportPainter::PaintFrame(QPainter& painter, const ReportStyle& style, const QRectF& rect) const
{
    if (style.border == ReportStyle::Border::None)
        return;
    QPen pen(Qt::black, Mm(PenWidthOf(style.border)), PenStyleOf(style.border));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    if (style.border == ReportStyle::Border::Double)
        painter.drawRect(rect.adjusted(Mm(kDoubleGap), Mm(kDoubleGap), -Mm(kDoubleGap), -Mm(kDoubleGap)));
}

void ReportPainter::PaintFooter(QPainter& painter, int index, const QSizeF& pageSize) const
{
    const double pointPx = m_pxPerMm * ReportPagination::kMmPerPoint;
    const double left = (m_doc.margins.left + kFooterInsetPoints) * pointPx;
    const double right = pageSize.width() - (m_doc.margins.right + kFooterInsetPoints) * pointPx;
    const double top = pageSize.height() - m_doc.margins.bottom * pointPx;
    painter.setPen(QPen(Qt::black, Mm(kThinPen)));
    painter.drawLine(QPointF(left, top), QPointF(right, top));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(kFooterPoints);
    painter.setFont(font);
    const double lineHeight = kFooterPoints * 1.3 * pointPx;
    const QFontMetricsF metrics(font, painter.device());
    const int pages = static_cast<int>(m_pages.size());
    double columnLeft = left;
    for (int column = 0; column < ReportDocument::kFooterColumns; ++column) {
        const double columnWidth = (right - left) * kFooterColumnShare[column];
        for (int line = 0; line < ReportDocument::kFooterLines; ++line) {
            const QRectF rect(columnLeft, top + Mm(1.0) + line * lineHeight, columnWidth - Mm(1.0), lineHeight);
            const QString text = m_doc.FooterText(column, line, index + 1, pages, m_pages[static_cast<size_t>(index)].firstRow);
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, rect.width()));
        }
        columnLeft += columnWidth;
    }
}

int ReportPainter::PaintDocument(const ReportDocument& doc, QPagedPaintDevice& device)
{
    const std::vector<ReportPage> pages = ReportPagination::Paginate(doc);
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), OrientationOf(pages.front()), QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const ReportPainter drawing(doc, pages);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.setPageOrientation(OrientationOf(pages[i]));
            device.newPage();
        }
        drawing.PaintPage(painter, static_cast<int>(i));
    }
    painter.end();
    return static_cast<int>(pages.size());
}
