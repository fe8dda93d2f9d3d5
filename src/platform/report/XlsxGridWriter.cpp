#include "platform/report/XlsxGridWriter.h"

#include "platform/report/ReportDocument.h"
#include "platform/report/ReportGrid.h"
#include "platform/report/ReportPagination.h"
#include "platform/report/SheetAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>
#include <xlsxwriter.h>

namespace {
constexpr lxw_color_t kWhite = 0xFFFFFF;

lxw_color_t ColourOf(const QColor& colour) { return static_cast<lxw_color_t>(colour.rgb() & 0xFFFFFF); }

uint8_t BorderOf(ReportStyle::Border border)
{
    switch (border) {
    case ReportStyle::Border::None: return LXW_BORDER_NONE;
    case ReportStyle::Border::Thin: return LXW_BORDER_THIN;
    case ReportStyle::Border::Medium: return LXW_BORDER_MEDIUM;
    case ReportStyle::Border::Thick: return LXW_BORDER_THICK;
    case ReportStyle::Border::Double: return LXW_BORDER_DOUBLE;
    case ReportStyle::Border::Dash: return LXW_BORDER_DASHED;
    case ReportStyle::Border::Dot: return LXW_BORDER_DOTTED;
    case ReportStyle::Border::DashDot: return LXW_BORDER_DASH_DOT;
    case ReportStyle::Border::DashDotDot: return LXW_BORDER_DASH_DOT_DOT;
    }
    return LXW_BORDER_NONE;
}

lxw_format* FormatOf(lxw_workbook* book, const ReportStyle& style)
{
    lxw_format* format = workbook_add_format(book);
    const QByteArray family = style.family.toUtf8();
    format_set_font_name(format, family.constData());
    format_set_font_size(format, style.points);
    format_set_font_color(format, ColourOf(style.colour));
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
    if (style.fill.isValid() && ColourOf(style.fill) != kWhite) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, ColourOf(style.fill));
    }
    format_set_align(format, style.hAlign == ReportStyle::HAlign::Centre ? LXW_ALIGN_CENTER
                           : style.hAlign == ReportStyle::HAlign::Right  ? LXW_ALIGN_RIGHT
                                                                         : LXW_ALIGN_LEFT);
    format_set_align(format, style.vAlign == ReportStyle::VAlign::Top    ? LXW_ALIGN_VERTICAL_TOP
                           : style.vAlign == ReportStyle::VAlign::Bottom ? LXW_ALIGN_VERTICAL_BOTTOM
                                                                         : LXW_ALIGN_VERTICAL_CENTER);
    if (style.wrap)
        format_set_text_wrap(format);
    format_set_border(format, BorderOf(style.border));
    return format;
}

// The number a cell's text shows: plain ("1234.5") or as the program's locale writes amounts,
// with grouped thousands ("11,001.73", "11.001,73"); nothing when the text is not a number.
std::optional<double> NumberOf(const QString& text)
{
    bool number = false;
    double value = text.toDouble(&number);
    if (!number)
        value = QLocale().toDouble(text, &number);
    return number ? std::optional<double>(value) : std::nullopt;
}

lxw_error WriteCell(lxw_worksheet* sheet, int row, int column, const ReportCell& cell, lxw_format* format)
{
    const QString text = cell.kind == ReportCell::Kind::Text || cell.kind == ReportCell::Kind::RichText
                             ? cell.text.trimmed() : QString();
    const QByteArray utf8 = text.toUtf8();
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(column);
    const std::optional<double> value = NumberOf(text);
    if (cell.rowSpan > 1 || cell.colSpan > 1) {
        const lxw_error merged = worksheet_merge_range(sheet, r, c, static_cast<lxw_row_t>(row + cell.rowSpan - 1),
                                                       static_cast<lxw_col_t>(column + cell.colSpan - 1),
                                                       value ? "" : utf8.constData(), format);
        // A merged range holds its number in its first cell.
        return merged == LXW_NO_ERROR && value ? worksheet_write_number(sheet, r, c, *value, format) : merged;
    }
    if (value)
        return worksheet_write_number(sheet, r, c, *value, format);
    if (text.isEmpty())
        return worksheet_write_blank(sheet, r, c, format);
    return worksheet_write_string(sheet, r, c, utf8.constData(), format);
}

