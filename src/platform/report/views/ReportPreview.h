#pragma once
// The print preview of a report: Qt's preview dialog over a printer, its pages drawn by
// ReportPainter (the same drawing as the PDF), each page turned as the pagination says; the
// dialog's print button prints to paper. UI thread.
class QPrinter;
class QWidget;
struct ReportDocument;

class ReportPreview
{
public:
    // Shows the preview of `doc`, modal over `parent`, until the user closes it.
    static void Exec(const ReportDocument& doc, QWidget* parent);
    // Draws the report on `printer` (the preview's or a real one); the pages drawn.
    static int Render(const ReportDocument& doc, QPrinter& printer);
};
