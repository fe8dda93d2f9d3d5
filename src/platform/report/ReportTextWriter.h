#pragma once
// The report as plain text, page by page: each row's cell texts joined by tabs (covered cells
// and trailing empty cells left out), pictures and charts as "[picture]" and "[chart]", rich
// texts as their plain text, the footer lines after each page's rows and a form feed between
// pages. Used for the text dump of a report and to compare reports in tests. UTF-8 file,
// written whole or not at all. Headless; any thread.
#include <QString>

struct ReportDocument;

class ReportTextWriter
{
public:
    static QString Render(const ReportDocument& doc);
    // False with `error` naming the file when it cannot be written.
    static bool Write(const ReportDocument& doc, const QString& path, QString& error);
};
