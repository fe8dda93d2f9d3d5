#pragma once
// Writes a report as a PDF file with QPdfWriter: A4 pages cut by ReportPagination, each page
// portrait or landscape as the pagination says, drawn by ReportPainter. The file is written
// whole or not at all (a temporary file renamed at the end). UI thread (fonts).
#include <QString>

struct ReportDocument;

class ReportPdfWriter
{
public:
    static constexpr int kResolution = 600;   // dpi

    // False with `error` (naming the file) when it cannot be written; an existing file is
    // then left as it was.
    static bool Write(const ReportDocument& doc, const QString& path, QString& error);
};
