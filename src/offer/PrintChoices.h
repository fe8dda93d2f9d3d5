#pragma once
// What the user chose for a print of the offer: the print language, what the pages show
// (prices, the psychrometric chart, the unit drawing), the price summary after a whole offer
// (and the summary alone), and the output (the print preview, or a PDF or RTF file; RTF wins
// when both are ticked), and the offer discounts of the price summary. A plain value; the
// print dialogs fill it, the print commands read it.
#include <QString>

#include <array>
#include <optional>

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
    // The three discounts (%) the whole-offer print gives every unit with the price summary;
    // none: each unit keeps its own.
    std::optional<std::array<double, 3>> discounts;
    bool showGeometry = false;   // "Visualizza Geometria": the coils print their geometry
    bool cadSheet = false;       // each unit's production sheet on a page of its own
    bool saveCadSheet = false;   // each unit's production sheet also saved as a DXF file

    Output GetOutput() const { return exportRtf ? Output::Rtf : exportPdf ? Output::Pdf : Output::Preview; }
};
