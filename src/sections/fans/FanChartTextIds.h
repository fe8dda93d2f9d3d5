#pragma once
// Text ids of the fan chart dialog and of the fan selection page's button that opens it
// (language tables).
namespace FanChartTextIds {

constexpr int kTextCaption = 13250;          // dialog caption and the printed sheet's title
constexpr int kTextPrintLanguage = 29520;    // label of the print language list
constexpr int kTextExportPdf = 27280;        // button: the data sheet as PDF
constexpr int kTextPrintPreview = 12550;     // button: print preview
constexpr int kTextPrint = 12540;            // button: print on paper
constexpr int kTextOpenChart = 195123;       // fan selection page: opens the dialog
constexpr int kTextLanguageMissing = 195124; // the print language %1 cannot be opened

} // namespace FanChartTextIds
