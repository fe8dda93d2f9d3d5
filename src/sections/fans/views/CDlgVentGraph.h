#pragma once
// The fan chart dialog of a fan section: the chosen fan's curves with its duty point, and its
// data sheet (one page, FanChartSheet) exported as PDF, printed on paper or shown in a print
// preview, in the print language picked in the dialog (it stays the print language afterwards).
// The preview closes the dialog first; PDF and print leave it open. While the sheet is made (and
// written as PDF) a wait dialog over this one shows the progress; its Cancel stops the print
// before anything is written, printed or shown. Opened modally by the fan selection page, which
// keeps the section. Widgets carry object names for tests. UI thread only.
#include "platform/charts/FanChartCurve.h"

#include <QDialog>
#include <functional>

class CFanCurveChart;
class CVentMandata;
class IOvuDocument;
class QComboBox;
class QPushButton;
class WorkFeedback;
struct ReportDocument;

class CDlgVentGraph : public QDialog
{
    Q_OBJECT
public:
    // Shows a report on screen or sends it to a printer (the preview dialog, the print dialog);
    // tests put their own in place.
    using ReportOutput = std::function<void(const ReportDocument&, QWidget*)>;

    CDlgVentGraph(IOvuDocument* doc, const CVentMandata& fan, const FanChart& chart, QWidget* parent = nullptr);

    // The data sheet written as PDF into the document's PDF folder; the file, or empty (the user
    // told why) when it cannot be built or written.
    QString ExportPdf();
    void Print();
    void PrintPreview();

    void SetPreview(ReportOutput preview) { m_preview = std::move(preview); }
    void SetPrinter(ReportOutput printer) { m_printer = std::move(printer); }

private:
    // Opens the chosen print language and builds the sheet, stepping `progress`; false when the
    // user cancelled or (told why) when it cannot be built.
    bool BuildSheet(ReportDocument& doc, WorkFeedback& progress);
    // The sheet built under the wait dialog, which is gone before the sheet is printed or shown.
    bool PrepareSheet(ReportDocument& doc);
    // The sheet built and written under the wait dialog; the file, or empty with `error` (empty
    // too when the user cancelled or was told already).
    QString WritePdf(QString& error);

    IOvuDocument* m_pDoc;
    const CVentMandata& m_fan;
    CFanCurveChart* m_pChart = nullptr;
    QComboBox* m_pLanguage = nullptr;
    ReportOutput m_preview;
    ReportOutput m_printer;
};
