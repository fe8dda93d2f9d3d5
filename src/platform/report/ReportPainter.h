#pragma once
// Draws the pages of a report with QPainter: cell fills, texts, rich texts, pictures and
// charts, frames, the page header, and the footer with the line above it. The one drawing of
// a report, used by the PDF writer and by the print preview. Works in the device's pixels
// from its resolution, so fonts keep their point sizes on any device. UI thread.
#include "platform/report/ReportPagination.h"

#include <QRectF>
#include <vector>

class QPainter;
class QPagedPaintDevice;
struct ReportCell;
struct ReportDocument;
struct ReportStyle;

class ReportPainter
{
public:
    static constexpr double kFooterInsetPoints = 15.0;   // the footer line stops short of the margins
    static constexpr double kFooterPoints = 7.0;
    static constexpr double kCellPadding = 0.6;          // mm

    ReportPainter(const ReportDocument& doc, const std::vector<ReportPage>& pages);

    // Paints page `index` (0-based) on `painter`, whose device is the page.
    void PaintPage(QPainter& painter, int index) const;
    // Paints every page of `doc` on `device` (a PDF writer or a printer), A4 without device
    // margins, turning each page as the pagination says. The pages painted; 0 when the
    // device cannot be painted on.
    static int PaintDocument(const ReportDocument& doc, QPagedPaintDevice& device);

private:
    QRectF CellRect(int row, int column, const ReportPage& page, double top) const;
    void PaintCell(QPainter& painter, const ReportCell& cell, const QRectF& rect) const;
    void PaintText(QPainter& painter, const ReportCell& cell, const ReportStyle& style, const QRectF& rect) const;
    void PaintRichText(QPainter& painter, const ReportCell& cell, const QRectF& rect) const;
    void PaintPicture(QPainter& painter, const ReportCell& cell, const QRectF& rect) const;
    void PaintChart(QPainter& painter, const ReportCell& cell, const QRectF& rect) const;
    void PaintFrame(QPainter& painter, const ReportStyle& style, const QRectF& rect) const;
    void PaintHeader(QPainter& painter, const QSizeF& pageSize) const;
    void PaintFooter(QPainter& painter, int index, const QSizeF& pageSize) const;
    double Mm(double mm) const { return mm * m_pxPerMm; }

    const ReportDocument& m_doc;
    const std::vector<ReportPage>& m_pages;
    mutable double m_pxPerMm = 1.0;
    mutable double m_pageRight = 0.0;   // device pixels where the page's printed area ends
};