// The rows that begin a new page, as the sheet's horizontal page breaks (none before the first row).
lxw_error SetPageBreaks(lxw_worksheet* sheet, const std::set<int>& pageBreaks)
{
    std::vector<lxw_row_t> breaks;
    for (int row : pageBreaks)
        if (row > 0)
            breaks.push_back(static_cast<lxw_row_t>(row));
    if (breaks.empty())
        return LXW_NO_ERROR;
    breaks.push_back(0);   // the end of the list
    return worksheet_set_h_pagebreaks(sheet, breaks.data());
}

bool WriteSheet(const ReportGrid& grid, const std::set<int>& pageBreaks, lxw_workbook* book, const QString& sheetName,
                QString& cellError)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.isEmpty() ? nullptr : sheetName.toUtf8().constData());
    if (!sheet) {
        cellError = QStringLiteral("the worksheet cannot be added");
        return false;
    }
    std::vector<lxw_format*> formats;
    for (const ReportStyle& style : grid.Styles())
        formats.push_back(FormatOf(book, style));
    for (int c = 0; c < grid.ColumnCount(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             grid.ColumnWidth(c) / XlsxGridWriter::kMmPerCharacter, nullptr);
    for (int r = 0; r < grid.RowCount(); ++r) {
        worksheet_set_row(sheet, static_cast<lxw_row_t>(r), grid.RowHeight(r) / ReportPagination::kMmPerPoint, nullptr);
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            const ReportCell& cell = *grid.CellAt(r, c);
            if (cell.covered)
                continue;
            const lxw_error result = WriteCell(sheet, r, c, cell, formats[static_cast<size_t>(cell.style)]);
            if (result != LXW_NO_ERROR) {
                cellError = QStringLiteral("cell %1: %2").arg(SheetAddress::CellAddress(c + 1, r + 1),
                                                             QString::fromUtf8(lxw_strerror(result)));
                return false;
            }
        }
    }
    if (const lxw_error result = SetPageBreaks(sheet, pageBreaks); result != LXW_NO_ERROR) {
        cellError = QStringLiteral("page breaks: %1").arg(QString::fromUtf8(lxw_strerror(result)));
        return false;
    }
    return true;
}

bool Fail(const QString& path, const QString& why, QString& error)
{
    error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
}

bool WriteBook(const ReportGrid& grid, const std::set<int>& pageBreaks, const QString& sheetName, const QString& path,
               QString& error)
{
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/.ovu-XXXXXX.xlsx"));
    if (!temporary.open())
        return Fail(path, temporary.errorString(), error);
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());
    lxw_workbook* book = workbook_new(temporaryName.constData());
    if (!book)
        return Fail(path, QStringLiteral("the workbook cannot be created"), error);
    QString cellError;
    const bool written = WriteSheet(grid, pageBreaks, book, sheetName, cellError);
    const lxw_error closed = workbook_close(book);
    if (!written)
        return Fail(path, cellError, error);
    if (closed != LXW_NO_ERROR)
        return Fail(path, QString::fromUtf8(lxw_strerror(closed)), error);
    if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
        return Fail(path, QStringLiteral("the file cannot be replaced"), error);
    temporary.setAutoRemove(false);
    return true;
}
} // namespace

bool XlsxGridWriter::Write(const ReportGrid& grid, const QString& sheetName, const QString& path, QString& error)
{
    return WriteBook(grid, {}, sheetName, path, error);
}

bool XlsxGridWriter::Write(const ReportDocument& doc, const QString& sheetName, const QString& path, QString& error)
{
    return WriteBook(doc.grid, doc.pageBreaks, sheetName, path, error);
}
