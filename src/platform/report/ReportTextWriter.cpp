#include "platform/report/ReportTextWriter.h"

#include "platform/RtfReader.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPagination.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <QTextDocument>

namespace {
QString CellText(const ReportCell& cell)
{
    switch (cell.kind) {
    case ReportCell::Kind::Picture: return cell.picture.isEmpty() ? QString() : QStringLiteral("[picture]");
    case ReportCell::Kind::Chart: return cell.chart ? QStringLiteral("[chart]") : QString();
    case ReportCell::Kind::RichText: {
        QTextDocument rich;
        return RtfReader().Read(cell.text, rich) ? rich.toPlainText() : cell.text;
    }
    case ReportCell::Kind::Text: break;
    }
    return cell.text.trimmed().isEmpty() ? QString() : cell.text;
}

QString RowText(const ReportGrid& grid, int row)
{
    QStringList cells;
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        const ReportCell& cell = *grid.CellAt(row, column);
        if (!cell.covered)
            cells << CellText(cell);
    }
    while (!cells.isEmpty() && cells.back().isEmpty())
        cells.removeLast();
    return cells.join(QLatin1Char('\t'));
}
} // namespace

QString ReportTextWriter::Render(const ReportDocument& doc)
{
    const std::vector<ReportPage> pages = ReportPagination::Paginate(doc);
    QStringList out;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            out << QStringLiteral("\f");
        for (int row = pages[i].firstRow; row < pages[i].endRow; ++row)
            out << RowText(doc.grid, row);
        for (int line = 0; line < ReportDocument::kFooterLines; ++line) {
            QStringList columns;
            for (int column = 0; column < ReportDocument::kFooterColumns; ++column)
                columns << doc.FooterText(column, line, static_cast<int>(i) + 1, static_cast<int>(pages.size()), pages[i].firstRow);
            out << columns.join(QLatin1Char('\t'));
        }
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool ReportTextWriter::Write(const ReportDocument& doc, const QString& path, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Render(doc).toUtf8()) < 0 || !file.commit()) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}
