#pragma once
// What the user chose for a print of the offer: the print language, what the pages show
// (prices, the psychrometric chart, the unit drawing), the price summary after a whole offer
// (and the summary alone), and the output (the print preview, or a PDF or RTF file; RTF wins
// when both are ticked). A plain value; the print dialogs fill it, the print commands read it.
#include <QString>

struct PrintChoices
{
    enum class Output { Preview, Pdf, Rtf };

    QString language = QStringLiteral("Italiano");
    bool prices = true;
    bool diagram = true;
    bool drawing = true;
    bool summary = true;
    bool summaryOnly = false;
    bool exportPdf = false;
    bool exportRtf = false;
    bool showGeometry = false;   // "Visualizza Geometria": the coils print their geometry

    Output GetOutput() const { return exportRtf ? Output::Rtf : exportPdf ? Output::Pdf : Output::Preview; }
};
