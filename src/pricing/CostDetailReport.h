#pragma once
// The cost detail of a unit's costing, for internal use: the costing's detail grid
// (CostDetailGrid) under the note that its figures are demo data, with the sections' quotation
// rows and the casing's component list; printed as the layout file on the template
// "emptydmp.json" of the report folder (DetailLayoutFile), which is written into the dump
// folder, read back as the page and deleted again; landscape, as wide as the grid's columns,
// every page headed by the maker's name and the document's caption. UI thread (texts, fonts).
#include "sections/core/SheetGrid.h"

#include <QString>

class COffer;
struct ReportDocument;
struct UnitPrice;

class CostDetailReport
{
public:
    static constexpr const char* kMaker = "TESSORA S.p.a";

    // The costing's grid under the demo notice; without the unit, its quotation rows and
    // component list are left out.
    static SheetGrid Grid(const UnitPrice& price);
    // The whole grid of `price`, a costing of `unit`: what the print shows and the dump keeps.
    static SheetGrid Grid(const COffer& unit, const UnitPrice& price);
    // The print of `grid` through the layout file `layoutPath`; false with the reason (the
    // template or the layout file that cannot be used).
    static bool Build(const SheetGrid& grid, const QString& templateFolder, const QString& layoutPath, ReportDocument& doc,
                      QString& error);
    // The print of `price`, a costing of `unit`, through its layout file in `dumpFolder`.
    static bool Build(const COffer& unit, const UnitPrice& price, const QString& templateFolder,
                      const QString& dumpFolder, ReportDocument& doc, QString& error);
};
