// PDF output of a multi-page report (300 framed rows of four text cells, about six pages):
// the report engine (pagination, styles, frames and footer through ReportPdfWriter) against
// QPdfWriter drawing the same texts and lines directly. BM_ReportPdfAgainstPlainPdf runs both
// in each iteration, each into a file committed whole (QSaveFile), and reports ours / plain
// as the counter "ratio" (goal: 2 or less).
// BM_FullOfferPdfAgainstPlainPdf does the same for the printed offer of three demo units of
// 12 sections (templates loaded and expanded, value codes, price summary, PDF) against
// QPdfWriter drawing the texts and frames of the same pages straight from their cells.
#include "platform/InstallLayout.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPagination.h"
#include "platform/report/ReportPdfWriter.h"
#include "pricing/OfferReport.h"
#include "support/DemoUnitFixture.h"
#include "support/SideBySide.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kRows = 300;
constexpr int kColumns = 4;
constexpr double kRowHeight = 5.0;                         // mm
constexpr double kWidths[kColumns] = {20.0, 90.0, 40.0, 40.0};
constexpr int kRowsPerPage = 52;

QString CellText(int row, int column) { return QStringLiteral("Cell %1.%2").arg(row + 1).arg(column + 1); }

ReportDocument MakeReport()
{
    ReportDocument doc;
    doc.grid.SetColumnWidths({kWidths, kWidths + kColumns});
    doc.grid.InsertRows(0, kRows, kRowHeight);
    ReportStyle framed;
    framed.border = ReportStyle::Border::Thin;
    const int style = doc.grid.AddStyle(framed);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            doc.grid.SetText(r, c, CellText(r, c));
            doc.grid.CellAt(r, c)->style = style;
        }
    doc.footer[0][0] = QStringLiteral("Page $p/$n");
    return doc;
}

// The same page content drawn straight onto a QPdfWriter.
void WritePlainPdf(QIODevice& out)
{
    QPdfWriter pdf(&out);
    pdf.setResolution(ReportPdfWriter::kResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&pdf);
    const double px = ReportPdfWriter::kResolution / 25.4;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(9.0);
    const int pages = (kRows + kRowsPerPage - 1) / kRowsPerPage;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            pdf.newPage();
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 0.2 * px));
        for (int r = page * kRowsPerPage; r < std::min(kRows, (page + 1) * kRowsPerPage); ++r) {
            double left = 7.0;
            const double top = 7.0 + (r - page * kRowsPerPage) * kRowHeight;
            for (int c = 0; c < kColumns; ++c) {
                const QRectF cell(left * px, top * px, kWidths[c] * px, kRowHeight * px);
                painter.drawRect(cell);
                painter.drawText(cell.adjusted(0.6 * px, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, CellText(r, c));
                left += kWidths[c];
            }
        }
        painter.drawLine(QPointF(12 * px, 283 * px), QPointF(205 * px, 283 * px));
        painter.drawText(QPointF(12 * px, 287 * px), QStringLiteral("Page %1/%2").arg(page + 1).arg(pages));
    }
}

void BM_ReportPdf(benchmark::State& state)
{
    const ReportDocument doc = MakeReport();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        QString error;
        if (!ReportPdfWriter::Write(doc, path, error))
            state.SkipWithError(error.toUtf8().constData());
    }
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

void BM_PlainPdf(benchmark::State& state)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WritePlainPdf(buffer);
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(BM_PlainPdf)->Unit(benchmark::kMillisecond);

void BM_ReportPdfAgainstPlainPdf(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const ReportDocument doc = MakeReport();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.pdf"));
    Clock::duration ours{};
    Clock::duration plain{};
    for (auto _ : state) {
        const auto start = Clock::now();
        QString error;
        if (!ReportPdfWriter::Write(doc, path, error))
            state.SkipWithError(error.toUtf8().constData());
        const auto middle = Clock::now();
        QSaveFile file(plainPath);   // the same whole-or-nothing file as the report's
        file.open(QIODevice::WriteOnly);
        WritePlainPdf(file);
        file.commit();
        ours += middle - start;
        plain += Clock::now() - middle;
    }
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(plain).count();
}
BENCHMARK(BM_ReportPdfAgainstPlainPdf)->Unit(benchmark::kMillisecond);

