// PDF output of a multi-page report (300 framed rows of four text cells, about six pages):
// the report engine (pagination, styles, frames and footer through ReportPdfWriter) against
// QPdfWriter drawing the same texts and lines directly. BM_ReportPdfAgainstPlainPdf runs both
// in each iteration, each into a file committed whole (QSaveFile), and reports ours / plain
// as the counter "ratio" (goal: 2 or less).
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPdfWriter.h"

#include <QBuffer>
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

} // namespace
