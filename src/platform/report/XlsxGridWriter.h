#pragma once
// Writes a report grid into the first worksheet of a new .xlsx workbook with libxlsxwriter:
// column widths and row heights, each cell with its font (face, size, colour, bold, italic),
// fill (white keeps the sheet's own), alignments, wrapping and frame, spans as merged
// ranges. A text that reads whole as a number (C locale) is written as a number, every other
// text as a string; pictures and charts are left out. The workbook is written to a temporary
// file beside the target and renamed over it, so the target is whole or unchanged. A report's
// rows that begin a new page begin one when the sheet is printed. Headless; any thread.
#include <QString>

class ReportGrid;
struct ReportDocument;

class XlsxGridWriter
{
public:
    static constexpr double kMmPerCharacter = 1.9;   // width of one character of the default font

    // False with `error` naming the file (and the cell, when one could not be written).
    static bool Write(const ReportGrid& grid, const QString& sheetName, const QString& path, QString& error);
    // The grid of `doc` with its page breaks.
    static bool Write(const ReportDocument& doc, const QString& sheetName, const QString& path, QString& error);
};
