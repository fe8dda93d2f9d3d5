#pragma once
// The layout file of a unit's cost detail: the costing's detail grid written as a report
// template ("<IDOffer>.json", "offerdmp.json" for an unsaved offer) with the columns, widths and
// styles of the template "emptydmp.json", one template row per grid row (a caption without a
// value in the heading style, a row with a style of its own in that one) and the rows that
// begin a new page. The cost-detail print loads it back as its page. Cell texts are kept as
// they are: the file is loaded without marker expansion. UI thread.
#include <QString>

class SheetGrid;
struct ReportDocument;

class DetailLayoutFile
{
public:
    static constexpr const char* kTemplate = "emptydmp.json";

    // Writes `grid` into `path` on the template `templatePath`, replacing the file. False with a
    // message naming the file that cannot be read or written.
    static bool Save(const SheetGrid& grid, const QString& templatePath, const QString& path, QString& error);
    // The layout file at `path` as the grid and page breaks of `doc`; false with "Dettaglio non creato.
    // Operazione annullata" when it is missing or cannot be read.
    static bool Load(const QString& path, ReportDocument& doc, QString& error);
    // The cost-detail print's page: `grid` saved as the layout file `path` (its folder made when
    // missing), loaded into `doc` and the file deleted again. False with the reason.
    static bool BuildPage(const SheetGrid& grid, const QString& templatePath, const QString& path, ReportDocument& doc,
                          QString& error);
};