constexpr int kOfferUnits = 3;

// The pages of `doc` drawn straight onto a QPdfWriter: every anchored cell's text in its font
// and the frame of every framed cell, the footer line and its page text.
void WritePlainPages(const ReportDocument& doc, QIODevice& out)
{
    QPdfWriter pdf(&out);
    pdf.setResolution(ReportPdfWriter::kResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&pdf);
    const double px = ReportPdfWriter::kResolution / 25.4;
    const std::vector<ReportPage> pages = ReportPagination::Paginate(doc);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            pdf.newPage();
        double top = 7.0;
        for (int r = pages[p].firstRow; r < pages[p].endRow; ++r) {
            double left = 7.0;
            for (int c = 0; c < doc.grid.ColumnCount(); ++c) {
                const ReportCell* cell = doc.grid.CellAt(r, c);
                const double width = doc.grid.ColumnWidth(c);
                if (cell && !cell->covered) {
                    double spanWidth = 0.0;
                    for (int k = c; k < c + cell->colSpan && k < doc.grid.ColumnCount(); ++k)
                        spanWidth += doc.grid.ColumnWidth(k);
                    const QRectF rect(left * px, top * px, spanWidth * px, doc.grid.RowHeight(r) * px);
                    const ReportStyle& style = doc.grid.Style(cell->style);
                    if (style.border != ReportStyle::Border::None)
                        painter.drawRect(rect);
                    if (!cell->text.isEmpty()) {
                        QFont font(style.family);
                        font.setPointSizeF(style.points);
                        font.setBold(style.bold);
                        painter.setFont(font);
                        painter.drawText(rect.adjusted(0.6 * px, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, cell->text);
                    }
                }
                left += width;
            }
            top += doc.grid.RowHeight(r);
        }
        painter.drawLine(QPointF(12 * px, 283 * px), QPointF(205 * px, 283 * px));
        painter.drawText(QPointF(12 * px, 287 * px), QStringLiteral("Page %1/%2").arg(p + 1).arg(pages.size()));
    }
}

bool BuildOffer(const COffer& unit, ReportDocument& doc, QString& error)
{
    OfferReport::Options options;
    options.printMollier = false;
    OfferReport report(InstallLayout::ShareFolder(QCoreApplication::applicationDirPath()) + QStringLiteral("rpt/"), options);
    for (int i = 0; i < kOfferUnits; ++i)
        if (!report.AddUnit(unit, {}, {}, error))
            return false;
    return report.Finish(doc, error);
}

void BM_FullOfferPdfAgainstPlainPdf(benchmark::State& state)
{
    DemoUnitFixture f;
    if (!f.ready || !g_PrintLanguage.Open(QStringLiteral("English"), f.databases.m_dbLanguage)) {
        state.SkipWithError("demo archive not available");
        return;
    }
    f.unit.EditRow([](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("Bench unit"); });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("offer.pdf"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.pdf"));
    ReportDocument built;
    QString error;
    if (!BuildOffer(f.unit, built, error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    SideBySide sides;
    for (auto _ : state) {
        sides.Ours([&] {
            ReportDocument doc;
            if (!BuildOffer(f.unit, doc, error) || !ReportPdfWriter::Write(doc, path, error))
                state.SkipWithError(error.toUtf8().constData());
        });
        sides.Plain([&] {
            QSaveFile file(plainPath);
            file.open(QIODevice::WriteOnly);
            WritePlainPages(built, file);
            file.commit();
        });
    }
    sides.Report(state);
}
BENCHMARK(BM_FullOfferPdfAgainstPlainPdf)->Unit(benchmark::kMillisecond);

} // namespace
